#include "client/systems/login/CtLoginSystem.h"

#include <cstdio>

#include "client/app/CtClient.h"
#include "client/app/CtLoginStage.h"
#include "platform/Text.h"
#include "zumi/Utility/GUtLog.h"
#include "zumi/main/GUtMachineInfo.h"

namespace X7::Login {

bool CtLoginSystem::RegisterMsgFactories() {
    GDS_MSG_RECEIVE(SIMSG_TEST, OnTest);
    GDS_MSG_RECEIVE(SLMSG_LOGIN_RESULT, OnLoginMLSResult);
    GDS_MSG_RECEIVE(SLMSG_GAMEBASE_LIST, OnGetGamebaseList);
    return true;
}

void CtLoginSystem::Login(const GUtString& account, const GUtString& password) {
    m_strAccount = account;
    m_strPassword = password;
    m_stage.GetMasterLoginConnection()->Go({.disconnectFirst = true});
}

void CtLoginSystem::OnStubConnected(GDsMsg&, GDsStub* stub) {
    if (stub->StubType() == ESV_STUB_MASTER_LOGIN) {
        SendLogin(*stub);
    } else if (stub->StubType() == ESV_STUB_VIR_GAMEBASE) {
        debug_out.DisplayMsg(kNoBox, "", "Successfully connect to Select Gamebase ...");
        m_stage.OnGamebaseConnected(m_strAccount, m_strPassword);
    }
}

void CtLoginSystem::SendLogin(GDsStub& masterLogin) {
    const GUtString* version = m_stage.GetConfiguration().GetValue("VERSION");
    SLMSG_LOGIN login;
    login.m_strAccount = m_strAccount;
    login.m_strPassword = m_strPassword;
    login.m_iVersion = static_cast<int32_t>(kVersionBase + (version ? version->ToInt() : 0));
    login.m_strMachine = GUtMachineId().GetText();
    masterLogin.Send(login);
}

void CtLoginSystem::OnLoginMLSResult(const SLMSG_LOGIN_RESULT& msg) {
    using Result = SLMSG_LOGIN_RESULT;
    if (msg.m_iResult == Result::kAccepted) {
        m_stage.SetAccountID(msg.m_iAccountID);
        m_stage.OnLoginSuccess();
        gClient->SetLoginValue(msg.m_iLoginValue);
    } else if (msg.m_iResult >= Result::kFirstRefusal && msg.m_iResult <= Result::kLastRefusal) {
        m_stage.SetLoginStatus(CtLoginStage::kFirstRefusal + msg.m_iResult - Result::kFirstRefusal);
    }
}

void CtLoginSystem::OnGetGamebaseList(const SLMSG_GAMEBASE_LIST& msg) {
    SelectGamebase(msg.m_gamebases.empty() ? 0 : msg.m_gamebases.front().m_iID);
}

void CtLoginSystem::SelectGamebase(int32_t gamebaseID) {
    SLMSG_CLIENT_SELECT_GAMEBASE selection;
    selection.m_iGamebaseID = gamebaseID;
    selection.m_iLineID = gClient->GetLineID();
    ESvCtClient::SendMsg(selection, m_stage.GetMasterLoginStub());
}

void CtLoginSystem::OnTest(const SIMSG_TEST& msg) {
    std::puts(platform::GbkToUtf8(msg.m_strText).c_str());
}

}  // namespace X7::Login
