// Takes clients without a window along the road from the login to a region of the development servers.
#pragma once

#include <gtest/gtest.h>

#include "devserver/DevServer.h"
#include "tests/serverframework/BareClient.h"

namespace test {

class RoadWalker {
public:
    using Client = std::unique_ptr<BareClient>;

    explicit RoadWalker(devserver::DevServer& server) : m_server(server) {}
    virtual ~RoadWalker() = default;

    Client NewStage() {
        auto client = std::make_unique<BareClient>();
        client->m_makeEntity = [] { return std::make_unique<X7::NetEntity>(); };
        client->GetConfiguration().SetValue("MASTERLOGINSERVERCONNECTPORT", GUtString(m_server.GetPort()));
        client->Receive<X7::Login::SLMSG_LOGIN_RESULT>([] {});
        client->Receive<X7::Login::SLMSG_GAMEBASE_LIST>([] {});
        client->Receive<X7::SPRMSG_PLAYER_DATA>(
            [stage = client.get()](const X7::SPRMSG_PLAYER_DATA& msg) { stage->SetClientID(msg.m_data.m_iPlayerID); });
        Equip(*client);
        m_server.AttachChild(client.get());
        EXPECT_TRUE(client->Initialize());
        return client;
    }

    void ChangeStage(Client& client) {
        Client next = NewStage();
        next->EnterFrom(client.get());
        next->GetEntitySystem()->SetEventSink(next.get());
        client = std::move(next);
    }

    Client LogIn(const char* account) {
        Client client = NewStage();
        client->GetMasterLoginConnection()->Go();
        EXPECT_TRUE(Await([&] { return client->GetMasterLoginStub()->IsHandShaken(); }));
        X7::Login::SLMSG_LOGIN login;
        login.m_strAccount = login.m_strPassword = account;
        client->GetMasterLoginStub()->Send(login);
        client->GetMasterLoginStub()->Send(X7::Login::SLMSG_CLIENT_SELECT_GAMEBASE());
        EXPECT_TRUE(Await([&] { return client->GetGamebaseStub() && client->GetGamebaseStub()->IsHandShaken(); }));
        ChangeStage(client);
        EXPECT_TRUE(Await([&] { return m_server.GetCommunity().FindSession(client->GetClientID()) != nullptr; }));
        return client;
    }

    void EnterRegion(Client& client, int regionID) {
        X7::SPRMSG_ENTER_REGION request;
        request.m_iRegionID = regionID;
        request.m_iLoginValue = m_server.GetAccounts().FindByPlayerID(client->GetClientID())->m_iLoginValue;
        client->SendToGamebase(request);
        ASSERT_TRUE(Await([&] { return client->GetRegionStub() && client->GetRegionStub()->IsHandShaken(); }));
        ChangeStage(client);
        ASSERT_TRUE(Await([&] { return std::ranges::count(client->m_connected, client->GetClientID()) > 0; }));
    }

protected:
    // Runs the servers, and with them the clients, until the condition holds.
    virtual bool Await(const std::function<bool()>& condition) = 0;
    // For the handlers that every stage is to have.
    virtual void Equip(BareClient&) {}

private:
    devserver::DevServer& m_server;
};

}  // namespace test
