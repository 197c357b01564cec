#include "devserver/MasterLogin.h"

#include "devserver/DevServer.h"
#include "zumi/Utility/GUtSystem.h"

using namespace X7::Login;

namespace devserver {

MasterLogin::MasterLogin(DevServer& platform) : Server(platform) {
    GDS_MSG_RECEIVE(SLMSG_LOGIN, OnLogin);
    GDS_MSG_RECEIVE(SLMSG_CLIENT_SELECT_GAMEBASE, OnSelectGamebase);
}

void MasterLogin::OnLogin(const SLMSG_LOGIN& msg, GDsStub* stub) {
    Account* account = m_platform.GetAccounts().FindByAccount(msg.m_strAccount);
    SLMSG_LOGIN_RESULT result;
    result.m_iResult = m_iForcedResult                               ? m_iForcedResult
                       : !account                                    ? kUnknownAccount
                       : account->m_strPassword != msg.m_strPassword ? kWrongPassword
                                                                     : SLMSG_LOGIN_RESULT::kAccepted;
    if (!account || result.m_iResult != SLMSG_LOGIN_RESULT::kAccepted) {
        // The client reports a refusal only once the connection has dropped.
        stub->Send(result);
        stub->Disconnect(GDsDisconnectReason::Unknown, 0.1f);
        return;
    }
    if (!Admit(*stub, account->m_iAccountID)) return;
    account->m_iLoginCode = 1 + GUtRand();
    result.m_iAccountID = account->m_iAccountID;
    result.m_iLoginValue = account->m_iLoginValue = 1 + GUtRand();

    SLMSG_GAMEBASE_LIST list;
    list.m_gamebases.push_back({.m_iID = Gamebase::kID});
    stub->Send(ESvMsgIdentityInfo(account->m_iAccountID, 0, 0));
    stub->Send(result);
    stub->Send(list);
}

void MasterLogin::OnSelectGamebase(const SLMSG_CLIENT_SELECT_GAMEBASE&, GDsStub* stub) {
    const Account* account = m_platform.GetAccounts().FindByAccountID(stub->StubID());
    if (!account) return;
    ESvMsgServerAddr next;
    next.SetServerAddress(ESV_CON_SERVER_MANAGER, Loopback(m_platform.GetServerManager().GetClientPort()));
    next.SetClientInfo(0, account->m_iLoginCode);
    stub->Send(next);
}

}  // namespace devserver
