#include <gtest/gtest.h>

#include "tests/support/LogCapture.h"
#include "tests/support/MemoryStub.h"
#include "tests/support/NetRig.h"
#include "tests/zumi/distributed/Recorder.h"

namespace {

using Identity = GDsRouteIdentifyInfo;
using Reason = GDsDisconnectReason;
using test::MemoryStub;
using test::NoteMsg;
using test::Recorder;

template <int Type>
class Std : public GDsStubT<Std<Type>, Type, GDsStdStub> {};
template <int Type>
class Vir : public GDsStubT<Vir<Type>, Type, GDsVirStub> {};

constexpr int kHub = 229;
constexpr int kClient = 237;
constexpr int kVirClient = 244;
constexpr int kGamebase = 243;
constexpr int kRegion = 245;
constexpr int kCommunity = 247;

void NameStandardStub(GDsStub& stub) {
    if (!GDsStdStub::From(&stub)) return;
    stub.SetStubID(1);
    stub.SetStubState(GDsBase::GDS_SERVICE_RUNNING);
}

struct Hub : Recorder {
    explicit Hub(GDsApp* parent) : Recorder(parent) {
        m_router.SetRouting(true);
        m_onConnected = NameStandardStub;
    }

    test::StdConnection<Std<kClient>, Std<kHub>> m_clients{0};
};

// A server behind the hub, with the hub's end of its link and the client's connection to it.
template <int TypeAtHub, int TypeAtClient>
struct BackEnd {
    using Link = test::StdConnection<Std<TypeAtHub>, Std<kHub>>;
    using Channel = test::VirConnection<Vir<kVirClient>, Vir<TypeAtClient>>;

    explicit BackEnd(GDsApp* parent) : app(parent) { app.m_onConnected = NameStandardStub; }
    static GDsVirAddress Address() { return {TypeAtHub, 1, GDsVirChannelType(TypeAtHub, 0)}; }
    void Start(Hub& hub) {
        link->Connect(app, atHub->Listen(hub));
        listener.Listen(*link, Address());
    }

    Recorder app;
    std::unique_ptr<Link> atHub = std::make_unique<Link>(TypeAtHub);
    std::unique_ptr<Link> link = std::make_unique<Link>(TypeAtHub);
    Channel listener{TypeAtHub};
    Channel atClient{TypeAtHub};
};

class VirtualStubs : public testing::Test {
protected:
    void SetUp() override {
        m_client.m_onConnected = NameStandardStub;
        m_gamebase.Start(*m_pHub);
        m_region.Start(*m_pHub);
        m_carrier.Connect(m_client, m_pHub->m_clients.Listen(*m_pHub));
        ASSERT_TRUE(m_rig.RunUntil([&] { return m_client.m_iConnects == 1; }));

        m_gamebase.atClient.Connect(m_carrier, m_gamebase.Address());
        m_region.atClient.Connect(m_carrier, m_region.Address());
        m_community.atClient.Connect(m_carrier, m_community.Address());
        ASSERT_TRUE(m_rig.RunUntil([&] { return m_client.m_iConnects == 3; }));
        // One that starts after it was asked for is announced.
        m_community.Start(*m_pHub);
        ASSERT_TRUE(m_rig.RunUntil([&] { return m_client.m_iConnects == 4; }));
    }
    bool Reaches(GDsStub* from, Recorder& to) {
        to.m_notes.clear();
        return from && from->Send(NoteMsg(6)) && m_rig.RunUntil([&] { return to.m_notes == std::vector{6}; });
    }

    test::NetRig m_rig;
    Recorder m_client{&m_rig};
    std::unique_ptr<Hub> m_pHub = std::make_unique<Hub>(&m_rig);
    test::StdConnection<Std<kClient>, Std<kHub>> m_carrier{0};
    BackEnd<231, kGamebase> m_gamebase{&m_rig};
    BackEnd<240, kRegion> m_region{&m_rig};
    BackEnd<235, kCommunity> m_community{&m_rig};
};

constexpr int kType = 7;

class Router : public testing::Test {
protected:
    void SetUp() override { m_app.RegisterStubManager(&m_acceptor); }
    void Link(GDsStub* sender, Identity first, Identity second, GDsLinkOperation operation = GDsLinkOperation::Add) {
        GDsMsgRouteLink link;
        link.m_first = first;
        link.m_second = second;
        link.m_eOperation = operation;
        link.m_bUseInner = false;
        m_app.HandleMsg(link, sender);
    }
    void Deliver(MemoryStub* sender, auto msg) { m_app.HandleMsg(msg, sender); }

