#include "client/dialogs/CtUIBank.h"

#include <cinttypes>
#include <cstdio>
#include <optional>

#include "client/app/CtClient.h"
#include "client/dialogs/CtUIRoom.h"
#include "client/model/CtPlayer.h"
#include "client/model/TableText.h"
#include "client/model/TextID.h"
#include "client/model/tables/EconomyTables.h"
#include "client/model/tables/TableCenter.h"
#include "client/systems/bank/CtBankSystem.h"
#include "client/ui/CtUISystem.h"
#include "client/ui/Notices.h"
#include "client/ui/WidgetNumbers.h"

namespace X7 {

namespace {

constexpr float kBankInfoPeriod = 60;

// Unlike a String, it compares byte for byte.
GUtString TextOf(const UIInput* input) {
    return GetWidgetText(input).c_str();
}

// An empty field is 0. Nothing when the text is no 32-bit number.
std::optional<int32_t> ReadAmount(const UIInput* input) {
    return TextOf(input).IsEmpty() ? 0 : GetWidgetNumber(input);
}

// Money that cannot be read voids the game money too.
bank::Amounts ReadAmounts(const UIInput* moneyInput, const UIInput* gameMoneyInput) {
    const std::optional<int32_t> money = ReadAmount(moneyInput);
    return money ? bank::Amounts{*money, ReadAmount(gameMoneyInput).value_or(0)} : bank::Amounts{};
}

const CtMainPlayer* FindPlayer() {
    return gClient ? gClient->GetMainPlayer() : nullptr;
}

bank::Amounts GetCarried() {
    const CtMainPlayer* player = FindPlayer();
    return player ? bank::Amounts{player->GetMoney(), player->GetGameMoney()} : bank::Amounts{};
}

void Complain(int32_t textID) {
    ShowNoticeBox(TableText(textID));
}

auto TabTo(UIArea* next) {
    return [next = GUtWeak<UIArea>(next)](UIArea*, Vector2i, uint16_t key, bool pressed) {
        if (key == Key::Tab && pressed && next) next->SetFocus();
    };
}

}  // namespace

CtUIBank* CtUIBank::GetCurrent() {
    const CtUISystem* ui = gClient ? gClient->GetUISystem() : nullptr;
    if (!ui) return nullptr;
    if (gClient->GetCurrentStageType() == STAGE_LOBBY) return ui->GetUIBank();
    return ui->GetUIRoom() ? ui->GetUIRoom()->GetBank() : nullptr;
}

bank::CtBankSystem* CtUIBank::GetBankSystem() {
    return gClient ? gClient->FindSystem<bank::CtBankSystem>() : nullptr;
}

bool CtUIBank::Initialize() {
    Binder bind(*this, {.layout = "bank_layout",
                        .window = "Bank_Window",
                        .errorTitle = "CtUIBank::Initialize() Error!",
                        .missing = "can not find the bank window!"});
    bind.Click("close_bt", &CtUIBank::HideWindow, ClickRule::AnyButRight);
    m_pBankMoney = bind.Find<UILabel>("Bank_Money_Lab");
    m_pCarriedMoney = bind.Find<UILabel>("Carried_Money_Lab");
    m_pBankGameMoney = bind.Find<UILabel>("Bank_GameMoney_Lab");
    m_pCarriedGameMoney = bind.Find<UILabel>("Carried_GameMoney_Lab");

    BindTabs(bind.Within<UIFrame>("Operatebt Frame"));
    BindSavePage(BindPage(bind, kSave, "Savings Frame", &CtUIBank::OnSavingsOk));
    BindWithdrawPage(BindPage(bind, kWithdraw, "Getmoney Frame", &CtUIBank::OnGetmoneyOk));
    BindTransferPage(BindPage(bind, kTransfer, "Changeaccouts Frame", &CtUIBank::OnTransferOk));
    BindPasswordPage(BindPage(bind, kPassword, "Changepassword Frame", &CtUIBank::OnChangePasswordOk));
    if (!bind.Complete()) return false;

    SelectPage(kSave);
    m_bInfoReceived = false;
    m_infoThrottle = GUtTimer(kBankInfoPeriod);
    return true;
}

void CtUIBank::BindTabs(Binder bind) {
    constexpr const char* kTabs[kPageCount] = {"savings_bt", "getmoney_bt", "changeaccounts_bt", "changepassword_bt"};
    bind.OnKey(bind.GetWidget(), ConsumeAllKeys);
    for (const PageID page : {kSave, kWithdraw, kTransfer, kPassword}) {
        const auto select = [this, page] { SelectPage(page); };
        m_aPages[page].tab = bind.Click(kTabs[page], select, ClickRule::AnyButRight);
    }
}

CtUIBank::Binder CtUIBank::BindPage(Binder& window, PageID page, const char* frame, void (CtUIBank::*onOk)()) {
    Binder bind = window.Within<UIFrame>(frame);
    m_aPages[page].frame = bind.GetWidget();
    m_aPages[page].ok = bind.Find<UIButton>("ok_bt");
    bind.OnKey(bind.GetWidget(), ConsumeAllKeys);
    // Tab brings the focus here while it is still down, and its release must not send money.
    bind.OnKey(m_aPages[page].ok, [this, onOk](UIArea* button, Vector2i position, uint16_t key, bool pressed) {
        if (key != Key::Tab && IsClick(button, position, key, pressed, ClickRule::AnyButRight)) (this->*onOk)();
    });
    return bind;
}

void CtUIBank::BindSavePage(Binder bind) {
    m_pSaveMoney = bind.Input("savingmoney Input", AcceptDigitsOnly);
    m_pSaveGameMoney = bind.Input("savingGamemoney Input", AcceptDigitsOnly);
    m_aPages[kSave].texts = {m_pSaveMoney.Get()};
}

void CtUIBank::BindWithdrawPage(Binder bind) {
    m_pWithdrawMoney = bind.Input("getmoney Input", AcceptDigitsOnly);
    m_pWithdrawGameMoney = bind.Input("getGamemoney Input", AcceptDigitsOnly);
    m_pWithdrawPassword = bind.Find<UIInput>("password Input");
    m_aPages[kWithdraw].texts = {m_pWithdrawMoney.Get(), m_pWithdrawPassword.Get()};

    bind.OnKey(m_pWithdrawMoney, TabTo(m_pWithdrawGameMoney));
    bind.OnKey(m_pWithdrawGameMoney, TabTo(m_pWithdrawPassword));
    bind.OnKey(m_pWithdrawPassword, TabTo(m_aPages[kWithdraw].ok));
}

void CtUIBank::BindTransferPage(Binder bind) {
    m_pReceiver = bind.Find<UIInput>("recvuser Input");
    m_pReceiverAgain = bind.Find<UIInput>("recvuserok Input");
    m_pTransferAmount = bind.Input("transferaccount Input", &CtUIBank::OnTransferAmountChar);
    m_pTransferPassword = bind.Find<UIInput>("password Input");
    m_pFee = bind.Find<UILabel>("NotifyMsg_label");
    m_aPages[kTransfer].texts = {m_pReceiver.Get(), m_pReceiverAgain.Get(), m_pTransferAmount.Get(),
                                 m_pTransferPassword.Get(), m_pFee.Get()};

    bind.OnKey(m_pReceiver, TabTo(m_pReceiverAgain));
    bind.OnKey(m_pReceiverAgain, TabTo(m_pTransferAmount));
    bind.OnKey(m_pTransferAmount, &CtUIBank::OnTransferAmountKey);
    bind.OnKey(m_pTransferPassword, TabTo(m_aPages[kTransfer].ok));
}

void CtUIBank::BindPasswordPage(Binder bind) {
    m_pOldPassword = bind.Find<UIInput>("oldpassword Input");
    m_pNewPassword = bind.Find<UIInput>("newpassword Input");
    m_pNewPasswordAgain = bind.Find<UIInput>("newpasswordok Input");
    m_aPages[kPassword].texts = {m_pOldPassword.Get(), m_pNewPassword.Get(), m_pNewPasswordAgain.Get()};
}

void CtUIBank::SelectPage(PageID selected) {
    for (const Page& page : m_aPages) {
        const bool isSelected = &page == &m_aPages[selected];
        SetPressed(page.tab, isSelected);
        if (page.tab) page.tab->SetReceivesEvents(!isSelected);
        SetShown(page.frame, isSelected);
    }
    for (UICaptionedArea* text : m_aPages[selected].texts) SetWidgetText(text, "");
    SetUsable(m_aPages[selected].ok, true);
}

void CtUIBank::ShowBankWindow(bool show) {
    if (!IsReady()) return;
    SetWindowShown(show);
    if (!show || (m_bInfoReceived && !m_infoThrottle.IsTimeUp())) return;

    if (bank::CtBankSystem* system = GetBankSystem()) system->RequestBankInfo();
    m_infoThrottle.Restart();
}

void CtUIBank::RefreshMoney(int32_t bankMoney, int32_t bankGameMoney) {
    m_bInfoReceived = true;
    const bank::Amounts carried = GetCarried();
    std::printf("------------1pMainPlayer:%" PRIXPTR ",iCarriedMoney:%d,iCarriedGameMoney:%d.\n",
                reinterpret_cast<uintptr_t>(FindPlayer()), carried.m_iMoney, carried.m_iGameMoney);

    SetWidgetNumber(m_pBankMoney, bankMoney);
    SetWidgetNumber(m_pBankGameMoney, bankGameMoney);
    UpdateCarriedMoney();
}

void CtUIBank::UpdateCarriedMoney() {
    const bank::Amounts carried = GetCarried();
    SetWidgetNumber(m_pCarriedMoney, carried.m_iMoney);
    SetWidgetNumber(m_pCarriedGameMoney, carried.m_iGameMoney);
}

void CtUIBank::ClearMoneyInputs() {
    for (UIInput* input : {m_pSaveMoney, m_pSaveGameMoney, m_pWithdrawMoney, m_pWithdrawGameMoney}) {
        SetWidgetText(input, "");
    }
}

void CtUIBank::RefreshTransferFee() {
    const CtTableCenter* tables = CtTableCenter::Current();
    if (!tables || !tables->GetBankTable()) return;
    const int32_t amount = ReadAmount(m_pTransferAmount).value_or(0);
    const int64_t fee = bank::TransferFee(tables->GetBankTable()->GetFeeRate(BankTable::kTransfer), amount);
    SetWidgetText(m_pFee, TableText(TextID::BankTransferFee, fee, amount + fee));
}

bool CtUIBank::OnTransferAmountChar(UIArea* input, char16_t character) {
    if (!AcceptDigitsOnly(input, character)) return false;
    RefreshTransferFee();
    return true;
}

void CtUIBank::OnTransferAmountKey(UIArea* input, Vector2i position, uint16_t key, bool pressed) {
    RefreshTransferFee();
    TabTo(m_pTransferPassword)(input, position, key, pressed);
}

void CtUIBank::OnSavingsOk() {
    const bank::Amounts amounts = ReadAmounts(m_pSaveMoney, m_pSaveGameMoney);
    if (amounts.IsZero()) return Complain(TextID::BankEnterAmount);
    if (FindPlayer() && amounts.m_iGameMoney > std::max(GetCarried().m_iGameMoney, 0)) {
        return Complain(TextID::BankMoreThanCarried);
    }
    if (bank::CtBankSystem* system = GetBankSystem()) system->Save(amounts.m_iMoney, amounts.m_iGameMoney);
}

void CtUIBank::OnGetmoneyOk() {
    const bank::Amounts amounts = ReadAmounts(m_pWithdrawMoney, m_pWithdrawGameMoney);
    const GUtString password = TextOf(m_pWithdrawPassword);
    if (password.IsEmpty()) return Complain(TextID::BankEnterPassword);
    if (amounts.IsZero()) return Complain(TextID::BankEnterAmount);
    if (bank::CtBankSystem* system = GetBankSystem()) {
        system->Withdraw(amounts.m_iMoney, amounts.m_iGameMoney, password);
    }
}

void CtUIBank::OnTransferOk() {
    const GUtString receiver = TextOf(m_pReceiver);
    const GUtString again = TextOf(m_pReceiverAgain);
    if (receiver.IsEmpty()) return Complain(TextID::BankEnterReceiver);
    if (again.IsEmpty()) return Complain(TextID::BankRepeatReceiver);
    if (TextOf(m_pTransferAmount).IsEmpty()) return Complain(TextID::BankEnterTransferAmount);
    if (receiver != again) return Complain(TextID::BankReceiversDiffer);
    if (bank::CtBankSystem* system = GetBankSystem()) {
        system->Transfer(receiver, ReadAmount(m_pTransferAmount).value_or(0), 0, TextOf(m_pTransferPassword));
    }
}

void CtUIBank::OnChangePasswordOk() {
    const GUtString oldPassword = TextOf(m_pOldPassword);
    const GUtString newPassword = TextOf(m_pNewPassword);
    const GUtString again = TextOf(m_pNewPasswordAgain);
    if (newPassword.IsEmpty()) return Complain(TextID::BankEnterNewPassword);
    if (again.IsEmpty()) return Complain(TextID::BankRepeatNewPassword);
    if (newPassword != again) return Complain(TextID::BankPasswordsDiffer);
    if (newPassword == oldPassword) return Complain(TextID::BankPasswordUnchanged);
    if (bank::CtBankSystem* system = GetBankSystem()) system->ChangePassword(oldPassword, newPassword);
}

}  // namespace X7
