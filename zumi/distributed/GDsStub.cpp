#include "zumi/distributed/GDsStub.h"

#include <optional>
#include <utility>

#include "zumi/Utility/GUtLog.h"
#include "zumi/Utility/GUtMemoryStream.h"
#include "zumi/distributed/GDsRouterSystem.h"
#include "zumi/distributed/GDsStubManager.h"
#include "zumi/distributed/GDsSystemMsgs.h"

using namespace GDsBase;

namespace {

constexpr float kOpenLinkSeconds = 30;

// Whether a hand-shaken stub passes a message of this ID on. The notices are local, so one from the wire is forged.
bool IsForApplication(int id) {
    if (id < ID_OF_GDsMsgStubConnected || id > ID_OF_GDsMsgVirStubAcceptConnect) return true;
    return id == ID_OF_GDsMsgNetErrorMsg || id == ID_OF_GDsMsgRouteMsg;
}

// The hand-shake knows its messages by ID, whatever their type. One of another class is read again from its body.
template <class HandShakeMsg>
std::optional<HandShakeMsg> ReadAs(GDsMsg& msg) {
    if (const auto* same = dynamic_cast<const HandShakeMsg*>(&msg)) return *same;
    GUtMemoryStream body(GDS_MAXIMUM_MSG_DATA_SIZE);
    body.SetTypeInfo(true);
    if (!msg.SerializeTo(body) || body.HasError()) return std::nullopt;
    GUtMemoryStream received(body.GetBytes());
    received.SetTypeInfo(true);
    HandShakeMsg read;
    if (!read.SerializeFrom(received) || received.HasError()) return std::nullopt;
    return read;
}

}  // namespace

GDsStub::~GDsStub() {
    GUtCheck(m_eState == GDS_SERVICE_DISCONNECTED, "StubState() == GDsBase::GDS_SERVICE_DISCONNECTED");
}

void GDsStub::SetStubID(int id) {
    GUtCheck(m_iStubID == GDS_NULL || m_iStubID == id, "_m_iStubID == 0 || _m_iStubID == iID");
    GUtCheck(id != GDS_NULL, "iID");
    m_iStubID = id;
    GUtCheck(m_innerID.IsValid(), "StubInnerID()");
    if (GDsRouterSystem* router = m_pManager ? m_pManager->GetRouter() : nullptr) router->OnStubIdAssigned(*this);
}

void GDsStub::SetStubState(ServiceState state) {
    GUtCheck(m_iStubID != GDS_NULL || state != GDS_SERVICE_RUNNING,
             "_m_iStubID || iState != GDsBase::GDS_SERVICE_RUNNING");
    // A stub can be lost between SetStubID(), which sends, and this call. It must not come back from the dead.
    if (state == GDS_SERVICE_RUNNING && m_eState == GDS_SERVICE_DISCONNECTED) return;
    const ServiceState before = std::exchange(m_eState, state);
    if (m_pManager) m_pManager->_OnStubStateChanged(*this, before, state);
}

void GDsStub::Connect(bool disconnectFirst) {
    if (!GUtCheck(m_pManager, "GetStubManager()")) return;
    if (disconnectFirst) Disconnect();
    if (m_eState != GDS_SERVICE_DISCONNECTED) return;
    SetStubState(GDS_SERVICE_CONNECTING);
    m_fReconnectTimer = kReconnectInterval;
}

void GDsStub::Disconnect(GDsDisconnectReason reason, float delaySeconds, bool notifyPeer) {
    if (delaySeconds > 0) {
        m_fDisconnectDelay = delaySeconds;
        m_fDisconnectCountdown = 0;
        debug_out.DisplayMsg(kNoBox, "",
                             "Disconnect function called with a delay time %.2fs! stub name:%s(%d,%d), reason:%s",
                             delaySeconds, StubName(), StubType(), m_iStubID, GDsReasonText(reason));
        return;
    }
    // Closing sends, and a failed send can come back here.
    if (m_eState == GDS_SERVICE_DISCONNECTED || m_bClosingLink) return;

    const bool wasHandShaken = IsHandShaken();
    if (wasHandShaken) {
        m_bClosingLink = true;
        _CloseLink(notifyPeer);
        m_bClosingLink = false;
    }
    SetStubState(GDS_SERVICE_DISCONNECTED);
    if (wasHandShaken) {
        GDsMsgStubDisconnected notice;
        notice.m_eReason = reason;
        Notify(notice);
    }
    if (m_pManager) m_pManager->ClearStubInnerID(this);
    ResetDelayedDisconnect();
    debug_out.DisplayMsg(kNoBox, "", "Disconnect function called ! stub name:%s(%d,%d), reason:%s", StubName(),
                         StubType(), m_iStubID, GDsReasonText(reason));
}

