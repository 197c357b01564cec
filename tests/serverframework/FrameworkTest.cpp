#include <gmock/gmock.h>

#include "serverframework/ESvEnScoreMap.h"
#include "serverframework/ESvEnServerStatus.h"
#include "serverframework/ESvWrWorld.h"
#include "tests/serverframework/BareClient.h"
#include "tests/support/LogCapture.h"

using namespace std::chrono_literals;
using test::Bytes;
using testing::ElementsAre;

namespace {

Bytes Serialized(GDsMsg&& msg) {
    GUtMemoryStream stream(4096);
    EXPECT_TRUE(msg.Serialize(stream));
    return test::BytesOf(stream);
}

Bytes Echo(int32_t hops) {
    ESvMsgEcho echo;
    echo.m_iHops = hops;
    return Serialized(std::move(echo));
}

// A server that owns a map of entities, and a client that has been told of it.
struct Entities : testing::Test {
    test::SyncPeer server{1};
    test::FedClient client;
    ESvGameMapEntity map;

    Entities() {
        map.GScSyncBase::SetSyncSystem(&server.m_sync);
        map.SetSyncTypeID(250, 7);
    }

    void List(int32_t key, int32_t type = 249) { map.InsertContainer(key, std::make_unique<ESvGameMeContainer>(type)); }
    void Announce() { client.Feed(Bytes{0x02, 0xD0, 250, 7, 0, 0}); }
    void Exchange() {
        for (int round = 0; round < 4; ++round) {
            client.OnSyncPass(0, 1);
            for (const Bytes& bytes : std::exchange(client.Stub().m_sent, {})) server.ReceiveBytes(bytes, 2);
            server.Pass();
            for (const Bytes& bytes : std::exchange(server.StubTo(2).m_sent, {})) client.Feed(bytes);
        }
    }
};

}  // namespace

TEST(FrameworkMessages, HaveTheirWireForm) {
    // Each string: its size with the zero in 11 bits, a pad to the byte, then its bytes.
    EXPECT_EQ(Serialized(ESvMsgIdentityInfo(0x01020304, -2, 0x1ABCD)),
              (Bytes{0xD3, 0x01, 4, 3, 2, 1,   0xFE, 0xFF, 0xFF, 0xFF, 0xCD, 0xAB, 1, 0, 0, 4, 0, 'c',
                     'f',  'g',  0, 4, 0, 'b', 'c',  'c',  0,    1,    0,    0,    0, 0, 0, 0, 0}));

    ESvMsgDisconnectReq request;
    request.m_eReason = ESvDisconnectReason::DuplicateConnection;
    request.m_iID = 0x12345678;
    EXPECT_EQ(Serialized(std::move(request)), (Bytes{0xDA, 0x01, 0x88, 0x67, 0x45, 0x23, 0x01}));

    ESvMsgGameWorldTime time;
    time.m_llTime = 0x0000000100000002;
    EXPECT_EQ(Serialized(std::move(time)), (Bytes{0xE1, 0x01, 1, 0, 0, 0, 2, 0, 0, 0}));
    EXPECT_EQ(Serialized(ESvMsgQueryRemoteAddress()), (Bytes{0xE2, 0x01}));
}

TEST(FrameworkMessages, CarryAWholeObject) {
    test::FedClient client;
    ESvGameObjEntity source, target;
    source.SetAccountID(77);
    ESvScMsgCreateObject sent;
    sent.Package(source);
    const Bytes bytes = Serialized(std::move(sent));

    GUtMemoryStream stream{std::span(bytes)};
    bool error = false;
    const auto msg = GDsMsg::UnSerialize(stream, *client.GetMsgFactory(), error);
    const auto& received = dynamic_cast<ESvScMsgCreateObject&>(*msg);
    EXPECT_EQ(received.m_entity.m_iType, 249);
    ASSERT_TRUE(received.UnPackage(target));
    EXPECT_EQ(target.GetAccountID(), 77);
    EXPECT_EQ(Serialized(ESvScMsgRemoveObjectResult()), (Bytes{0x09, 0xD0, 1, 0, 0, 0}));
}

