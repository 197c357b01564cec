// The windows of the private conversations. Each is a child dialog, copied from one template and used again once its
// conversation has been closed.
#pragma once

#include <memory>
#include <vector>

#include "client/ui/CtUIDialog.h"

namespace X7 {

namespace chat {
class SCtPrivateChat;
class SCtPrivateChatSession;
}  // namespace chat

class CtUIPrivateChatChildDialog;

class CtUIPrivateChatDialog : public CtUIDialog {
public:
    explicit CtUIPrivateChatDialog(CtUISystem& ui);
    ~CtUIPrivateChatDialog() override;

    // The dialog's own window is the template, and stays hidden.
    bool Initialize() override;

    void SetPrivateChat(chat::SCtPrivateChat* privateChat);
    chat::SCtPrivateChat* GetPrivateChat() const { return m_pPrivateChat; }

    void ShowChatDialog(chat::SCtPrivateChatSession& session);
    void CloseChatDialog(chat::SCtPrivateChatSession& session);
    CtUIPrivateChatChildDialog* FindChildDialog(const chat::SCtPrivateChatSession& session) const;

private:
    CtUIPrivateChatChildDialog& GetFreeChildDialog();

    GUtWeak<chat::SCtPrivateChat> m_pPrivateChat;
    std::vector<std::unique_ptr<CtUIPrivateChatChildDialog>> m_aChildren;
};

}  // namespace X7