void GDsStub::SetConnectOptions(const GDsConnectOptions& options, float timeoutSeconds, bool timeoutOn) {
    m_options = options;
    SetTimeLimit(timeoutSeconds);
    EnableConnectingTimeout(timeoutOn);
}

void GDsStub::EnableConnectingTimeout(bool on) {
    m_fConnectingTimer = on ? std::max(m_fConnectingTimer, 0.0f) : kTimerOff;
}

void GDsStub::ResetRecvTimers(bool alsoPing) {
    m_fRecvTimer = 0;
    if (alsoPing) m_fPingTimer = 0;
}

void GDsStub::ResetDelayedDisconnect() {
    m_fDisconnectDelay = kTimerOff;
    m_fDisconnectCountdown = 0;
}

void GDsStub::PushRecvMsg(std::unique_ptr<GDsMsg> msg) {
    if (GUtCheck(msg, "pMsg")) m_recvMsgs.push_back(std::move(msg));
}

std::unique_ptr<GDsMsg> GDsStub::PopRecvMsg() {
    if (m_recvMsgs.empty()) return nullptr;
    std::unique_ptr<GDsMsg> msg = std::move(m_recvMsgs.front());
    m_recvMsgs.pop_front();
    return msg;
}

void GDsStub::Notify(GDsMsg& msg) {
    if (m_pManager) m_pManager->HandleMsg(msg, this);
}

// Answers whether the time-out has run out.
bool GDsStub::AdvanceConnectingTimer(float dt) {
    if (m_fConnectingTimer != kTimerOff) m_fConnectingTimer += dt;
    return m_fConnectingTimeout <= m_fConnectingTimer;
}

void GDsStub::_TryToConnect(int, float dt) {
    if (AdvanceConnectingTimer(dt)) {
        Disconnect(GDsDisconnectReason::ConnectingTimeout);
        debug_out.DisplayMsg(kNoBox, "GDsStub::_TryToConnect()", "Connecting timeout !");
        ClearConnectingTimer();
    } else if (!IsLinkConnected()) {
        TryToOpenLink(dt);
    } else if (m_eState == GDS_SERVICE_CONNECTING) {
        SendChecking();
    } else if (m_eState == GDS_SERVICE_CONNECTING_WAIT) {
        RunHandShake();
    }
}

void GDsStub::TryToOpenLink(float dt) {
    SetStubState(GDS_SERVICE_CONNECTING);
    if (m_fReconnectTimer != kTimerOff) m_fReconnectTimer += dt;
    if (kReconnectInterval <= m_fReconnectTimer && _OpenLink(m_options.linkOption, kOpenLinkSeconds)) {
        m_fReconnectTimer = m_options.retry ? 0 : kTimerOff;
    }
}

void GDsStub::SendChecking() {
    SetStubState(GDS_SERVICE_CONNECTING_WAIT);
    _OnLinkOpened();
    GDsMsgStubConnectChecking checking;
    checking.m_iStubType = StubType();
    checking.m_iConnectionType = m_pManager->GetConnectionType();
    checking.m_iStubRegID = m_iStubRegID;
    Send(checking);
}

void GDsStub::_RunAccepting(int, float dt) {
    if (!IsLinkConnected()) {
        Disconnect();
    } else if (AdvanceConnectingTimer(dt)) {
        Disconnect(GDsDisconnectReason::ConnectingTimeout);
        debug_out.DisplayMsg(kNoBox, "GDsStub::_RunAccepting()", "Waiting stub checking timeout !");
    } else {
        RunHandShake();
    }
}

