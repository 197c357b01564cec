#include "devserver/Backend.h"

#include "devserver/DevServer.h"

namespace devserver {
namespace {

// A client changes its stage on a tick after it has connected, and only the new stage can read the greeting.
constexpr float kGreetingDelay = 0.15f;

}  // namespace

Backend::Backend(DevServer& platform, Role role, ESvStubType stubType, int id,
                 std::unique_ptr<GDsVirConnection> clients)
    : Server(platform), m_eRole(role), m_eStubType(stubType), m_iID(id), m_pClients(std::move(clients)) {
    RegisterStubManager(&m_serverManager);
    m_pClients->Initialize(GDS_CON_ACCEPT, this);
    GDS_MSG_FUN(ESvMsgIdentityInfo, OnIdentity);
}

// Closing the connections must not run hooks of what is gone already.
Backend::~Backend() {
    m_leaveHooks.clear();
    m_pClients.reset();
    UnregisterStubManager(&m_serverManager);
    m_serverManager.SetMsgHandler(nullptr);
}

void Backend::Connect() {
    m_serverManager.ConnectTo(m_platform.GetServerManager().GetBackendAddress(m_eStubType));
    m_pClients->GetAcceptor()->Listen(GetTarget(), &m_serverManager);
    m_pClients->GetAcceptor()->SetActive(true);
}

bool Backend::IsReady() const {
    return m_serverManager.FindRunningStub(ServerManager::kID) != nullptr;
}

Session* Backend::FindSession(int32_t playerID) const {
    const auto entry = m_sessions.find(playerID);
    return entry == m_sessions.end() ? nullptr : entry->second.get();
}

Session* Backend::SessionOf(const GDsStub* stub) const {
    Session* session = stub ? FindSession(stub->StubID()) : nullptr;
    return session && session->stub == stub ? session : nullptr;
}

std::vector<Session*> Backend::GetSessions() const {
    std::vector<Session*> sessions;
    for (const auto& [playerID, session] : m_sessions) sessions.push_back(session.get());
    return sessions;
}

void Backend::Broadcast(GDsMsg& msg) const {
    for (const Session* session : GetSessions()) session->Send(msg);
}

bool Backend::DispatchMsg(GDsMsg& msg, GDsStub* stub) {
    const auto handler = m_handlers.find(msg.GetKey());
    if (handler == m_handlers.end()) return Server::DispatchMsg(msg, stub);
    if (Session* session = SessionOf(stub)) handler->second(*session, msg);
    return true;
}

void Backend::OnConnected(GDsMsg& msg, GDsStub* stub) {
    if (stub->StubType() == ESV_STUB_SERVER_MANAGER) stub->Send(ESvMsgIdentityInfo(m_iID, 0, 0));
    Server::OnConnected(msg, stub);
}

void Backend::OnDisconnected(GDsMsgStubDisconnected& msg, GDsStub* stub) {
    if (SessionOf(stub)) Leave(stub->StubID());
    Server::OnDisconnected(msg, stub);
}

void Backend::OnIdentity(const ESvMsgIdentityInfo& msg, GDsStub* stub) {
    if (stub->StubType() == ESV_STUB_SERVER_MANAGER) {
        Admit(*stub, msg.m_iID);
        return;
    }
    Account* account = Identify(msg);
    if (!account) {
        Refuse(*stub, ESvDisconnectReason::LoginCodeError);
        return;
    }
    if (!Admit(*stub, account->m_iPlayerID)) return;
    Leave(account->m_iPlayerID);
    const auto& session = m_sessions[account->m_iPlayerID] = std::make_unique<Session>(*this, *account, *stub);
    After(kGreetingDelay, [this, greeted = GUtWeak<Session>(session.get())] {
        if (greeted) Greet(*greeted);
    });
}

void Backend::Enter(Session& session) {
    for (const SessionHook& hook : m_enterHooks) hook(session);
}

void Backend::Leave(int32_t playerID) {
    const auto entry = m_sessions.extract(playerID);
    if (!entry) return;
    for (const SessionHook& hook : m_leaveHooks) hook(*entry.mapped());
}

}  // namespace devserver