    Recorder m_app;
    GDsRouterSystem& m_router = m_app.m_router;
    test::MemoryAcceptor<kType> m_acceptor;
};

}  // namespace

TEST_F(VirtualStubs, CarryMessagesBothWaysAndCloseOnRequest) {
    GDsStub* const near = m_client.m_stubs[kGamebase];
    GDsStub* const far = m_gamebase.app.m_stubs[kVirClient];
    // The connector's first stub, and the acceptor's first after its listener.
    EXPECT_EQ(near->StubInnerID(), GUtIntTypeIntID(1 * 65536 + 2, 0));
    EXPECT_EQ(far->StubInnerID(), near->StubInnerID());
    EXPECT_TRUE(Reaches(near, m_gamebase.app));
    EXPECT_TRUE(Reaches(far, m_client));

    NoteMsg shared(8);
    near->Send(shared);
    m_carrier.GetStub()->Send(shared);
    near->Disconnect();
    ASSERT_TRUE(m_rig.RunUntil([&] { return m_gamebase.app.m_reasons.contains(kVirClient); }));
    EXPECT_EQ(m_gamebase.app.m_reasons[kVirClient], Reason::RemoteRequest);
    EXPECT_EQ(m_gamebase.app.m_notes, (std::vector{6, 8}));
    EXPECT_EQ(m_pHub->m_notes, std::vector{8});

    m_gamebase.atClient.Go(m_carrier);
    ASSERT_TRUE(m_rig.RunUntil([&] { return m_client.m_iConnects == 5; }));
    EXPECT_TRUE(Reaches(m_client.m_stubs[kGamebase], m_gamebase.app));
}

TEST_F(VirtualStubs, StoppingTheGamebaseEndsItsStubAlone) {
    m_gamebase.app.m_stubs[kVirClient]->Send(NoteMsg(9));
    m_gamebase.link.reset();
    ASSERT_TRUE(m_rig.RunUntil([&] { return !m_client.m_reasons.empty(); }));
    EXPECT_EQ(m_client.m_notesAtDisconnect, std::vector{9});
    EXPECT_TRUE(Reaches(m_client.m_stubs[kRegion], m_region.app));
    EXPECT_EQ(m_client.m_reasons, (std::map<int, Reason>{{kGamebase, Reason::CannotRoute}}));
}

TEST_F(VirtualStubs, StoppingTheHubEndsAllThree) {
    m_pHub.reset();
    ASSERT_TRUE(m_rig.RunUntil([&] { return m_client.m_reasons.size() == 4; }));
    for (const int type : {kGamebase, kRegion, kCommunity}) EXPECT_EQ(m_client.m_reasons[type], Reason::StubLost);
}

TEST_F(VirtualStubs, ALostClientEndsItsStubsBehindTheHub) {
    m_carrier.GetStub()->Disconnect();
    ASSERT_TRUE(m_rig.RunUntil([&] { return m_region.app.m_reasons.contains(kVirClient); }));
    EXPECT_EQ(m_region.app.m_reasons[kVirClient], Reason::CannotRoute);
}

TEST_F(VirtualStubs, SurviveAMoveToAnotherApplication) {
    Recorder next(&m_rig);
    m_carrier.MoveTo(next);
    m_gamebase.atClient.MoveTo(next);
    GDsVirStub* stub = GDsVirStub::From(m_gamebase.atClient.GetStub());
    stub->RequestRoute();
    ASSERT_TRUE(m_rig.RunUntil([&] { return next.m_router.GetNextHopStub(stub->GetRouteIdentity()); }));
    EXPECT_TRUE(Reaches(m_gamebase.app.m_stubs[kVirClient], next));

    m_gamebase.link.reset();
    ASSERT_TRUE(m_rig.RunUntil([&] { return next.m_reasons.contains(kGamebase); }));
    EXPECT_EQ(next.m_reasons[kGamebase], Reason::CannotRoute);
}

