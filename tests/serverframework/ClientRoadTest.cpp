// The framework's client against the development servers, over real sockets.
#include <gmock/gmock.h>

#include "devserver/DevServer.h"
#include "devserver/services/FriendService.h"
#include "tests/serverframework/RoadWalker.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RawPeer.h"

using namespace X7;
using namespace X7::Login;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::Pair;

namespace {

struct ClientRoad : testing::Test, test::RoadWalker {
    platform::ManualClock clock;
    test::LogCapture log;
    devserver::DevServer server;

    ClientRoad() : RoadWalker(server) {}

    void SetUp() override {
        debug_out.SetConsoleEcho(false);
        ASSERT_TRUE(server.Start());
    }

    bool Await(const std::function<bool()>& condition) override { return RunUntil(condition); }

    template <class Condition>
    bool RunUntil(Condition condition) {
        return test::RepeatUntil([&] {
            clock.Advance(5ms);
            server.Process(false);
            return static_cast<bool>(condition());
        });
    }

    static NetEntity& View(const Client& client, int32_t playerID) {
        return static_cast<NetEntity&>(*client->GetEntitySystem()->FindEntity(playerID));
    }
};

}  // namespace

TEST_F(ClientRoad, LeadsFromLoginToARegionOverOneServerManagerConnection) {
    Client client = LogIn("tezro");
    const GUtWeak<GDsStub> serverManager = client->GetServerManagerStub();
    EnterRegion(client, 2);
    EXPECT_TRUE(log.Contains("************All Ready Start to Play*************"));
    EXPECT_FALSE(log.Contains("Assertion")) << log.Text();
    EXPECT_EQ(client->GetServerManagerStub(), serverManager);
    EXPECT_EQ(client->GetAccountID(), 101);
    EXPECT_EQ(client->GetRegionID(), 2);

    ESvTimeManager time;
    client->SetTimeManager(&time);
    client->SendEcho(client->GetGamebaseStub(), ESvMsgEcho::kRoundTrip);
    EXPECT_TRUE(RunUntil([&] { return time.GetLatency() > 0; }));

    ESvMsgIdentityInfo again(9, 1, 0);
    client->HandleMsg(again, serverManager);
    EXPECT_EQ(serverManager->StubState(), GDsBase::GDS_SERVICE_RUNNING) << "a repeated identity is no duplicate";
}

TEST_F(ClientRoad, TwoClientsSeeEachOtherButNotEachOthersMoney) {
    Client tezro = LogIn("tezro"), bob = LogIn("bob");
    EnterRegion(tezro, 1);
    EnterRegion(bob, 1);
    ASSERT_TRUE(RunUntil([&] { return tezro->m_connected.size() == 2 && bob->m_connected.size() == 2; }));
    EXPECT_EQ(View(tezro, 1002).GetPlayerName(), "Bob");

    devserver::Account& account = *server.GetAccounts().FindByAccount("bob");
    account.m_iMoney = 777;
    account.m_iHP = 42;
    ASSERT_TRUE(RunUntil([&] { return View(tezro, 1002).GetHP() == 42 && View(bob, 1002).GetHP() == 42; }));
    EXPECT_EQ(View(bob, 1002).GetMoney(), 777);
    EXPECT_EQ(View(tezro, 1002).GetMoney(), 0);

    bob.reset();
    ASSERT_TRUE(RunUntil([&] { return !tezro->m_removed.empty(); }));
    EXPECT_EQ(tezro->GetEntitySystem()->GetEntityCount(), 1);
}

TEST_F(ClientRoad, EveryEntityOfACrowdedRegionConnects) {
    devserver::Region& region = *server.FindRegion(1);
    for (int i = 0; i < 130; ++i) region.AddPlayer(server.GetAccounts().Add(GUtString(i), GUtString(i)));
    // Players come and go while the map is on its way.
    int changes = 0;
    region.SetTap([&](GDsMsg& msg) {
        if (msg.GetType() != GScBase::SYSTEM_ID || changes++ > 0) return;
        region.After(0.25f, [&] {
            for (int32_t playerID : {1010, 1130}) region.RemovePlayer(playerID);
            region.AddPlayer(*server.GetAccounts().FindByAccount("gm"));
        });
    });
    Client client = LogIn("tezro");
    EnterRegion(client, 1);
    const auto mirrored = [&] {
        return std::ranges::all_of(server.GetAccounts(), [&](const devserver::Account& account) {
            const ESvGameObjEntity* proxy = client->GetEntitySystem()->FindEntity(account.m_iPlayerID);
            if (!region.FindEntity(account.m_iPlayerID)) return !proxy;
            return proxy && proxy->GetAccountID() == account.m_iAccountID;
        });
    };
    EXPECT_TRUE(RunUntil([&] { return !region.FindEntity(1010) && mirrored(); }));
    EXPECT_EQ(client->GetEntitySystem()->GetEntityCount(), 130);
}

TEST_F(ClientRoad, LosingTheGamebaseLeavesTheRegionUp) {
    Client client = LogIn("tezro");
    EnterRegion(client, 1);
    server.GetGamebase().Stop();
    ASSERT_TRUE(RunUntil([&] { return !client->m_lost.empty(); }));
    EXPECT_THAT(client->m_lost, ElementsAre(Pair(ESV_STUB_VIR_GAMEBASE, GDsDisconnectReason::CannotRoute)));
    EXPECT_TRUE(client->GetRegionStub()->IsRoutable());
}

TEST_F(ClientRoad, LosingTheServerManagerEndsAllThreeVirtualStubs) {
    Client client = LogIn("tezro");
    EnterRegion(client, 1);
    server.GetServerManager().DropClients();
    ASSERT_TRUE(RunUntil([&] { return client->m_lost.size() == 4; }));
    for (int type : {ESV_STUB_VIR_GAMEBASE, ESV_STUB_VIR_REGION, ESV_STUB_VIR_COMMUNITY}) {
        EXPECT_EQ(client->m_lost[type], GDsDisconnectReason::StubLost) << type;
    }
}

TEST_F(ClientRoad, TwoClientsBecomeFriendsAndSeeEachOtherGo) {
    using namespace X7::relation;
    std::vector<std::string> news;
    const auto join = [&](const char* account) {
        Client client = LogIn(account);
        client->GetMsgFactory()->Register<SFriendMsgAddResult>();
        client->Receive<SFriendMsgAddConfirm>(
            [&](const SFriendMsgAddConfirm& msg) { news.push_back(std::string(msg.m_strName) + " added"); });
        client->Receive<SFriendMsgFriendUpdate>([&](const SFriendMsgFriendUpdate& msg) {
            news.push_back(std::string(msg.m_strName) + (msg.m_details.m_bOnline ? " online" : " offline"));
        });
        return client;
    };
    Client alice = join("alice"), bob = join("bob");
    bob->Receive<SFriendMsgAsk>([&](const SFriendMsgAsk& ask) {
        SFriendMsgAskConfirm answer;
        answer.m_bAccept = true;
        answer.m_iAskerKey = RelationKeyOf(ask.m_iAskerID);
        bob->SendToGamebase(answer);
    });

    SFriendMsgAdd request;
    request.m_iPlayerID = bob->GetClientID();
    request.m_eType = RelationType::Friend;
    alice->SendToGamebase(request);
    ASSERT_TRUE(RunUntil([&] { return news.size() == 4; }));
    EXPECT_THAT(news, testing::UnorderedElementsAre("Bob added", "Bob online", "Alice added", "Alice online"));

    bob.reset();
    EXPECT_TRUE(RunUntil([&] { return news.back() == "Bob offline"; }));
}
