#include "devserver/services/BankService.h"

#include "zumi/Utility/GUtMD5.h"

namespace devserver {

using namespace X7::bank;

namespace {

constexpr Role kBankers = Role::Gamebase | Role::Region;

bool Fits(int32_t balance, int32_t more) {
    return int64_t{balance} + more <= std::numeric_limits<int32_t>::max();
}

template <class Msg>
void Answer(const Session& session, decltype(Msg::m_eResult) result) {
    // The new carried money goes first, since the client shows it with the balance.
    if (session.server.HasRole(Role::Gamebase)) Gamebase::SendPlayerData(session);
    Msg msg;
    msg.m_eResult = result;
    session.Send(msg);
}

}  // namespace

BankService::BankService(DevServer& server) : m_server(server) {
    server.On<BANKMSG_CC_REQUEST_BANKINFO>(kBankers, [this](Session& session, const BANKMSG_CC_REQUEST_BANKINFO&) {
        BANKMSG_CC_BANKINFO_RESULT info;
        info.m_balance = {GetVault(session.account).money, session.account.m_iBankGameMoney};
        session.Send(info);
    });
    server.On<BANKMSG_CC_SAVE>(kBankers, [this](Session& session, const BANKMSG_CC_SAVE& msg) {
        Answer<BANKMSG_CC_SAVE_RESULT>(session, Save(session.account, msg.m_amounts));
    });
    server.On<BANKMSG_CC_WITHDRAW>(kBankers, [this](Session& session, const BANKMSG_CC_WITHDRAW& msg) {
        Answer<BANKMSG_CC_WITHDRAW_RESULT>(session, Withdraw(session.account, msg));
    });
    server.On<BANKMSG_CC_CHANGEPSW>(kBankers, [this](Session& session, const BANKMSG_CC_CHANGEPSW& msg) {
        Answer<BANKMSG_CC_CHANGEPSW_RESULT>(session, ChangePassword(session.account, msg));
    });
    server.On<BANKMSG_CC_TRANSFER>(kBankers, std::bind_front(&BankService::OnTransfer, this));
}

BankService::Vault& BankService::GetVault(const Account& account) {
    const auto [vault, isNew] = m_vaults.try_emplace(account.m_iPlayerID);
    if (isNew) vault->second.passwordHash = GUtMD5Text(account.m_strPassword);
    return vault->second;
}

SaveResult BankService::Save(Account& account, Amounts amounts) {
    const auto [money, gameMoney] = amounts;
    Vault& vault = GetVault(account);
    if (money < 0) return SaveResult::BadMoney;
    if (gameMoney < 0) return SaveResult::BadGameMoney;
    if (money > account.m_iMoney) return SaveResult::NoMoney;
    if (gameMoney > account.m_iGameMoney) return SaveResult::NoGameMoney;
    if (!Fits(vault.money, money) || !Fits(account.m_iBankGameMoney, gameMoney)) return SaveResult::Full;

    account.m_iMoney -= money;
    account.m_iGameMoney -= gameMoney;
    vault.money += money;
    account.m_iBankGameMoney += gameMoney;
    return SaveResult::Done;
}

WithdrawResult BankService::Withdraw(Account& account, const BANKMSG_CC_WITHDRAW& msg) {
    const auto [money, gameMoney] = msg.m_amounts;
    Vault& vault = GetVault(account);
    if (msg.m_strPasswordHash != vault.passwordHash) return WithdrawResult::WrongPassword;
    if (money < 0) return WithdrawResult::BadMoney;
    if (gameMoney < 0) return WithdrawResult::BadGameMoney;
    if (money > vault.money) return WithdrawResult::NoMoney;
    if (gameMoney > account.m_iBankGameMoney) return WithdrawResult::NoGameMoney;
    if (!Fits(account.m_iMoney, money) || !Fits(account.m_iGameMoney, gameMoney)) return WithdrawResult::PurseFull;

    vault.money -= money;
    account.m_iBankGameMoney -= gameMoney;
    account.m_iMoney += money;
    account.m_iGameMoney += gameMoney;
    return WithdrawResult::Done;
}

TransferResult BankService::Transfer(Account& sender, Account* receiver, const BANKMSG_CC_TRANSFER& msg) {
    const auto [money, gameMoney] = msg.m_amounts;
    const int64_t cost = money + TransferFee(kFeeRate, money);
    const int64_t gameCost = gameMoney + TransferFee(kFeeRate, gameMoney);
    Vault& vault = GetVault(sender);
    if (msg.m_strPasswordHash != vault.passwordHash) return TransferResult::WrongPassword;
    if (!receiver) return TransferResult::NoReceiver;
    if (receiver == &sender) return TransferResult::ToSelf;
    if (money < 0 || gameMoney < 0) return TransferResult::BadMoney;
    if (cost > vault.money) return TransferResult::NoMoney;
    if (gameCost > sender.m_iBankGameMoney) return TransferResult::NoGameMoney;
    Vault& target = GetVault(*receiver);
    if (!Fits(target.money, money) || !Fits(receiver->m_iBankGameMoney, gameMoney)) return TransferResult::Failed;

    vault.money -= static_cast<int32_t>(cost);
    sender.m_iBankGameMoney -= static_cast<int32_t>(gameCost);
    target.money += money;
    receiver->m_iBankGameMoney += gameMoney;
    return TransferResult::Done;
}

void BankService::OnTransfer(Session& session, const BANKMSG_CC_TRANSFER& msg) {
    Account* receiver = m_server.GetAccounts().FindByName(msg.m_strReceiver);
    BANKMSG_CC_TRANSFER_RESULT result;
    result.m_eResult = Transfer(session.account, receiver, msg);
    result.m_strSender = session.account.m_strName;
    result.m_strReceiver = msg.m_strReceiver;
    result.m_amounts = msg.m_amounts;
    session.Send(result);

    if (result.m_eResult != TransferResult::Done) return;
    if (const Session* other = m_server.FindSession(kBankers, receiver->m_iPlayerID)) other->Send(result);
}

ChangePasswordResult BankService::ChangePassword(const Account& account, const BANKMSG_CC_CHANGEPSW& msg) {
    Vault& vault = GetVault(account);
    if (msg.m_strOldHash != vault.passwordHash) return ChangePasswordResult::WrongPassword;
    vault.passwordHash = msg.m_strNewHash;
    return ChangePasswordResult::Done;
}

}  // namespace devserver
