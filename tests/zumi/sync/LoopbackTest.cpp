#include <gtest/gtest.h>

#include "platform/Clock.h"
#include "tests/zumi/sync/SyncPeer.h"
#include "zumi/distributed/GDsStdStubManager.h"
#include "zumi/network/GNwNetwork.h"

namespace {

using namespace test;

struct PeerStub : GDsStubT<PeerStub, 9, GDsStdStub> {};

// Numbers its peers from 1 as they arrive.
template <class Manager>
struct Node : GDsApp {
    GScSyncSystem m_sync{kSyncInterval};
    int m_iPeers = 0;
    Manager m_stubs;

    Node() {
        RegisterSystem(&m_sync);
        RegisterStubManager(&m_stubs);
        Initialize();
    }
    void OnConnected(GDsMsg&, GDsStub* stub) override {
        stub->SetStubID(++m_iPeers);
        stub->SetStubState(GDsBase::GDS_SERVICE_RUNNING);
    }
    void Step() {
        constexpr float kFrame = 0.05f;
        RunOnce(1, kFrame);
        m_sync.Update(0, kFrame);
    }
};

class Loopback : public testing::Test {
protected:
    static constexpr GUtIntTypeIntID kServer{PeerStub::kStubType, 1};

    const bool m_bNetworkUp = GNwNetwork::Initialize();
    Node<GDsAcceptorStdStubManagerT<PeerStub>> m_server;
    Node<GDsConnectorStdStubManagerT<PeerStub>> m_clients[2];

    void SetUp() override {
        ASSERT_TRUE(m_server.m_stubs.Listen(GDsAddress("127.0.0.1", 0)));
        for (auto& client : m_clients) client.m_stubs.ConnectTo(m_server.m_stubs.GetListenAddress());
        ASSERT_TRUE(RunUntil([&] { return m_clients[0].m_iPeers && m_clients[1].m_iPeers; }));
    }

    bool RunUntil(const std::function<bool()>& done) {
        const auto deadline = platform::Now() + std::chrono::seconds(60);
        while (!done() && platform::Now() < deadline) {
            m_server.Step();
            for (auto& client : m_clients) client.Step();
            platform::Sleep(std::chrono::milliseconds(1));
        }
        return done();
    }
};

TEST_F(Loopback, ANegativeLevelGoesUpAndOnToOtherProxiesAndAPositiveOneIsRefused) {
    SampleObject owner(m_server.m_sync), writer(m_clients[0].m_sync), watcher(m_clients[1].m_sync);
    owner.m_health = 50;
    writer.SetSyncLevel(100, 5);
    writer.Connect(kServer);
    watcher.Connect(kServer);
    ASSERT_TRUE(RunUntil([&] { return writer.CanSendUpdate() && watcher.CanSendUpdate(); }));

    writer.m_health = 99;
    EXPECT_EQ(writer.m_health.GetValue(), 50);
    writer.m_health.__SetValue(98);
    writer.m_stance = 12;
    ASSERT_TRUE(RunUntil([&] { return watcher.m_stance.GetValue() == 12; }));
    EXPECT_EQ(owner.m_stance.GetValue(), 12);
    EXPECT_EQ(owner.m_health.GetValue(), 50);
    EXPECT_EQ(watcher.m_health.GetValue(), 50);

    m_server.m_stubs.DisconnectAll();
    ASSERT_TRUE(RunUntil([&] { return writer.IsOwner(); }));
    EXPECT_EQ(writer.m_events, (Events{"connected", "disconnected 3"}));
}

TEST_F(Loopback, AMapThatChangesDuringItsTransferEndsEqual) {
    SampleMap owner(m_server.m_sync), proxy(m_clients[0].m_sync);
    for (int id = 1; id <= 130; ++id) owner.Set(id, id);
    proxy.Connect(kServer);

    // The first 120 go out as the request arrives, and the rest wait for the server's next pass.
    const auto deadline = platform::Now() + std::chrono::seconds(60);
    while (m_server.m_sync.CountConnectedStubs(owner) == 0 && platform::Now() < deadline) {
        m_clients[0].Step();
        m_server.RunOnce(1, 0.05f);
        platform::Sleep(std::chrono::milliseconds(1));
    }
    for (int id : {3, 125, 200}) owner.Set(id, 1000 + id);
    for (int id : {5, 128}) owner.EraseContainer(id);

    ASSERT_TRUE(RunUntil([&] { return proxy.GetValues() == owner.GetValues(); }));
    EXPECT_EQ(proxy.m_events, (Events{"connected", "erasing 5", "erased 5"}));
}

}  // namespace