TEST(FrameworkMessages, AnIdentityWithAFalseLabelCountIsDropped) {
    Bytes bytes = Serialized(ESvMsgIdentityInfo());
    std::fill(bytes.end() - 4, bytes.end(), 0x7F);
    GUtMemoryStream stream{std::span(std::as_const(bytes))};
    ESvSystemMsgFactory factory;
    bool error = false;
    EXPECT_FALSE(GDsMsg::UnSerialize(stream, factory, error));
}

TEST(FrameworkApp, AnEchoReturnsOnlyWhileItHasHops) {
    test::FedClient client;
    for (int32_t hops : {0, -5, INT32_MIN, 1}) client.Feed(Echo(hops));
    EXPECT_TRUE(client.Stub().m_sent.empty());

    const platform::ManualClock clock;
    client.Feed(Echo(2));
    EXPECT_THAT(client.Stub().m_sent, ElementsAre(Echo(1)));
}

TEST(FrameworkApp, ReportsAnyReasonAndEndsTheTopLevelLoop) {
    const test::LogCapture log;
    GDsApp top;
    test::FedClient client;
    top.AttachChild(&client);
    client.Feed(Bytes{0xDA, 0x01, 0x1F, 0, 0, 0, 0});
    EXPECT_TRUE(log.Contains("disconnect ID:1 from (9:1), for: Undefined"));
    client.Feed(Bytes{0xE7, 0x01, 0});
    EXPECT_FALSE(top.IsQuit());
    client.Feed(Bytes{0xE7, 0x01, 1});
    EXPECT_TRUE(top.IsQuit());
}

TEST(FrameworkApp, NeedsBothHalvesOfTheLoginAddress) {
    const test::LogCapture log;
    test::BareClient client;
    client.GetConfiguration().RemoveLabel("MASTERLOGINSERVERCONNECTPORT");
    EXPECT_FALSE(client.Initialize());
    EXPECT_TRUE(log.Contains("Can't retrieve MasterLoginServerConnectPort flag !"));
}

TEST(FrameworkApp, TheNextStageStartsWithoutAnEventSink) {
    auto previous = std::make_unique<test::FedClient>();
    previous->SetClientID(5);
    test::FedClient next;
    next.EnterFrom(previous.get());
    previous.reset();
    EXPECT_EQ(next.GetEntitySystem()->GetEventSink(), nullptr);
    EXPECT_EQ(next.GetClientID(), 5);
    EXPECT_TRUE(next.GetMsgFactory()->HasEntry(ESvScMsgCreateMap::kKey));
}

TEST(FrameworkApp, ItsStatusCountsOnlyWhatItsOwnSyncSystemHolds) {
    test::FedClient client, other;
    const test::SampleObject own(*client.GetSyncSystem()), foreign(*other.GetSyncSystem());
    client.OnStatusTimer(0, 1, 3);
    EXPECT_EQ(client.GetProcessStatus().m_objectCount.GetValue(), 1);
}

TEST(ESvEnObjEntity, OneThatWasReplacedLeavesItsSuccessorRegistered) {
    ESvEnSyncSystem system(1);
    ESvGameObjEntity replaced, successor;
    for (ESvGameObjEntity* entity : {&replaced, &successor}) {
        entity->SetSyncSystem(&system);
        ASSERT_TRUE(entity->Register(7));
    }
    replaced.Unregister();
    EXPECT_EQ(system.GetRegistry<ESvEnObjEntity>(249).Find(7), &successor);
    EXPECT_EQ(system.FindSyncObj(successor.SyncTypeID()), &successor);
}

