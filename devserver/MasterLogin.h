// The master login server: it checks the password and sends the client on to the server manager.
#pragma once

#include "client/systems/login/LoginMessages.h"
#include "devserver/Server.h"

namespace devserver {

class MasterLogin : public Server {
public:
    static constexpr int32_t kUnknownAccount = 2;
    static constexpr int32_t kWrongPassword = 3;

    explicit MasterLogin(DevServer& platform);

    GUtString GetName() const override { return "MasterLogin"; }
    bool Listen(int port) { return ListenOnLoopback(m_clients, port); }
    int GetPort() const { return m_clients.GetAcceptor()->GetListenAddress().GetPort(); }

    // Gives every login this result; 0 ends that.
    void RefuseWith(int32_t result) { m_iForcedResult = result; }

private:
    GDsStubManager& ClientStubs() override { return *m_clients.GetAcceptor(); }

    void OnLogin(const X7::Login::SLMSG_LOGIN& msg, GDsStub* stub);
    void OnSelectGamebase(const X7::Login::SLMSG_CLIENT_SELECT_GAMEBASE& msg, GDsStub* stub);

    ESvMasterLoginFromClientConnection m_clients;
    int32_t m_iForcedResult = 0;
};

}  // namespace devserver
