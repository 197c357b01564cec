#include "devserver/ServerManager.h"

#include "devserver/DevServer.h"
#include "zumi/distributed/GDsRouterSystem.h"

namespace devserver {
namespace {

template <ESvStubType Type>
class BackendStub : public GDsStubT<BackendStub<Type>, Type, ESvStdStub> {};

}  // namespace

ServerManager::ServerManager(DevServer& platform) : Server(platform) {
    GetRouterSystem()->SetRouting(true);
    GDS_MSG_FUN(ESvMsgIdentityInfo, OnIdentity);
}

bool ServerManager::Listen() {
    return ListenOnLoopback(m_clients, 0) && ListenForBackends<ESV_STUB_GAMEBASE>() &&
           ListenForBackends<ESV_STUB_COMMUNITY>() && ListenForBackends<ESV_STUB_REGION>();
}

template <ESvStubType Type>
bool ServerManager::ListenForBackends() {
    auto& acceptor = m_backends[Type] = std::make_unique<GDsAcceptorStdStubManagerT<BackendStub<Type>>>();
    RegisterStubManager(acceptor.get());
    return acceptor->Listen(Loopback(0));
}

void ServerManager::OnIdentity(const ESvMsgIdentityInfo& msg, GDsStub* stub) {
    if (stub->StubType() == ESV_STUB_CLIENT) {
        const Account* account = m_platform.GetAccounts().FindByAccountID(msg.m_iID);
        if (!account || account->m_iLoginCode == 0 || account->m_iLoginCode != msg.m_uCode) {
            Refuse(*stub, ESvDisconnectReason::LoginCodeError);
            return;
        }
    }
    if (Admit(*stub, msg.m_iID)) stub->Send(ESvMsgIdentityInfo(kID, Gamebase::kID, 0));
}

}  // namespace devserver
