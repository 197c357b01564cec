// The bank window: the balances, and a page each for depositing, withdrawing, transferring and changing the password.
#pragma once

#include <array>

#include "client/ui/WidgetBinder.h"
#include "zumi/Utility/GUtTimer.h"

namespace X7 {

namespace bank {
class CtBankSystem;
}

class CtUIBank : public CtUIDialog {
public:
    explicit CtUIBank(CtUISystem& ui) : CtUIDialog(ui) {}

    // The lobby's in the lobby, and the room's elsewhere; or null.
    static CtUIBank* GetCurrent();

    bool Initialize() override;
    void ShowBankWindow(bool show);
    void SwapBankShow() { ShowBankWindow(!IsWindowOpen()); }

    void RefreshMoney(int32_t bankMoney, int32_t bankGameMoney);
    void UpdateCarriedMoney();
    void ClearMoneyInputs();
    void EnableSavingsOkButton(bool enable) { SetUsable(m_aPages[kSave].ok, enable); }
    void EnableGetmoneyOkButton(bool enable) { SetUsable(m_aPages[kWithdraw].ok, enable); }
    void EnableTransferOkButton(bool enable) { SetUsable(m_aPages[kTransfer].ok, enable); }
    void EnableChangePasswordOkButton(bool enable) { SetUsable(m_aPages[kPassword].ok, enable); }

private:
    using Binder = WidgetBinder<CtUIBank>;
    enum PageID { kSave, kWithdraw, kTransfer, kPassword, kPageCount };

    struct Page {
        GUtWeak<UIButton> tab;
        GUtWeak<UIArea> frame;
        GUtWeak<UIButton> ok;
        // What selecting the page empties.
        std::vector<GUtWeak<UICaptionedArea>> texts;
    };

    void BindTabs(Binder bind);
    Binder BindPage(Binder& window, PageID page, const char* frame, void (CtUIBank::*onOk)());
    void BindSavePage(Binder bind);
    void BindWithdrawPage(Binder bind);
    void BindTransferPage(Binder bind);
    void BindPasswordPage(Binder bind);

    static bank::CtBankSystem* GetBankSystem();
    void SelectPage(PageID selected);
    void RefreshTransferFee();

    bool OnTransferAmountChar(UIArea* input, char16_t character);
    void OnTransferAmountKey(UIArea* input, Vector2i position, uint16_t key, bool pressed);
    void OnSavingsOk();
    void OnGetmoneyOk();
    void OnTransferOk();
    void OnChangePasswordOk();

    std::array<Page, kPageCount> m_aPages;
    GUtWeak<UILabel> m_pBankMoney;
    GUtWeak<UILabel> m_pBankGameMoney;
    GUtWeak<UILabel> m_pCarriedMoney;
    GUtWeak<UILabel> m_pCarriedGameMoney;

    GUtWeak<UIInput> m_pSaveMoney;
    GUtWeak<UIInput> m_pSaveGameMoney;

    GUtWeak<UIInput> m_pWithdrawMoney;
    GUtWeak<UIInput> m_pWithdrawGameMoney;
    GUtWeak<UIInput> m_pWithdrawPassword;

    GUtWeak<UIInput> m_pReceiver;
    GUtWeak<UIInput> m_pReceiverAgain;
    GUtWeak<UIInput> m_pTransferAmount;
    GUtWeak<UIInput> m_pTransferPassword;
    GUtWeak<UILabel> m_pFee;

    GUtWeak<UIInput> m_pOldPassword;
    GUtWeak<UIInput> m_pNewPassword;
    GUtWeak<UIInput> m_pNewPasswordAgain;

    GUtTimer m_infoThrottle;
    bool m_bInfoReceived = false;
};

}  // namespace X7
