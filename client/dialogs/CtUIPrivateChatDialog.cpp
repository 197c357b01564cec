#include "client/dialogs/CtUIPrivateChatDialog.h"

#include "client/dialogs/CtUIPrivateChatChildDialog.h"
#include "client/systems/chat/SCtPrivateChat.h"
#include "client/ui/WidgetBinder.h"
#include "zumi/Utility/GUtLog.h"

namespace X7 {

CtUIPrivateChatDialog::CtUIPrivateChatDialog(CtUISystem& ui) : CtUIDialog(ui) {}

CtUIPrivateChatDialog::~CtUIPrivateChatDialog() = default;

bool CtUIPrivateChatDialog::Initialize() {
    WidgetBinder bind(*this, {.layout = "private_chat_dialog",
                              .window = "Private_Chat_Dialog_Window",
                              .errorTitle = "CtUIPrivateChatDialog::Initialize() Error!",
                              .missing = "can not find the window<Private_Chat_Dialog_Window>"});
    return bind.Complete();
}

void CtUIPrivateChatDialog::SetPrivateChat(chat::SCtPrivateChat* privateChat) {
    m_pPrivateChat = privateChat;
}

void CtUIPrivateChatDialog::ShowChatDialog(chat::SCtPrivateChatSession& session) {
    if (!IsReady()) return;
    CtUIPrivateChatChildDialog* child = FindChildDialog(session);
    if (!child) {
        child = &GetFreeChildDialog();
        child->SetSession(&session);
        session.SetChildDialog(child);
    }
    child->Open();
}

void CtUIPrivateChatDialog::CloseChatDialog(chat::SCtPrivateChatSession& session) {
    if (CtUIPrivateChatChildDialog* child = FindChildDialog(session)) {
        child->Close();
    } else {
        const auto& [peer, local] = session.GetEnds();
        debug_out.Error("CtUIPrivateChatDialog::CloseChatDialog() Error",
                        "did not find the dialog by session! peerPlayer<%d, %s> localPlayer<%d, %s>", peer.id,
                        peer.name.c_str(), local.id, local.name.c_str());
    }
    session.SetChildDialog(nullptr);
}

CtUIPrivateChatChildDialog* CtUIPrivateChatDialog::FindChildDialog(const chat::SCtPrivateChatSession& session) const {
    const auto child = std::ranges::find(m_aChildren, &session, &CtUIPrivateChatChildDialog::GetSession);
    return child == m_aChildren.end() ? nullptr : child->get();
}

CtUIPrivateChatChildDialog& CtUIPrivateChatDialog::GetFreeChildDialog() {
    const auto isFree = [](const auto& child) { return !child->GetSession(); };
    if (const auto last = std::find_if(m_aChildren.rbegin(), m_aChildren.rend(), isFree); last != m_aChildren.rend()) {
        return **last;
    }
    m_aChildren.push_back(std::make_unique<CtUIPrivateChatChildDialog>(*this, static_cast<int>(m_aChildren.size())));
    m_aChildren.back()->Initialize();
    return *m_aChildren.back();
}

}  // namespace X7
