#include "serverframework/ESvAppBase.h"

#include "serverframework/ESvStub.h"
#include "zumi/Utility/GUtLog.h"

ESvAppBase::ESvAppBase(float loopRate) {
    SetStatisticsLog(false);
    SetLoopRate(loopRate);
    const ESvSystemMsgFactory factory;
    RegisterMsgFactory(&factory);
}

void ESvAppBase::RegisterMsgFunctions() {
    GMnApp::RegisterMsgFunctions();
    GDS_MSG_FUN(ESvMsgDisconnectReq, OnDisconnectReq);
    GDS_MSG_FUN(ESvMsgQueryRemoteAddress, OnRecvQueryRemoteAddress);
    GDS_MSG_FUN(ESvMsgRemoteAddress, OnRecvRemoteAddress);
    GDS_MSG_FUN(ESvMsgEcho, OnRecvEcho);
    GDS_MSG_FUN(ESvMsgShutdownProcess, OnRecvShutdownProcess);
}

void ESvAppBase::OnDisconnectReq(const ESvMsgDisconnectReq& msg, GDsStub* stub) {
    OnDisconnectReason(msg.m_iID, msg.m_eReason, stub);
}

void ESvAppBase::OnDisconnectReason(int32_t id, ESvDisconnectReason reason, GDsStub* stub) {
    debug_out.Warning("", "disconnect ID:%d from (%d:%d), for: %s", id, stub->StubType(), stub->StubID(),
                      ESvReasonText(reason));
}

void ESvAppBase::OnRecvQueryRemoteAddress(const ESvMsgQueryRemoteAddress&, GDsStub* stub) {
    ESvMsgRemoteAddress answer;
    answer.m_remoteAddress = stub->GetPeerAddress();
    stub->Send(answer);
}

void ESvAppBase::OnRecvRemoteAddress(const ESvMsgRemoteAddress& msg, GDsStub* stub) {
    auto* virtualStub = dynamic_cast<ESvVirStub*>(stub);
    if (!virtualStub) return;
    virtualStub->SetRemoteAddress(msg.m_remoteAddress);
    OnRemoteAddress(stub);
}

void ESvAppBase::OnRecvEcho(ESvMsgEcho& msg, GDsStub* stub) {
    // One that was sent with no hops left would bounce for ever.
    if (msg.m_iHops < 0) return;
    if (msg.m_iHops > 0) {
        stub->Send(msg);
        return;
    }
    const uint32_t elapsed = platform::TickCount() - msg.m_uSendTime;
    if (ESvStub* part = ESvStub::FromStub(stub)) part->SetEchoRoundTrip(elapsed);
    OnEchoReturned(stub, elapsed);
}

void ESvAppBase::OnRecvShutdownProcess(const ESvMsgShutdownProcess& msg, GDsStub*) {
    OnShutdownRequest(msg.m_bShutdown);
    if (!msg.m_bShutdown) return;
    // Only the top-level application's loop runs.
    for (GDsApp* app = this; app; app = app->GetParentApp()) app->SetQuit();
}