TEST_F(Entities, ConnectFiveAFrameUnlessTheyHaveGone) {
    for (int32_t key = 1; key <= 8; ++key) List(key);
    Announce();
    Exchange();
    client.RunOnce(1, 0);
    EXPECT_THAT(client.m_connecting, ElementsAre(1, 2, 3, 4, 5));

    map.EraseContainer(6);
    List(9);
    Exchange();
    client.RunOnce(1, 0);
    EXPECT_THAT(client.m_connecting, ElementsAre(1, 2, 3, 4, 5, 9, 7, 8));
    EXPECT_THAT(client.m_removed, ElementsAre(6));
}

TEST_F(Entities, AMapAnnouncedAgainDropsWhatItNoLongerLists) {
    List(1);
    List(2);
    Announce();
    Exchange();
    Announce();
    map.EraseContainer(1);
    Exchange();
    EXPECT_THAT(client.m_removed, ElementsAre(1));
    EXPECT_EQ(client.GetEntitySystem()->GetEntityCount(), 1);
}

TEST_F(Entities, ThatCannotBeMadeAreSkipped) {
    const test::LogCapture log;
    List(1, 0);
    List(2, 70000);
    List(3);
    Announce();
    Exchange();
    // Another map of the same type replaces the one whose entities are still waiting.
    client.Feed(Bytes{0x02, 0xD0, 250, 8, 0, 0});
    client.RunOnce(1, 0);
    EXPECT_TRUE(log.Contains("GameEntity not Crated type 70000"));
    EXPECT_EQ(client.GetEntitySystem()->GetEntityCount(), 1);
    EXPECT_THAT(client.m_connecting, ElementsAre());
}

TEST(ESvTimeManager, RunsOnFromTheServersTimeAndHalfTheLatency) {
    platform::ManualClock clock;
    ESvTimeManager time;
    time.SetLatency(0.25f);
    time.SetWorldTime(1000000);
    for (auto frame : {500000us, 90us, 90us}) {
        clock.Advance(frame);
        time.Advance();
    }
    EXPECT_EQ(time.GetWorldTime(), 1000000 + 1250 + 5000);
}

TEST(ESvEnServerStatus, DerivesRankingLoadingAndAverages) {
    ESvEnSyncSystem system(1);
    ESvEnServerStatus status;
    EXPECT_EQ(status.GetElementCount(), 36);
    status.m_cpuMhz[0] = status.m_cpuMhz[1] = 3000;
    status.m_memoryMB = 4096;
    status.UpdateRanking();
    EXPECT_EQ(status.m_ranking.GetValue(), 69);

    status.m_memoryUsage = 40;
    status.m_connectionsNow = 100;
    status.m_maxConnections = 200;
    for (float usage : {90.0f, 30.0f, 70.0f, 50.0f}) {
        status.m_allCpuUsage = usage;
        status.UpdateLoading(10);
    }
    EXPECT_EQ(status.m_loading.GetValue(), 44);
    status.SetSyncSystem(&system);
    ASSERT_TRUE(status.Register(3));
    EXPECT_EQ(status.GetReportTable(),
              "                  ID   Loading    Connections\n                   0     44.05              0");

    status.UpdateLoad(31);
    EXPECT_EQ(status.m_allCpuUsage.GetValue(), 0) << "no processor is known yet";
    EXPECT_EQ(status.m_averageLoading.GetValue(), 0);
}

TEST(ESvWrDiscreteRegion, KeepsItsDefaultsForAShortRow) {
    const GUtString cells[] = {"7", "2.5", "0", "40", "x"};
    ESvWrDiscreteRegion region;
    region.ReadRow(std::span(cells).first(4), 1);
    EXPECT_EQ(region.GetFactor(), 1);
    region.ReadRow(cells, 1);
    EXPECT_EQ(region.GetMaxVisitors(), 40);
    EXPECT_FALSE(region.IsFlagged());
    EXPECT_EQ(ESvEnScoreMap::MakeID(245, 1), 16056321);
}
