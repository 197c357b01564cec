#include "client/app/CtLoginStage.h"

#include "client/app/CtClient.h"
#include "client/dialogs/CtUILogin.h"
#include "client/model/Settings.h"
#include "client/model/TextID.h"
#include "client/systems/login/CtLoginSystem.h"
#include "client/systems/player/PlayerMessages.h"
#include "client/ui/CtUISystem.h"
#include "client/ui/Notices.h"
#include "engine/basic/IWindow.h"
#include "engine/script/CLuaFunction.h"
#include "platform/Text.h"
#include "zumi/Utility/GUtAssert.h"

namespace X7 {
namespace {

void ShowProgressOf(const GDsStub& masterLogin) {
    CtUISystem& ui = *gClient->GetUISystem();
    switch (masterLogin.StubState()) {
        case GDsBase::GDS_SERVICE_CONNECTING: ui.SetProgressText(TextID::Connecting); break;
        case GDsBase::GDS_SERVICE_CONNECTED: ui.SetProgressText(TextID::LoggingIn); break;
        case GDsBase::GDS_SERVICE_RUNNING: ui.SetProgressText(TextID::Connected); break;
        default: break;
    }
}

}  // namespace

CtLoginStage::CtLoginStage() : CtStage(STAGE_LOGIN) {
    AddSystem<Login::CtLoginSystem>(*this);
}

CtLoginStage::~CtLoginStage() {
    gClient->GetUISystem()->DestroyUILogin();
}

bool CtLoginStage::Initialize() {
    CtStage::Initialize();
    GUtCheck(LoadScript(GetPathes().ai + "login.es"), "ok && path.c_str()");
    CtUISystem& ui = *gClient->GetUISystem();
    ui.CreateUILogin();
    ui.CreateUIRegister();
    // Without a window the first frame names the cause better.
    if (gClient->GetWindow()->GetHandle() != 0 && !ui.FindFrame(nullptr, "Login Frame")) {
        gClient->Abort("The layout of the login screen is missing or damaged.");
    }
    return true;
}

bool CtLoginStage::LoadScript(std::string_view path) {
    if (!CtStage::LoadScript(path)) return false;
    m_pOnLoginFailed = FindHook("OnLoginFailed");
    m_pOnLogining = FindHook("OnLogining");
    m_pOnLoginSuccess = FindHook("OnLoginSuccess");
    return m_pOnLoginFailed != nullptr;
}

void CtLoginStage::EnterFrom(ESvCtClient* previous) {
    const auto* region = dynamic_cast<const CtStage*>(previous);
    if (!region || region->GetKind() != STAGE_REGION) return;
    GetEntitySystem()->SetEventSink(this);
    region->GetEntitySystem()->Clear();
    SPRMSG_LEAVE_REGION leave;
    leave.m_eReason = SPRMSG_LEAVE_REGION::Reason::ToLogin;
    region->SendToRegion(leave);
}

void CtLoginStage::Login(const GUtString& account, const GUtString& password) {
    DropConnections();
    m_iStatus = kConnectionLost;
    FindSystem<Login::CtLoginSystem>()->Login(account, password);
    m_loginTimer = GUtTimer(kLoginTimeout);
    m_bWaiting = true;
}

// The account is sent when a connection opens, so one that an earlier attempt has left open would stall this one.
void CtLoginStage::DropConnections() {
    m_bDroppingConnections = true;
    GetGamebaseConnection()->GetStubManager()->DisconnectAll();
    GetServerManagerConnection()->GetStubManager()->DisconnectAll();
    GetMasterLoginConnection()->GetStubManager()->DisconnectAll();
    m_bDroppingConnections = false;
}

void CtLoginStage::OnLogining() {
    CallHook(m_pOnLogining);
}

void CtLoginStage::OnLoginSuccess() {
    CallHook(m_pOnLoginSuccess);
}

void CtLoginStage::OnLoginFailed(int32_t failure) {
    m_bWaiting = false;
    gClient->GetUISystem()->CloseProgress();
    CallHook(m_pOnLoginFailed, failure);
}

void CtLoginStage::OnGamebaseConnected(const GUtString& account, const GUtString& password) {
    gClient->SetNextStage(STAGE_LOBBY);
    gClient->SetAccount(account, password);
    if (CtUILogin* dialog = gClient->GetUISystem()->GetUILogin()) dialog->RememberAccount(account, password);
    gClient->OpenUserDB();
}

void CtLoginStage::OnTimer(int id, int dueCount, float elapsedSeconds) {
    if (m_bWaiting) WatchAttempt();
    CtStage::OnTimer(id, dueCount, elapsedSeconds);
}

void CtLoginStage::WatchAttempt() {
    GDsStub* masterLogin = GetMasterLoginStub();
    if (masterLogin) ShowProgressOf(*masterLogin);
    if (!m_loginTimer.IsTimeUp()) return;
    if (masterLogin) masterLogin->SetTimeLimit(0);
    OnLoginFailed(kTimedOut);
}

void CtLoginStage::OnConnected(GDsMsg& msg, GDsStub* stub) {
    CtStage::OnConnected(msg, stub);
    if (stub->StubType() == ESV_STUB_VIR_GAMEBASE) gClient->SetLoginCode(GetLoginCode());
}

void CtLoginStage::OnDisconnected(GDsMsgStubDisconnected& msg, GDsStub* stub) {
    if (stub->StubType() == ESV_STUB_MASTER_LOGIN && !m_bDroppingConnections) OnLoginFailed(m_iStatus);
    CtStage::OnDisconnected(msg, stub);
}

void CtLoginStage::OnNetworkError(GDsMsgNetErrorMsg&, GDsStub*) {
    ShowNoticeBox("服务器连接失败"_gbk, "提示"_gbk);
    gClient->GetUISystem()->CloseProgress();
}

void CtLoginStage::OnDisconnectReason(int32_t id, ESvDisconnectReason reason, GDsStub* stub) {
    if (reason == ESvDisconnectReason::DuplicateConnection || m_iStatus == 0) m_iStatus = kConnectionLost;
    CtStage::OnDisconnectReason(id, reason, stub);
}

}  // namespace X7
