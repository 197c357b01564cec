// Runs several applications in one process over loopback, pass by pass, until a condition holds:
//
//     test::NetRig rig;
//     GDsApp server(&rig), client(&rig);
//     test::StdConnection<ClientStub, ServerStub> listener(kType), dialler(kType);
//     dialler.Connect(client, listener.Listen(server));
//     ASSERT_TRUE(rig.RunUntil([&] { return dialler.GetStub()->IsHandShaken(); }));
#pragma once

#include "tests/support/RawPeer.h"
#include "zumi/distributed/GDsApp.h"
#include "zumi/distributed/GDsConnection.h"
#include "zumi/network/GNwNetwork.h"

namespace test {

// The parent of the applications under test. One that was made without a parent joins with AttachChild().
class NetRig : public GDsApp {
public:
    // So short that no time-out of a stub runs out while a loaded machine keeps a test waiting.
    static constexpr float kPassSeconds = 0.001f;

    NetRig() { GNwNetwork::Initialize(); }

    // Polls, and gives every application one pass. Their other timers do not run.
    void RunPass(float elapsedSeconds = kPassSeconds) {
        GDsTransportLayer::Instance().Poll();
        for (const GUtWeak<GDsApp>& app : std::vector(GetChildren())) {
            if (app) app->RunOnce(1, elapsedSeconds);
        }
    }
    template <class Condition>
    bool RunUntil(Condition condition, float elapsedSeconds = kPassSeconds) {
        return condition() || RepeatUntil([&] {
                   RunPass(elapsedSeconds);
                   return static_cast<bool>(condition());
               });
    }
};

// A connection that takes its addresses directly, and none from a configuration.
template <class Base, class AcceptedStub, class ConnectingStub>
class DirectConnection : public GDsConnectionOf<Base, AcceptedStub, ConnectingStub> {
public:
    explicit DirectConnection(int connectionType) : m_iType(connectionType) {}

    int GetConnectionType() const override { return m_iType; }
    const char* GetConnectionName() const override { return "DirectConnection"; }

private:
    bool _InsertAcceptInfo(typename Base::AcceptInfo&, GUtConfiguration*) override { return false; }
    bool _InsertConnectInfo(typename Base::ConnectInfo&, GUtConfiguration*) override { return false; }

    int m_iType;
};

template <class AcceptedStub, class ConnectingStub>
class StdConnection : public DirectConnection<GDsStdConnection, AcceptedStub, ConnectingStub> {
public:
    using DirectConnection<GDsStdConnection, AcceptedStub, ConnectingStub>::DirectConnection;

    // Returns the port, or 0 for a failure.
    int Listen(GDsApp& app, int port = 0) {
        this->Initialize(GDS_CON_ACCEPT, &app);
        this->GetAcceptInfo()->SetAddr({kLoopbackHost, port});
        return this->Go() ? this->GetAcceptor()->GetListenAddress().GetPort() : 0;
    }
    void Connect(GDsApp& app, int port, const GDsConnectOptions& options = {}) {
        this->Initialize(GDS_CON_CONNECT, &app);
        this->InsertConnectInfo({kLoopbackHost, port});
        this->Go(options);
    }
};

template <class AcceptedStub, class ConnectingStub>
class VirConnection : public DirectConnection<GDsVirConnection, AcceptedStub, ConnectingStub> {
public:
    using DirectConnection<GDsVirConnection, AcceptedStub, ConnectingStub>::DirectConnection;

    void Listen(GDsStdConnection& carrier, const GDsVirAddress& address) {
        this->Initialize(GDS_CON_ACCEPT, carrier.GetApp());
        this->GetAcceptInfo()->SetAddr(address);
        this->Go(carrier);
    }
    void Connect(GDsStdConnection& carrier, const GDsVirAddress& address) {
        this->Initialize(GDS_CON_CONNECT, carrier.GetApp());
        this->InsertConnectInfo(address);
        this->Go(carrier);
    }
};

}  // namespace test
