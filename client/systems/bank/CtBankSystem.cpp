#include "client/systems/bank/CtBankSystem.h"

#include "client/app/CtClient.h"
#include "client/dialogs/CtUIBank.h"
#include "client/model/CtPlayer.h"
#include "client/model/TableText.h"
#include "client/model/TextID.h"
#include "client/model/tables/EconomyTables.h"
#include "client/model/tables/TableCenter.h"
#include "client/ui/Notices.h"
#include "zumi/Utility/GUtAssert.h"
#include "zumi/Utility/GUtMD5.h"

namespace X7::bank {

namespace {

// The client's own checks give the server's result codes, and so share their texts.

int32_t TextOf(SaveResult result) {
    if (result == SaveResult::InGame) return TextID::BankSaveInGame;
    return result <= SaveResult::Full ? TextID::BankSaved + static_cast<int>(result) : TextID::BankSaveFailed;
}

int32_t TextOf(WithdrawResult result) {
    if (result > WithdrawResult::PurseFull) return TextID::BankWithdrawFailed;
    return TextID::BankWithdrawn + static_cast<int>(result);
}

int32_t TextOf(TransferResult result) {
    if (result == TransferResult::Done) return TextID::BankTransferred;
    if (result > TransferResult::NoRight) return TextID::BankTransferFailed;
    return TextID::BankTransferNoMoney + static_cast<int>(result) - static_cast<int>(TransferResult::NoMoney);
}

int32_t TextOf(ChangePasswordResult result) {
    if (result > ChangePasswordResult::WrongPassword) return TextID::BankPasswordChangeFailed;
    return TextID::BankPasswordChanged + static_cast<int>(result);
}

void Tell(auto result) {
    ShowNoticeBox(TableText(TextOf(result)));
}

// Tells the player when it did not.
template <class Result>
bool Passed(Result check) {
    if (check != Result::Done) Tell(check);
    return check == Result::Done;
}

const Player* FindPlayer() {
    return gClient ? gClient->GetMainPlayer() : nullptr;
}

const BankEntry* FindRules(BankTable::Row row) {
    const CtTableCenter* tables = CtTableCenter::Current();
    if (!tables || !tables->GetBankTable()) return nullptr;
    const BankEntry* rules = tables->GetBankTable()->GetEntry(row);
    return GUtCheck(rules, "pEntry") ? rules : nullptr;
}

// For a deposit, an amount of 0 is not checked and a limit of 0 is none.
bool IsDepositAllowed(int32_t amount, int32_t min, int32_t max) {
    return amount == 0 || ((min <= 0 || amount >= min) && (max <= 0 || amount <= max));
}

SaveResult CheckSave(const BankEntry& rules, const Player& player, Amounts amounts) {
    if (player.GetLevel() < rules.m_iLevelLimit) return SaveResult::LevelTooLow;
    if (!IsDepositAllowed(amounts.m_iMoney, rules.m_iMinMoney, rules.m_iMaxMoney)) return SaveResult::BadMoney;
    if (!IsDepositAllowed(amounts.m_iGameMoney, rules.m_iMinGameMoney, rules.m_iMaxGameMoney) || amounts.IsZero()) {
        return SaveResult::BadGameMoney;
    }
    if (player.GetMoney() < amounts.m_iMoney) return SaveResult::NoMoney;
    if (player.GetGameMoney() < amounts.m_iGameMoney) return SaveResult::NoGameMoney;
    return SaveResult::Done;
}

WithdrawResult CheckWithdrawal(const BankEntry& rules, const Player& player, Amounts balance, Amounts amounts) {
    if (player.GetLevel() < rules.m_iLevelLimit) return WithdrawResult::LevelTooLow;
    if (balance.m_iMoney < amounts.m_iMoney) return WithdrawResult::NoMoney;
    if (balance.m_iGameMoney < amounts.m_iGameMoney) return WithdrawResult::NoGameMoney;
    return WithdrawResult::Done;
}

TransferResult CheckTransfer(const BankEntry& rules, const Player& player, Amounts balance,
                             const BANKMSG_CC_TRANSFER& request) {
    const auto withFee = [&rules](int32_t amount) { return amount + TransferFee(rules.m_fFeeRate, amount); };
    const int32_t money = request.m_amounts.m_iMoney;

    if (player.GetLevel() < rules.m_iLevelLimit) return TransferResult::LevelTooLow;
    if (player.GetGMRight() < rules.m_iGMRightLimit) return TransferResult::NoRight;
    if (request.m_strReceiver == player.GetPlayerName()) return TransferResult::ToSelf;
    if (money < rules.m_iMinMoney || money > rules.m_iMaxMoney) return TransferResult::BadMoney;
    if (balance.m_iMoney < withFee(money)) return TransferResult::NoMoney;
    if (balance.m_iGameMoney < withFee(request.m_amounts.m_iGameMoney)) return TransferResult::NoGameMoney;
    return TransferResult::Done;
}

}  // namespace

bool CtBankSystem::RegisterMsgFactories() {
    GDS_MSG_RECEIVE(BANKMSG_CC_SAVE_RESULT, OnRecvRgSaveResult);
    GDS_MSG_RECEIVE(BANKMSG_CC_WITHDRAW_RESULT, OnRecvRgWithdrawResult);
    GDS_MSG_RECEIVE(BANKMSG_CC_TRANSFER_RESULT, OnRecvRgTransferResult);
    GDS_MSG_RECEIVE(BANKMSG_CC_CHANGEPSW_RESULT, OnRecvRgChangePswResult);
    GDS_MSG_RECEIVE(BANKMSG_CC_BANKINFO_RESULT, OnRecvRgBankInfoResult);
    return true;
}

bool CtBankSystem::Save(int32_t money, int32_t gameMoney) {
    const BankEntry* rules = FindRules(BankTable::kDeposit);
    const Player* player = FindPlayer();
    BANKMSG_CC_SAVE msg;
    msg.m_amounts = {money, gameMoney};
    return rules && player && Passed(CheckSave(*rules, *player, msg.m_amounts)) &&
           _Request(msg, &CtUIBank::EnableSavingsOkButton);
}

bool CtBankSystem::Withdraw(int32_t money, int32_t gameMoney, std::string_view password) {
    const BankEntry* rules = FindRules(BankTable::kWithdrawal);
    const Player* player = FindPlayer();
    BANKMSG_CC_WITHDRAW msg;
    msg.m_amounts = {money, gameMoney};
    msg.m_strPasswordHash = HashPassword(password);
    return rules && player && Passed(CheckWithdrawal(*rules, *player, m_balance, msg.m_amounts)) &&
           _Request(msg, &CtUIBank::EnableGetmoneyOkButton);
}

bool CtBankSystem::Transfer(const GUtString& receiver, int32_t money, int32_t gameMoney, std::string_view password) {
    const BankEntry* rules = FindRules(BankTable::kTransfer);
    const Player* player = FindPlayer();
    BANKMSG_CC_TRANSFER msg;
    msg.m_strReceiver = receiver;
    msg.m_amounts = {money, gameMoney};
    msg.m_strPasswordHash = HashPassword(password);
    return rules && player && Passed(CheckTransfer(*rules, *player, m_balance, msg)) &&
           _Request(msg, &CtUIBank::EnableTransferOkButton);
}

bool CtBankSystem::ChangePassword(std::string_view oldPassword, std::string_view newPassword) {
    BANKMSG_CC_CHANGEPSW msg;
    msg.m_strOldHash = HashPassword(oldPassword);
    msg.m_strNewHash = HashPassword(newPassword);
    if (msg.m_strOldHash == msg.m_strNewHash) {
        ShowNoticeBox(TableText(TextID::BankPasswordUnchanged));
        return false;
    }
    return _Request(msg, &CtUIBank::EnableChangePasswordOkButton);
}

bool CtBankSystem::RequestBankInfo() {
    BANKMSG_CC_REQUEST_BANKINFO msg;
    return SendToGamebaseOrRegion(*this, msg);
}

GUtString CtBankSystem::HashPassword(std::string_view password) {
    return GUtMD5Text(password);
}

CtUIBank* CtBankSystem::GetBankDialog() const {
    return CtUIBank::GetCurrent();
}

bool CtBankSystem::_Request(GDsMsg& msg, ButtonSwitch button) {
    if (!SendToGamebaseOrRegion(*this, msg)) return false;
    _Enable(button, false);
    return true;
}

void CtBankSystem::_Enable(ButtonSwitch button, bool enable) const {
    if (CtUIBank* dialog = GetBankDialog()) (dialog->*button)(enable);
}

void CtBankSystem::OnRecvRgSaveResult(const BANKMSG_CC_SAVE_RESULT& msg) {
    if (msg.m_eResult == SaveResult::Done) {
        RequestBankInfo();
        if (CtUIBank* dialog = GetBankDialog()) dialog->ClearMoneyInputs();
    }
    Tell(msg.m_eResult);
    _Enable(&CtUIBank::EnableSavingsOkButton, true);
}

void CtBankSystem::OnRecvRgWithdrawResult(const BANKMSG_CC_WITHDRAW_RESULT& msg) {
    if (msg.m_eResult == WithdrawResult::Done) RequestBankInfo();
    Tell(msg.m_eResult);
    _Enable(&CtUIBank::EnableGetmoneyOkButton, true);
}

void CtBankSystem::OnRecvRgTransferResult(const BANKMSG_CC_TRANSFER_RESULT& msg) {
    const bool done = msg.m_eResult == TransferResult::Done;
    const Player* player = FindPlayer();
    if (done) RequestBankInfo();
    if (!done || (player && player->GetPlayerName() == msg.m_strSender)) Tell(msg.m_eResult);
    _Enable(&CtUIBank::EnableTransferOkButton, true);
}

void CtBankSystem::OnRecvRgChangePswResult(const BANKMSG_CC_CHANGEPSW_RESULT& msg) {
    Tell(msg.m_eResult);
    _Enable(&CtUIBank::EnableChangePasswordOkButton, true);
}

void CtBankSystem::OnRecvRgBankInfoResult(const BANKMSG_CC_BANKINFO_RESULT& msg) {
    m_balance = msg.m_balance;
    if (CtUIBank* dialog = GetBankDialog()) dialog->RefreshMoney(m_balance.m_iMoney, m_balance.m_iGameMoney);
}

}  // namespace X7::bank
