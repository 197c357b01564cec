// The bank's server side, on the gamebase and in the regions. A bank password starts as the account's own.
#pragma once

#include <map>

#include "client/systems/bank/BankMessages.h"
#include "devserver/DevServer.h"

namespace devserver {

class BankService : public Service {
public:
    // As in the client's table "bank".
    static constexpr float kFeeRate = 0.05f;
    static constexpr int32_t kOpeningBalance = 50000;

    struct Vault {
        // The game money is part of the account.
        int32_t money = kOpeningBalance;
        GUtString passwordHash;
    };

    explicit BankService(DevServer& server);

    Vault& GetVault(const Account& account);

private:
    X7::bank::SaveResult Save(Account& account, X7::bank::Amounts amounts);
    X7::bank::WithdrawResult Withdraw(Account& account, const X7::bank::BANKMSG_CC_WITHDRAW& msg);
    X7::bank::TransferResult Transfer(Account& sender, Account* receiver, const X7::bank::BANKMSG_CC_TRANSFER& msg);
    X7::bank::ChangePasswordResult ChangePassword(const Account& account, const X7::bank::BANKMSG_CC_CHANGEPSW& msg);
    void OnTransfer(Session& session, const X7::bank::BANKMSG_CC_TRANSFER& msg);

    DevServer& m_server;
    // By player ID.
    std::map<int32_t, Vault> m_vaults;
};

}  // namespace devserver
