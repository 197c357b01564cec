#include "devserver/services/ChatService.h"

#include "devserver/services/ItemService.h"

using namespace X7;
using namespace X7::chat;

namespace devserver {
namespace {

constexpr uint32_t kHornItem = 1;

SChatMsgGroupAsk MakeLine(int32_t channel, const NetEntity& speaker, const GUtString& content) {
    SChatMsgGroupAsk line;
    line.m_iChannel = channel;
    line.m_iSenderID = speaker.GetPlayerID();
    line.m_strSenderName = speaker.GetPlayerName();
    line.m_strContent = content;
    return line;
}

template <class Msg, class Result>
void Answer(const Session& session, Result result) {
    Msg answer;
    answer.m_eResult = result;
    session.Send(answer);
}

}  // namespace

ChatService::ChatService(DevServer& server) : m_server(server) {
    server.On<SChatMsgPrivate>(Role::Community, [this](Session& session, const SChatMsgPrivate& msg) {
        Answer<SChatMsgPrivateResult>(session, PassOnPrivate(session, msg));
    });
    server.On<SChatClRgMsgBroadcast>(Role::Region, [this](Session& session, const SChatClRgMsgBroadcast& msg) {
        Answer<SChatRgClMsgBroadcastResult>(session, PassOnSpeaker(session, msg));
    });
    server.On<SChatMsgGroup>(Role::Community, std::bind_front(&ChatService::OnGroup, this));
    server.On<SChatCmRgMsgGroup>(Role::Region, &ChatService::OnDesk);
    // Nothing is kept for those who are away.
    server.On<SChatMsgGetUnreadPrivate>(Role::Community, [](Session& session, const SChatMsgGetUnreadPrivate&) {
        session.Send(SChatMsgUnreadPrivateList());
    });
}

void ChatService::Broadcast(BroadcastKind kind, const GUtString& senderName, const GUtString& content) {
    SChatCmClMsgBroadcastAsk line;
    line.m_eKind = kind;
    line.m_strSenderName = senderName;
    line.m_strContent = content;
    for (const Session* listener : m_server.GetSessions(Role::Region)) SendFromCommunity(*listener, line);
}

const NetEntity* ChatService::FindSpeaker(const Session& session, int32_t speakerID) const {
    const Session* inRegion = m_server.FindSession(Role::Region, session.account.m_iPlayerID);
    if (!inRegion) return nullptr;
    if (speakerID == 0) return Region::Of(*inRegion)->FindEntity(session.account.m_iPlayerID);
    const NetEntity* robot = Region::Of(*inRegion)->FindEntity(speakerID);
    return robot && robot->getJob() != 0 && session.account.m_iGMRight > 0 ? robot : nullptr;
}

void ChatService::SendFromCommunity(const Session& listener, GDsMsg& msg) const {
    if (const Session* session = m_server.GetCommunity().FindSession(listener.account.m_iPlayerID)) session->Send(msg);
}

PrivateResult ChatService::PassOnPrivate(const Session& session, const SChatMsgPrivate& msg) const {
    const Account& sender = session.account;
    if (msg.m_iSenderID != sender.m_iPlayerID) return PrivateResult::Failed;
    if (msg.m_iReceiverID == sender.m_iPlayerID) return PrivateResult::ToSelf;
    if (!m_server.GetAccounts().FindByPlayerID(msg.m_iReceiverID)) return PrivateResult::UnknownPlayer;
    const Session* receiver = m_server.FindSession(Role::Region, msg.m_iReceiverID);
    if (!receiver) return PrivateResult::Offline;

    SChatMsgPrivateAsk line;
    line.m_iSenderID = sender.m_iPlayerID;
    line.m_iReceiverID = msg.m_iReceiverID;
    line.m_strSenderName = sender.m_strName;
    line.m_strReceiverName = receiver->account.m_strName;
    line.m_strContent = msg.m_strContent;
    SendFromCommunity(*receiver, line);
    session.Send(line);
    return PrivateResult::Sent;
}

BroadcastResult ChatService::PassOnSpeaker(const Session& session, const SChatClRgMsgBroadcast& msg) {
    const NetEntity* speaker = FindSpeaker(session, msg.m_iSpeakerID);
    if (!speaker || msg.m_strContent.IsEmpty()) return BroadcastResult::Failed;
    const bool paid = speaker->getJob() != 0 || m_server.Get<ItemService>().Take(session.account, kHornItem, 1);
    if (!paid) return BroadcastResult::NoItem;
    Broadcast(BroadcastKind::Player, speaker->GetPlayerName(), msg.m_strContent);
    return BroadcastResult::Sent;
}

// The general channel spans the regions.
void ChatService::OnGroup(const Session& session, const SChatMsgGroup& msg) const {
    const NetEntity* speaker = FindSpeaker(session, msg.m_iSpeakerID);
    const bool isOpen = msg.m_iChannel == kChannelGeneral || msg.m_iChannel == kChannelRegion;
    if (!speaker || !isOpen || msg.m_strContent.IsEmpty())
        return Answer<SChatMsgGroupResult>(session, GroupResult::Failed);

    SChatMsgGroupAsk line = MakeLine(msg.m_iChannel, *speaker, msg.m_strContent);
    for (const Session* listener : m_server.GetSessions(Role::Region)) {
        const bool isNear = Region::Of(*listener)->FindEntity(line.m_iSenderID) != nullptr;
        if (isNear || msg.m_iChannel == kChannelGeneral) SendFromCommunity(*listener, line);
    }
}

void ChatService::OnDesk(const Session& session, const SChatCmRgMsgGroup& msg) {
    const Region& region = *Region::Of(session);
    const NetEntity* speaker = region.FindEntity(session.account.m_iPlayerID);
    if (!speaker || msg.m_strContent.IsEmpty()) return;

    SChatMsgGroupAsk line = MakeLine(kChannelDesk, *speaker, msg.m_strContent);
    for (const Session* listener : region.GetSessions()) {
        const NetEntity* seat = region.FindEntity(listener->account.m_iPlayerID);
        if (seat && seat->GetMatchID() == speaker->GetMatchID() && seat->GetDeskID() == speaker->GetDeskID()) {
            listener->Send(line);
        }
    }
}

}  // namespace devserver
