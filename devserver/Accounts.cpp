#include "devserver/Accounts.h"

#include "platform/Text.h"

namespace devserver {

Accounts::Accounts() {
    Add("tezro", "Tezro").m_iLevel = 12;
    Add("bob", "Bob");

    Account& alice = Add("alice", "Alice");
    alice.m_iLevel = 30;
    alice.m_iGender = 0;
    alice.m_iVIP = 1;
    alice.m_iVIPTime = 30 * 24 * 3600;

    Add("gm", "Warden").m_iGMRight = 1;
    Add("xiaoming", "小明"_gbk).m_iLevel = 8;
}

Account& Accounts::Add(const GUtString& name, const GUtString& playerName) {
    const auto index = static_cast<int32_t>(m_accounts.size());
    Account& account = m_accounts.emplace_back();
    account.m_strAccount = account.m_strPassword = name;
    account.m_strName = playerName;
    account.m_iAccountID = kFirstAccountID + index;
    account.m_iPlayerID = kFirstPlayerID + index;
    account.m_iLevel = 5;
    account.m_iGender = 1;
    account.m_iIcon = 1;
    account.m_iMoney = 25000;
    account.m_iGameMoney = 8000;
    account.m_iExp = 340;
    account.m_iHP = 100;
    account.m_iChrisma = 20;
    return account;
}

}  // namespace devserver