TEST_F(Router, ALeafAsksOnceLearnsAndAnswersNothing) {
    MemoryStub* server = m_acceptor.AcceptPeer(1);
    m_router.RequestRoute({kType, 1}, &m_acceptor);
    EXPECT_EQ(m_router.GetNextHopStub({kType, 1}), server);
    m_router.RequestRoute({231, 4}, &m_acceptor);
    m_router.RequestRoute({231, 4}, &m_acceptor);
    EXPECT_EQ(server->CountSent<GDsMsgRouteQuest>(), 1);
    EXPECT_FALSE(m_router.GetNextHopStub({231, 4}));

    server->m_sent.clear();
    Deliver(server, GDsMsgRouteQuery());
    Link(server, {231, 4}, {});
    EXPECT_EQ(m_router.FindNextHop({231, 4, 0}), server);
    NoteMsg note;
    note.SetAddress({231, 4, 0});
    EXPECT_FALSE(m_router.RouteMsg(note));
    EXPECT_TRUE(server->m_sent.empty());
    EXPECT_EQ(m_router.Dump(false, false), "7.1\t(7;1):0)\t231.4\t0\t\r\n231.4\t(7;1):1)\t7.1\t1\t\r\n");

    Link(server, {231, 4}, {}, GDsLinkOperation::Remove);
    EXPECT_EQ(m_router.Dump(false, false), "");
}

TEST_F(Router, TakesTheShortestPathAndFallsBack) {
    m_router.SetRouting(true);
    MemoryStub* first = m_acceptor.AcceptPeer(1);
    MemoryStub* second = m_acceptor.AcceptPeer(2);
    Deliver(second, GDsMsgRouteResponse());
    const Identity near(50, 1), far(50, 2);
    Link(first, near, {});
    Link(first, far, near);
    Link(second, near, {});
    EXPECT_EQ(m_router.GetNextHopStub(far), first);
    Link(second, far, {});
    EXPECT_EQ(m_router.GetNextHopStub(far), second);
    Link(second, far, {});
    EXPECT_EQ(second->CountSent<GDsMsgRouteLink>(), 4);

    // It was never a peer, and is purged all the same.
    first->Disconnect();
    EXPECT_FALSE(m_router.IsNextHopOfAnyNode(first));
    EXPECT_EQ(m_router.GetNextHopStub(near), second);
    Deliver(first, GDsMsgRouteResponse());
    EXPECT_EQ(m_router.GetPeers().size(), 1u);
}

TEST_F(Router, AsksAgainWhenTheAnswerWasLostWithItsStub) {
    MemoryStub* lost = m_acceptor.AcceptPeer(1);
    m_router.RequestRoute({231, 4}, &m_acceptor);
    lost->Disconnect();

    MemoryStub* next = m_acceptor.AcceptPeer(1);
    m_router.RequestRoute({231, 4}, &m_acceptor);
    EXPECT_EQ(next->CountSent<GDsMsgRouteQuest>(), 1);
}

TEST_F(Router, NeverForwardsToAVirtualStub) {
    Vir<kVirClient> channel;
    m_router.RequestRoute({231, 4}, nullptr, &channel);
    EXPECT_FALSE(m_router.FindNextHop({231, 4, 0}));
}

TEST_F(Router, SurvivesPeersThatDieUnderABroadcast) {
    m_router.SetRouting(true);
    std::vector<MemoryStub*> peers;
    for (int id = 1; id <= 4; ++id) {
        peers.push_back(m_acceptor.AcceptPeer(id));
        Deliver(peers.back(), GDsMsgRouteResponse());
        Link(peers.back(), {50, 1}, {});
    }
    for (MemoryStub* peer : peers) peer->m_bLinkUp = false;
    peers[0]->Disconnect();
    EXPECT_TRUE(m_router.GetPeers().empty());
    EXPECT_FALSE(m_router.GetNextHopStub({50, 1}));
}
