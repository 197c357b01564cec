#include "devserver/Server.h"

#include "devserver/DevServer.h"

namespace devserver {

Server::Server(DevServer& platform) : ESvApp(kLoopRate), m_platform(platform) {
    platform.AttachChild(this);
}

void Server::After(float seconds, std::function<void()> step) {
    const auto delay = std::chrono::ceil<platform::Duration>(std::chrono::duration<float>(seconds));
    m_steps.emplace(platform::Now() + delay, std::move(step));
}

bool Server::HandleMsg(GDsMsg& msg, GDsStub* stub) {
    if (m_tap) m_tap(msg);
    return (m_bSilent && msg.IsReceived()) || ESvApp::HandleMsg(msg, stub);
}

void Server::RunOnce(int dueCount, float elapsedSeconds) {
    while (!m_steps.empty() && m_steps.begin()->first <= platform::Now()) m_steps.extract(m_steps.begin()).mapped()();
    ESvApp::RunOnce(dueCount, elapsedSeconds);
}

bool Server::ListenOnLoopback(GDsStdConnection& connection, int port) {
    connection.Initialize(GDS_CON_ACCEPT, this);
    connection.GetAcceptInfo()->SetAddr(Loopback(port));
    return connection.Go();
}

bool Server::Admit(GDsStub& stub, int id) {
    if (stub.StubState() != GDsBase::GDS_SERVICE_CONNECTED) return false;
    if (ESvStub* older = ESvStub::FromStub(stub.GetStubManager()->FindRunningStub(id))) {
        older->SendDisconnectReq(ESvDisconnectReason::DuplicateConnection);
    }
    stub.SetStubID(id);
    stub.SetStubState(GDsBase::GDS_SERVICE_RUNNING);
    return true;
}

void Server::Refuse(GDsStub& stub, ESvDisconnectReason reason) {
    ESvStub::FromStub(&stub)->SendDisconnectReq(reason);
}

}  // namespace devserver
