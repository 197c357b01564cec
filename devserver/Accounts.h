// The few accounts that the development servers know.
#pragma once

#include <deque>
#include <string_view>

#include "client/systems/player/PlayerMessages.h"

namespace devserver {

struct Account : X7::PlayerDataBlock {
    GUtString m_strAccount;
    GUtString m_strPassword;
    int32_t m_iGMRight = 0;
    // From the master login server, for the servers after it to check. Zero until the first login.
    int32_t m_iLoginCode = 0;
    int32_t m_iLoginValue = 0;
};

class Accounts {
public:
    static constexpr int32_t kFirstAccountID = 101;
    static constexpr int32_t kFirstPlayerID = 1001;

    Accounts();

    // The account's password is its name.
    Account& Add(const GUtString& account, const GUtString& playerName);

    Account* FindByAccount(const GUtString& account) { return Find(&Account::m_strAccount, account); }
    Account* FindByName(const GUtString& playerName) { return Find(&Account::m_strName, playerName); }
    Account* FindByAccountID(int32_t id) { return Find(&Account::m_iAccountID, id); }
    Account* FindByPlayerID(int32_t id) { return Find(&Account::m_iPlayerID, id); }

    auto begin() { return m_accounts.begin(); }
    auto end() { return m_accounts.end(); }

private:
    template <class Member, class Value>
    Account* Find(Member member, const Value& value) {
        for (Account& account : m_accounts) {
            if (account.*member == value) return &account;
        }
        return nullptr;
    }

    // A deque, so that an account stays where it is.
    std::deque<Account> m_accounts;
};

}  // namespace devserver
