#include "client/systems/chat/SCtChatSystem.h"

#include "client/app/CtClient.h"
#include "client/app/CtStage.h"
#include "client/dialogs/CtUIChat.h"
#include "client/model/PlayerSystem.h"
#include "client/model/TableText.h"
#include "client/model/TextID.h"
#include "client/model/tables/EconomyTables.h"
#include "client/model/tables/TableCenter.h"
#include "client/systems/item/CtItemSystem.h"
#include "client/ui/Notices.h"
#include "platform/Gbk.h"
#include "platform/Text.h"
#include "zumi/Utility/GUtLog.h"

namespace X7::chat {

namespace {

GUtString Shortened(std::string_view content) {
    return GUtString(platform::gbk::Truncate(content, SCtChatSystem::kLongestContent));
}

void ShowRefusal(Channel channel, int32_t textID) {
    ShowChatLine(channel, 0, TableText(TextID::ChatSystemSender), TableText(textID));
}

int32_t GetFailureText(PrivateResult result) {
    switch (result) {
        case PrivateResult::UnknownPlayer: return TextID::PrivateUnknownPlayer;
        case PrivateResult::Offline: return TextID::PrivateOffline;
        case PrivateResult::Refused: return TextID::PrivateRefused;
        case PrivateResult::Blacklisted: return TextID::PrivateBlacklisted;
        case PrivateResult::ToSelf: return TextID::PrivateToSelf;
        case PrivateResult::TooFast: return TextID::PrivateTooFast;
        default: return TextID::PrivateFailed;
    }
}

}  // namespace

bool SCtChatSystem::RegisterMsgFactories() {
    m_privateChat.Initialize();
    GDS_MSG_RECEIVE(SChatMsgPrivateResult, OnRecvSendPrivateResult);
    GDS_MSG_RECEIVE(SChatMsgPrivateAsk, OnRecvPrivateAsk);
    GDS_MSG_RECEIVE(SChatMsgUnreadPrivateList, OnRecvUnreadPrivate);
    GDS_MSG_RECEIVE(SChatMsgGroupAsk, OnRecvGroupAsk);
    GDS_MSG_RECEIVE(SChatMsgGroupResult, OnRecvGroupGroupResult);
    GDS_MSG_RECEIVE(SChatRgClMsgBroadcastResult, OnRecvBroadcastResult);
    GDS_MSG_RECEIVE(SChatCmClMsgBroadcastAsk, OnRecvBroadcastAsk);
    return ESvChChatSystem::RegisterMsgFactories();
}

void SCtChatSystem::SendPrivateMsg(const PrivateChatMsg& msg) {
    SChatMsgPrivate request;
    request.m_iReceiverID = msg.ends.first.id;
    request.m_iSenderID = msg.ends.second.id;
    request.m_strContent = Shortened(msg.content);
    if (request.m_iSenderID == 0) {
        const CtMainPlayer* player = gClient->GetMainPlayer();
        if (!player) return;
        request.m_iSenderID = player->GetPlayerID();
    }
    SendToCommunity(*this, request);
}

void SCtChatSystem::SendGroupMsg(std::string_view content, int32_t channel, int32_t speakerID) {
    if (channel == kChannelDesk) {
        SChatCmRgMsgGroup request;
        request.m_iChannel = channel;
        request.m_uTarget = static_cast<uint32_t>(speakerID) + SChatCmRgMsgGroup::kTargetBase;
        request.m_strContent = Shortened(content);
        SendToRegion(*this, request);
    } else {
        SChatMsgGroup request;
        request.m_iSpeakerID = speakerID;
        request.m_iChannel = channel;
        request.m_strContent = Shortened(content);
        SendToCommunity(*this, request);
    }
}

void SCtChatSystem::SendSpeakerMsg(std::string_view content, int32_t speakerID) {
    const CtPlayer* speaker = speakerID == 0 ? gClient->GetMainPlayer() : gClient->GetPlayer(speakerID);
    if (!speaker || !CheckSpeaker(*speaker)) return;
    SChatClRgMsgBroadcast request;
    request.m_iSpeakerID = speakerID;
    request.m_strContent = GUtString(content);
    SendToRegion(*this, request);
}

// Any row of the chat table is a way to pay. When none will do, the last one gives the reason.
bool SCtChatSystem::CheckSpeaker(const CtPlayer& speaker) const {
    if (speaker.getJob() != 0) return true;
    const auto* items = gClient->FindSystem<item::CtItemSystem>();
    std::optional<int32_t> refusal;
    for (const ChatEntry* price : *gClient->GetTableCenter()->GetChatTable()) {
        const bool hasMoney = speaker.GetGameMoney() >= price->m_iGameMoney;
        if (hasMoney && items && items->HasItemByTID(price->m_iItemID)) return true;
        refusal = hasMoney ? TextID::SpeakerNoItem : TextID::SpeakerNoMoney;
    }
    if (refusal) ShowRefusal(kChannelSpeaker, *refusal);
    return !refusal;
}

void SCtChatSystem::RequestUnreadPrivate() {
    const CtStage* stage = GetStageOf(*this);
    if (!stage) return;
    SChatMsgGetUnreadPrivate request;
    request.m_iClientID = stage->GetClientID();
    SendToCommunity(*this, request);
}

void SCtChatSystem::OnRecvSendPrivateResult(const SChatMsgPrivateResult& msg) {
    if (msg.m_eResult != PrivateResult::Sent) X7_UpperFadeMsg(TableText(GetFailureText(msg.m_eResult)));
}

void SCtChatSystem::OnRecvPrivateAsk(const SChatMsgPrivateAsk& msg) {
    const ChatEnds ends{{msg.m_iSenderID, msg.m_strSenderName}, {msg.m_iReceiverID, msg.m_strReceiverName}};
    m_privateChat.OnRecvPrivateMsg({msg.m_strContent, ends});
}

void SCtChatSystem::OnRecvGroupAsk(const SChatMsgGroupAsk& msg) {
    ShowChatLine(msg.m_iChannel, msg.m_iSenderID, msg.m_strSenderName, msg.m_strContent);
}

void SCtChatSystem::OnRecvGroupGroupResult(const SChatMsgGroupResult& msg) {
    if (msg.m_eResult != GroupResult::TooFast) return;
    ShowChatLine(kChannelGeneral, 0, "[FF0000]系统"_gbk, TableText(TextID::ChatTooFast));
}

void SCtChatSystem::OnRecvUnreadPrivate(const SChatMsgUnreadPrivateList& msg) {
    if (msg.m_iResult != 0) {
        return debug_out.DisplayMsg(true, GUtLogType::Warning, "", "SCtChatSystem::OnRecvUnreadPrivate() failed!");
    }
    for (const SChatMsgUnreadPrivateListItem& item : msg.m_items) {
        m_ChatsID2ItemMap.Insert(item.m_iID, std::make_unique<SChatMsgUnreadPrivateListItem>(item));
    }
}

void SCtChatSystem::OnRecvBroadcastResult(const SChatRgClMsgBroadcastResult& msg) {
    switch (msg.m_eResult) {
        case BroadcastResult::Sent: return;
        case BroadcastResult::NoItem: return ShowRefusal(kChannelSpeaker, TextID::SpeakerNoItem);
        case BroadcastResult::NoMoney: return ShowRefusal(kChannelGeneral, TextID::SpeakerNoMoney);
        case BroadcastResult::TooFast: return ShowRefusal(kChannelSpeaker, TextID::ChatTooFast);
        default: return ShowRefusal(kChannelSpeaker, TextID::SpeakerFailed);
    }
}

void SCtChatSystem::OnRecvBroadcastAsk(const SChatCmClMsgBroadcastAsk& msg) {
    const bool fromPlayer = msg.m_eKind == BroadcastKind::Player;
    if (!fromPlayer) X7_HorScrollMsg(TableText(TextID::AnnouncementPrefix) + msg.m_strContent);
    const GUtString sender =
        fromPlayer ? TableText(TextID::SpeakerPrefix) + msg.m_strSenderName : TableText(TextID::AnnouncementSender);
    ShowChatLine(kChannelSpeaker, 0, sender, msg.m_strContent);
}

}  // namespace X7::chat