void GDsStub::RunHandShake() {
    const ServiceState entered = m_eState;
    _RecvMsg();
    if (m_eState != entered || !HasRecvMsgs()) return;

    // Each side takes the other's half alone, or a connecting peer could skip the check and choose its inner ID.
    const std::unique_ptr<GDsMsg> msg = PopRecvMsg();
    const bool accepting = m_pManager->GetManagerType() == GDsStubManager::GDS_SM_TYPE_ACCEPTOR;
    const int id = msg->GetID();
    if (accepting && id == ID_OF_GDsMsgStubConnectChecking) {
        if (const auto checking = ReadAs<GDsMsgStubConnectChecking>(*msg)) return OnChecking(*checking);
    } else if (!accepting && id == ID_OF_GDsMsgStubConnectSetting) {
        if (const auto setting = ReadAs<GDsMsgStubConnectSetting>(*msg)) return OnSetting(*setting);
    }
    Disconnect();
}

void GDsStub::OnChecking(const GDsMsgStubConnectChecking& checking) {
    if (checking.m_iConnectionType != m_pManager->GetConnectionType()) {
        debug_out.Warning("",
                          "Stub checking Fail!! Connect with different type !! Check the Connection Type (Accept:%d ; "
                          "Connect:%d), Stub Type %d",
                          m_pManager->GetConnectionType(), checking.m_iConnectionType, StubType());
        Disconnect(GDsDisconnectReason::TypeMismatch);
        return;
    }
    m_pManager->SetStubInnerID(MakeInnerID(checking.m_iStubRegID), this);
    m_iPeerStubType = checking.m_iStubType;

    GDsMsgStubConnectSetting setting;
    setting.m_iStubType = StubType();
    setting.m_innerID = m_innerID;
    Send(setting);
    if (m_eState != GDS_SERVICE_DISCONNECTED) FinishHandShake();
}

void GDsStub::OnSetting(const GDsMsgStubConnectSetting& setting) {
    m_iPeerStubType = setting.m_iStubType;
    m_pManager->SetStubInnerID(setting.m_innerID, this);
    FinishHandShake();
}

void GDsStub::FinishHandShake() {
    SetStubState(GDS_SERVICE_CONNECTED);
    ResetRecvTimers(true);
    ClearConnectingTimer();
    ResetDelayedDisconnect();
    GDsMsgStubConnected notice;
    Notify(notice);
}

void GDsStub::Run(int, float dt) {
    if (!IsLinkConnected()) {
        DeliverAndDisconnect(GDsDisconnectReason::Unknown, true);
        return;
    }
    RunTimers(dt);
    if (IsHandShaken()) _RecvMsg();
    DeliverRecvMsgs();
}

void GDsStub::RunTimers(float dt) {
    m_fRecvTimer += dt;
    m_fPingTimer += dt;
    if (m_fRecvTimeout <= m_fRecvTimer) {
        debug_out.Warning("Warning !", "Connection time out(%fs), Disconnecting the Stub: %s#%d", m_fRecvTimer,
                          StubName(), m_iStubID);
        Disconnect(GDsDisconnectReason::ReceiveTimeout);
        m_fRecvTimer = 0;
    }
    if (m_fDisconnectDelay > 0) {
        if (m_fDisconnectDelay <= m_fDisconnectCountdown) {
            Disconnect(GDsDisconnectReason::CountDown);
        } else {
            m_fDisconnectCountdown += dt;
        }
    }
    if (kPingInterval <= m_fPingTimer && IsHandShaken()) {
        Send(GDsMsgPingMsg());
        m_fPingTimer = 0;
    }
}

void GDsStub::DeliverRecvMsgs() {
    // A handler's send can lose the link and lead back here; the rest must wait until that handler has returned.
    if (std::exchange(m_bDelivering, true)) return;
    while (const std::unique_ptr<GDsMsg> msg = PopRecvMsg()) {
        const int id = msg->GetID();
        if (id == ID_OF_GDsMsgStubDisconnect) {
            Disconnect(GDsDisconnectReason::RemoteRequest, 0, false);
        } else if (IsForApplication(id)) {
            Notify(*msg);
        }
    }
    m_bDelivering = false;
}

void GDsStub::DeliverAndDisconnect(GDsDisconnectReason reason, bool notifyPeer) {
    if (IsHandShaken()) {
        DeliverRecvMsgs();
        if (!IsHandShaken()) return;
    }
    Disconnect(reason, 0, notifyPeer);
}
