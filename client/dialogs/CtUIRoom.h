// The dialogs that every game region shows beside the game's own interface. They are the room's own, apart from the
// lobby's dialogs of the same classes, and exist for as long as the room does.
#pragma once

#include <memory>

#include "client/ui/CtUIDialog.h"

namespace X7 {

class CtUIBank;
class CtUIFriend;
class CtUIHorScrollMsg;
class CtUIItemBag;
class CtUIMail;
class CtUIMarket;
class CtUIPrivateChatDialog;
class CtUIReward;
class CtUISystemPrompt;
class CtUIToolTip;
class CtUIUpperFadeMsg;

class CtUIRoom : public CtUIDialog {
public:
    explicit CtUIRoom(CtUISystem& ui);
    ~CtUIRoom() override;

    // The room of the client's UI system; null outside a region.
    static CtUIRoom* Current();

    // It stops at the first dialog that fails, and those after it then do nothing.
    bool Initialize() override;
    void Update();

    // None of these is null.
    CtUIFriend* GetUIFriend() const { return m_pFriend.get(); }
    CtUIItemBag* GetItemBag() const { return m_pItemBag.get(); }
    CtUIMarket* GetMarket() const { return m_pMarket.get(); }
    CtUIMail* GetMail() const { return m_pMail.get(); }
    CtUIBank* GetBank() const { return m_pBank.get(); }
    CtUISystemPrompt* GetSystemPrompt() const { return m_pSystemPrompt.get(); }
    CtUIToolTip* GetToolTip() const { return m_pToolTip.get(); }
    CtUIPrivateChatDialog* GetPrivateChat() const { return m_pPrivateChat.get(); }

private:
    std::unique_ptr<CtUISystemPrompt> m_pSystemPrompt;
    std::unique_ptr<CtUIFriend> m_pFriend;
    std::unique_ptr<CtUIToolTip> m_pToolTip;
    std::unique_ptr<CtUIPrivateChatDialog> m_pPrivateChat;
    std::unique_ptr<CtUIUpperFadeMsg> m_pFadeMsg;
    std::unique_ptr<CtUIHorScrollMsg> m_pScrollMsg;
    std::unique_ptr<CtUIItemBag> m_pItemBag;
    std::unique_ptr<CtUIMarket> m_pMarket;
    std::unique_ptr<CtUIReward> m_pReward;
    std::unique_ptr<CtUIMail> m_pMail;
    std::unique_ptr<CtUIBank> m_pBank;
};

}  // namespace X7
