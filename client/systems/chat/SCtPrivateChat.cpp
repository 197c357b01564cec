#include "client/systems/chat/SCtPrivateChat.h"

#include "client/app/CtClient.h"
#include "client/app/accounts/AccountFiles.h"
#include "client/dialogs/CtUIPrivateChatDialog.h"
#include "client/dialogs/CtUIRoom.h"
#include "client/model/CtPlayer.h"
#include "client/model/TableText.h"
#include "client/model/TextID.h"
#include "client/ui/CtUIToolTip.h"
#include "client/ui/Notices.h"
#include "zumi/Utility/GUtLog.h"

namespace X7::chat {

namespace {

// Nobody, while the main player has not arrived.
ChatEnd GetMainEnd() {
    const CtMainPlayer* player = gClient->GetMainPlayer();
    return player ? ChatEnd{player->GetPlayerID(), player->GetPlayerName()} : ChatEnd{};
}

}  // namespace

bool SCtPrivateChat::Initialize() {
    return m_store.Open(AccountDatabasePath(gClient->Account()));
}

void SCtPrivateChat::OpenPrivateChatSession(int32_t peerID, const GUtString& peerName, int32_t localID,
                                            const GUtString& localName) {
    const ChatEnd local = localID == 0 ? GetMainEnd() : ChatEnd{localID, localName};
    if (peerID == local.id) {
        ShowNoticeBox(TableText(TextID::PrivateOpenSelf));
        return;
    }
    SCtPrivateChatSession* session = _OpenPrivateChatSession({{peerID, peerName}, local});
    if (session && GetDialog()) m_pDialog->ShowChatDialog(*session);
}

SCtPrivateChatSession* SCtPrivateChat::_OpenPrivateChatSession(ChatEnds ends) {
    if (ends.first.id == 0 || ends.second.id == 0) {
        debug_out.Error("SCtPrivateChat::_OpenPrivateChatSession() Error!",
                        "two ends player is null! end1<%d> end2<%d>", ends.first.id, ends.second.id);
        return nullptr;
    }
    if (SCtPrivateChatSession* known = FindSession(ends.first.id, ends.second.id)) return known;

    if (ends.first.id == GetMainEnd().id) std::swap(ends.first, ends.second);
    m_sessions.push_back(std::make_unique<SCtPrivateChatSession>(*this, m_store));
    m_sessions.back()->Init(std::move(ends));
    return m_sessions.back().get();
}

void SCtPrivateChat::ClosePrivateChat(int32_t peerID, int32_t localID) {
    SCtPrivateChatSession* session = FindSession(peerID, localID == 0 ? GetMainEnd().id : localID);
    if (session && m_pDialog) m_pDialog->CloseChatDialog(*session);
}

void SCtPrivateChat::OnRecvPrivateMsg(const PrivateChatMsg& msg) {
    SCtPrivateChatSession* session = _OpenPrivateChatSession(msg.ends);
    if (!session) return;
    session->InsertLog({msg.ends.first, msg.ends.second, msg.content, GetChatLogTime()});

    if (GetDialog() && m_pDialog->FindChildDialog(*session)) return;
    if (CtUIRoom* room = CtUIRoom::Current()) room->GetToolTip()->AddNotice(msg.ends);
}

SCtPrivateChatSession* SCtPrivateChat::FindSession(int32_t first, int32_t second) const {
    for (const auto& session : m_sessions) {
        if (session->GetEnds().AreBetween(first, second)) return session.get();
    }
    return nullptr;
}

SCtPrivateChatSession* SCtPrivateChat::FindSessionByNames(const GUtString& first, const GUtString& second) const {
    for (const auto& session : m_sessions) {
        if (std::minmax(session->GetEnd1().name, session->GetEnd2().name) == std::minmax(first, second)) {
            return session.get();
        }
    }
    return nullptr;
}

void SCtPrivateChat::RemoveSession(int32_t end1, int32_t end2) {
    std::erase_if(m_sessions,
                  [=](const auto& session) { return session->GetEnd1().id == end1 && session->GetEnd2().id == end2; });
}

CtUIPrivateChatDialog* SCtPrivateChat::GetDialog() {
    if (CtUIRoom* room = CtUIRoom::Current(); room && !m_pDialog) {
        m_pDialog = room->GetPrivateChat();
        m_pDialog->SetPrivateChat(this);
    }
    return m_pDialog;
}

}  // namespace X7::chat
