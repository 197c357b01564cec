// The server manager: the one server that clients stay connected to. It routes between them and the back ends.
#pragma once

#include <map>
#include <memory>

#include "devserver/Server.h"

namespace devserver {

class ServerManager : public Server {
public:
    static constexpr int kID = 1;

    explicit ServerManager(DevServer& platform);

    GUtString GetName() const override { return "ServerManager"; }
    bool Listen();
    int GetClientPort() const { return m_clients.GetAcceptor()->GetListenAddress().GetPort(); }
    // Where back ends of this stub type connect.
    GDsAddress GetBackendAddress(ESvStubType type) const { return m_backends.at(type)->GetListenAddress(); }

private:
    GDsStubManager& ClientStubs() override { return *m_clients.GetAcceptor(); }

    template <ESvStubType Type>
    bool ListenForBackends();
    void OnIdentity(const ESvMsgIdentityInfo& msg, GDsStub* stub);

    ESvServerManagerFromClientConnection m_clients;
    std::map<ESvStubType, std::unique_ptr<GDsAcceptorStdStubManager>> m_backends;
};

}  // namespace devserver
