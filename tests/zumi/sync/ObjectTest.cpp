#include <deque>

#include <gtest/gtest.h>

#include "tests/support/LogCapture.h"
#include "tests/zumi/sync/SyncPeer.h"
#include "zumi/sync/GScMessages.h"
#include "zumi/sync/GScSyncStub.h"

namespace {

using namespace test;
using Field = std::pair<uint32_t, int>;

template <class Msg>
Msg& Filled(Msg&& msg, std::initializer_list<Field> fields) {
    for (const auto& [value, bits] : fields) msg.GetWriteStream()->WriteInt(value, bits);
    return msg;
}

class SyncObject : public testing::Test, public SyncTrio {
protected:
    SampleObject m_owner{m_server.m_sync};
    SampleObject m_proxy{m_first.m_sync};
    MemoryStub& m_down = m_server.StubTo(m_first);
    MemoryStub& m_up = m_first.StubTo(m_server);
    LogCapture m_log;

    void ConnectProxy(int downloadLevel = 100, int uploadLevel = 5) {
        m_proxy.SetSyncLevel(downloadLevel, uploadLevel);
        ASSERT_TRUE(m_proxy.Connect(m_server.Identity()));
        Exchange();
        ASSERT_EQ(std::exchange(m_proxy.m_events, {}), Events{"connected"});
    }
};

TEST_F(SyncObject, PlainMessagesHaveTheirLayout) {
    m_up.Send(GScMsgConnect(kObjectID, 100, 5, 0xFFFF));
    m_up.Send(GScMsgDisconnect(kObjectID, 2, 0x1234));
    m_up.Send(GScMsgSyncLevelChanged(kObjectID, 10, 1));
    m_up.Send(GScMsgSwitchSyncRoleFromOwner(kObjectID, 100, 0));
    m_up.Send(GScMsgSwitchSyncRoleFromProxy(kObjectID, 100, 0));
    m_up.Send(GScMsgSwitchSyncRoleFailRslt(kObjectID, 6));
    m_up.Send(GScMapMsgConnect(kMapID, 0x0102));
    m_up.Send(GScMapMsgConnected(kMapID));
    m_up.Send(GScMapMsgDisconnect(kMapID, 7));
    // The key is 118 * 512 = 0xEC00, plus the ID.
    const std::vector<Bytes> expected = {
        {1, 0xEC, 0x10, 0, 0, 3, 0xE4, 0xC2, 0xFF, 0x3F},
        {2, 0xEC, 0x10, 0, 0, 3, 0x42, 0x23, 0x01},
        {6, 0xEC, 0x10, 0, 0, 3, 0x8A, 0, 0, 0},
        {7, 0xEC, 0x10, 0, 0, 3, 0x64, 0, 0, 0},
        {8, 0xEC, 0x10, 0, 0, 3, 0x64, 0, 0, 0},
        {9, 0xEC, 0x10, 0, 0, 3, 0x06},
        {101, 0xEC, 1, 0, 0, 4, 0x02, 0x01},
        {102, 0xEC, 1, 0, 0, 4},
        {103, 0xEC, 1, 0, 0, 4, 7, 0},
    };
    EXPECT_EQ(m_up.m_sent, expected);
}

TEST_F(SyncObject, UpdatesHaveTheirLayout) {
    m_owner.m_health = 77;
    m_owner.m_stance = 9;
    m_proxy.SetSyncLevel(10, 0);
    m_proxy.Connect(m_server.Identity());
    Exchange(1);
    m_server.Pass();
    // 72 bits: one block of 66; full, 2 values, 77 and 9, active.
    EXPECT_EQ(m_down.m_sent, (std::vector<Bytes>{{3, 0xEC, 72, 0, 0, 0x81, 0x10, 0, 0x10, 0, 0, 3, 0xD5, 0xCC}}));
    Exchange(2);

    m_owner.m_health = 3;
    m_owner.m_name = "above the level";
    m_server.Pass();
    // 69 bits: one block of 63; 1 entry, index 0, value 3.
    ASSERT_EQ(m_down.m_sent.size(), 1u);
    m_down.m_sent[0].back() &= 0x1F;
    EXPECT_EQ(m_down.m_sent[0], (Bytes{4, 0xEC, 69, 0, 0, 0xC1, 0x0F, 0, 0x10, 0, 0, 3, 0xC1, 0x00}));
    Deliver();

    m_first.Pass();
    // The answer is an empty block of 53 bits, and ends the exchange.
    ASSERT_EQ(m_up.m_sent.size(), 1u);
    m_up.m_sent[0].back() &= 0x07;
    EXPECT_EQ(m_up.m_sent[0], (Bytes{4, 0xEC, 59, 0, 0, 0x41, 0x0D, 0, 0x10, 0, 0, 3, 0x00}));
    Deliver();
    m_server.Pass();
    EXPECT_TRUE(m_down.m_sent.empty());
}

TEST_F(SyncObject, HooksRunPerElementThenPerGroupAndFollowTheActiveFlag) {
    ConnectProxy();
    m_owner.m_money = 5;
    m_owner.m_speed = 2;
    m_owner.m_name = "Ann";
    m_owner.m_health = 1;
    Exchange();
    EXPECT_EQ(std::exchange(m_proxy.m_events, {}), (Events{"element 0", "element 2", "group 7"}));
    EXPECT_FALSE(m_proxy.m_health.IsChanged());

    m_owner.m_bActiveForPeers = false;
    m_owner.m_health = 2;
    m_down.m_iSendsLeft = 0;
    Exchange();
    m_down.m_iSendsLeft = -1;
    Exchange();
    EXPECT_EQ(std::exchange(m_proxy.m_events, {}), Events{"active 0"});
    EXPECT_EQ(m_proxy.m_health.GetValue(), 1);

    m_owner.m_bActiveForPeers = true;
    Exchange();
    EXPECT_EQ(m_proxy.m_events.back(), "active 1");
    EXPECT_EQ(m_proxy.m_health.GetValue(), 2);
}

TEST_F(SyncObject, RaisingTheDownloadLevelBringsTheOtherElements) {
    m_owner.m_name = "Ann";
    ConnectProxy(10, 4);
    EXPECT_EQ(m_proxy.m_name.GetValue(), "");
    EXPECT_FALSE(m_proxy.m_stance.CanModify());
    m_proxy.SetSyncLevel(50, 5);
    Exchange();
    EXPECT_EQ(m_proxy.m_name.GetValue(), "Ann");
    EXPECT_TRUE(m_proxy.m_stance.CanModify());
}

TEST_F(SyncObject, AFailedBlockLosesNoChange) {
    ConnectProxy();
    m_owner.m_health = 9;
    m_owner.m_speed = -1;
    Exchange();
    EXPECT_TRUE(m_proxy.m_events.empty());
    m_owner.m_speed = 1;
    Exchange();
    EXPECT_EQ(m_proxy.m_health.GetValue(), 9);
}

TEST_F(SyncObject, ALostLinkDoesNotPullTheSyncStubFromUnderItsSend) {
    ConnectProxy();
    m_owner.m_health = 9;
    m_down.m_bLinkUp = false;
    m_server.Pass();
    EXPECT_TRUE(m_server.m_sync.FindSyncStub(m_first.Identity())->IsSendFailed());
}

TEST_F(SyncObject, SixtyObjectsFillAMessageAndAFailedSendRollsTheLoopBack) {
    std::deque<SampleObject> owners, proxies;
    for (int id = 1; id <= 61; ++id) {
        owners.emplace_back(m_server.m_sync, id).m_health = id;
        proxies.emplace_back(m_first.m_sync, id).Connect(m_server.Identity());
    }
    Exchange(1);
    m_down.m_iSendsLeft = 1;
    m_server.Pass();
    m_down.m_sent.clear();
    m_down.m_iSendsLeft = -1;
    m_server.Pass();
    ASSERT_EQ(m_down.m_sent.size(), 2u);
    EXPECT_EQ(m_down.m_sent[0][5] & 63, 60);
    EXPECT_EQ(m_down.m_sent[1][5] & 63, 1);
    Deliver();
    for (const SampleObject& proxy : proxies) EXPECT_EQ(proxy.m_health.GetValue(), proxy.GetSyncID());
}

// Texts of the longest length a stream carries, some 8200 bits each.
struct Bulky : GScSyncObj {
    std::deque<GScString> m_texts;

    Bulky(GScSyncSystem& system, int32_t syncTypeID, int texts) : GScSyncObj(&system), m_texts(texts) {
        for (GScString& text : m_texts) InsertSyncElement(text);
        SetSyncTypeID(syncTypeID);
    }
    void Fill(char letter) {
        for (GScString& text : m_texts) text = GUtString(std::string(GUtMemoryStream::kMaxStringSize - 1, letter));
    }
};

TEST_F(SyncObject, ABlockThatDidNotFitGoesInTheNextMessageOfTheSamePass) {
    // 4 texts fill a quarter of a message. 13 pass the room check after them but do not fit; alone they do.
    Bulky quarter(m_server.m_sync, 1, 4), large(m_server.m_sync, 2, 13);
    Bulky quarterCopy(m_first.m_sync, 1, 4), largeCopy(m_first.m_sync, 2, 13);
    std::deque<SampleObject> owners, proxies;
    for (int id = 3; id <= 62; ++id) {
        owners.emplace_back(m_server.m_sync, id);
        proxies.emplace_back(m_first.m_sync, id);
    }
    for (GScSyncObj* proxy : std::initializer_list<GScSyncObj*>{&quarterCopy, &largeCopy})
        proxy->Connect(m_server.Identity());
    for (SampleObject& proxy : proxies) proxy.Connect(m_server.Identity());
    Exchange();

    quarter.Fill('q');
    large.Fill('l');
    for (SampleObject& owner : owners) owner.m_health = owner.GetSyncID();
    m_down.m_sent.clear();
    m_server.Pass();
    // The first message takes the quarter and 59 others; the next starts again at the first view.
    ASSERT_EQ(m_down.m_sent.size(), 2u);
    EXPECT_EQ(m_down.m_sent[0][5] & 63, 60);
    EXPECT_EQ(m_down.m_sent[1][5] & 63, 2);
    Deliver();
    EXPECT_EQ(largeCopy.m_texts.back().GetValue(), large.m_texts.back().GetValue());
    EXPECT_EQ(quarterCopy.m_texts.front().GetValue(), quarter.m_texts.front().GetValue());
    for (const SampleObject& proxy : proxies) EXPECT_EQ(proxy.m_health.GetValue(), proxy.GetSyncID());
}

TEST_F(SyncObject, AnOversizedObjectIsPassedOver) {
    std::deque<GScLongLong> elements(1600);
    GScSyncObj huge(&m_server.m_sync);
    for (GScLongLong& element : elements) huge.InsertSyncElement(element);
    huge.SetSyncTypeID(1);
    m_up.Send(GScMsgConnect(1, 100, 0));
    ConnectProxy();
    m_owner.m_health = 4;
    Exchange();
    EXPECT_EQ(m_proxy.m_health.GetValue(), 4);
    EXPECT_TRUE(m_log.Contains("SyncObj 1 is too large"));
}

TEST_F(SyncObject, CongestionHoldsChangesBackForSeventeenPasses) {
    ConnectProxy();
    m_down.m_bCongested = true;
    m_owner.m_health = 4;
    Exchange(17);
    EXPECT_EQ(m_proxy.m_health.GetValue(), 0);
    Exchange(1);
    EXPECT_EQ(m_proxy.m_health.GetValue(), 4);
    EXPECT_TRUE(m_log.Contains("Send buffer full more than 17 times when update changed !(stubID:2)"));
}

TEST_F(SyncObject, BadBlocksArePassedOverByTheirLength) {
    ConnectProxy();
    m_down.Send(
        Filled(GScMsgUpdateChanged(),
               {
                   {5, 6},          {55, 18},        {0x777, 32}, {0, 5},                    // unknown object
                   {83, 18},        {kObjectID, 32}, {1, 3},      {0, 3}, {42, 7}, {0, 20},  // too long
                   {57, 18},        {kObjectID, 32}, {1, 3},      {4, 3}, {1, 1},  // too short for its 64-bit value
                   {60, 18},        {kObjectID, 32}, {1, 3},      {1, 3}, {6, 4},  {900, 18},
                   {kObjectID, 32}, {1, 3},          {0, 3},      {1, 7},  // runs past the data
               }));
    Deliver();
    EXPECT_EQ(m_proxy.m_health.GetValue(), 42);
    EXPECT_EQ(m_proxy.m_money.GetValue(), 0);
    EXPECT_EQ(m_proxy.m_stance.GetValue(), 6);
}

TEST_F(SyncObject, NobodyChangesWhatItHasNoRightTo) {
    ConnectProxy();
    // A proxy: a positive level, the active flag, and a hand-over that it cannot make.
    m_up.Send(Filled(GScMsgUpdateChanged(),
                     {{1, 6}, {74, 18}, {kObjectID, 32}, {3, 3}, {0, 3}, {42, 7}, {5, 3}, {0, 1}, {1, 3}, {6, 4}}));
    m_up.Send(Filled(GScMsgUpdateOneSyncObj(), {{kObjectID, 32}, {1, 3}, {0, 3}, {42, 7}}));
    m_first.DeliverTo(m_server);
    EXPECT_EQ(m_owner.m_health.GetValue(), 0);
    EXPECT_EQ(m_owner.m_events, Events{"element 1"});
    m_down.m_sent.clear();

    MemoryStub& stranger = m_second.StubTo(m_first);
    stranger.Send(GScMsgConnect(kObjectID, 100, 0));
    stranger.Send(Filled(GScMsgUpdateOneSyncObj(), {{kObjectID, 32}, {1, 3}, {0, 3}, {42, 7}}));
    stranger.Send(GScMsgSwitchSyncRoleFromOwner(kObjectID));
    stranger.Send(GScMsgSwitchSyncRoleFailRslt(kObjectID, 4));
    stranger.Send(GScMsgDisconnect(kObjectID, 0, 77));
    Exchange();
    // The stranger was a further stub of the proxy for a while: its going is told, and changes nothing else.
    EXPECT_EQ(m_proxy.m_events, Events{"disconnected 0"});
    EXPECT_EQ(m_proxy.m_health.GetValue(), 0);
    EXPECT_EQ(m_proxy.ConnectionState(), GScSyncBase::CON_STATE_CONNECTED);
    EXPECT_NE(m_proxy.GetVersion(), 77);
    EXPECT_EQ(m_first.m_sync.CountConnectedStubs(m_proxy), 1);
}

TEST_F(SyncObject, OwnershipMovesThereAndBack) {
    EXPECT_FALSE(m_proxy.SwitchSyncRoleToOwner());
    ConnectProxy();
    for (int turn = 1; turn <= 4; ++turn) {
        SampleObject& giver = turn % 2 ? m_owner : m_proxy;
        SampleObject& taker = turn % 2 ? m_proxy : m_owner;
        ASSERT_TRUE(taker.SwitchSyncRoleToOwner());
        EXPECT_FALSE(taker.SwitchSyncRoleToOwner());
        giver.m_bActiveForPeers = false;
        giver.m_money = turn;
        Exchange();
        EXPECT_TRUE(taker.IsOwner());
        EXPECT_FALSE(giver.IsOwner());
        EXPECT_EQ(taker.m_money.GetValue(), turn);
        giver.m_bActiveForPeers = true;
        taker.m_health = turn;
        Exchange();
        EXPECT_EQ(giver.m_health.GetValue(), turn);
    }

    m_down.Send(GScMsgSwitchSyncRoleFromOwner(kObjectID));
    Exchange();
    EXPECT_TRUE(m_proxy.IsOwner());
}

TEST_F(SyncObject, AnOwnerThatCannotHandOverStaysTheOwner) {
    ConnectProxy();
    m_owner.m_speed = -1;
    m_proxy.SwitchSyncRoleToOwner();
    Exchange();
    EXPECT_TRUE(m_owner.IsOwner());
    EXPECT_EQ(m_proxy.m_events, Events{"switch failed 0"});
    EXPECT_TRUE(m_proxy.SwitchSyncRoleToOwner());
}

TEST_F(SyncObject, EveryWayOfDisconnectingLeavesAnOwnerOfItsOwnCopy) {
    const std::pair<std::function<void()>, const char*> ways[] = {
        {[&] { m_proxy.DisconnectAll(); }, "disconnected 4"},
        {[&] { m_owner.DisconnectStubID(m_first.Identity()); }, "disconnected 0"},
        {[&] { m_owner.DisconnectAll(); }, "disconnected 0"},
        {[&] { m_up.Disconnect(), m_down.Disconnect(); }, "disconnected 3"},
    };
    for (const auto& [disconnect, event] : ways) {
        ConnectProxy();
        EXPECT_FALSE(m_proxy.Connect(m_server.Identity()));
        m_owner.DisconnectStubID({kPeerStubType, 99});
        EXPECT_TRUE(m_owner.IsConnected(m_first.Identity()));
        disconnect();
        Exchange();
        EXPECT_EQ(std::exchange(m_proxy.m_events, {}), Events{event});
        EXPECT_TRUE(m_proxy.IsOwner());
        EXPECT_TRUE(m_first.m_sync.GetSyncStubs().IsEmpty());
        EXPECT_TRUE(m_server.m_sync.GetSyncStubs().IsEmpty());
    }
}

TEST_F(SyncObject, AProxyThatLosesAFurtherStubRunsItsHookAndStaysConnected) {
    ConnectProxy();
    SampleObject further(m_second.m_sync);
    further.Connect(m_first.Identity());
    Exchange();
    ASSERT_EQ(std::exchange(further.m_events, {}), Events{"connected"});

    further.DisconnectAll();
    Exchange();
    EXPECT_EQ(m_proxy.m_events, Events{"disconnected 0"});
    EXPECT_FALSE(m_proxy.IsOwner());
    EXPECT_EQ(m_proxy.ConnectionState(), GScSyncBase::CON_STATE_CONNECTED);
    EXPECT_EQ(m_first.m_sync.CountConnectedStubs(m_proxy), 1);
    m_owner.m_health = 8;
    Exchange();
    EXPECT_EQ(m_proxy.m_health.GetValue(), 8);
}

TEST_F(SyncObject, ConnectingRetriesIsRefusedOrGivesUp) {
    m_up.m_iSendsLeft = 0;
    m_proxy.Connect(m_server.Identity());
    m_first.m_sync.Update(0, 0.01f);
    m_up.m_iSendsLeft = -1;
    m_first.m_sync.Update(0, 1.5f);
    EXPECT_TRUE(m_up.m_sent.empty());
    m_first.m_sync.Update(0, 0.5f);
    m_first.m_sync.Update(0, 10);
    EXPECT_EQ(m_up.m_sent.size(), 1u);

    m_owner.ClearSyncTypeID();
    Deliver();
    EXPECT_TRUE(m_server.m_sync.GetSyncStubs().IsEmpty());

    m_proxy.Connect({kPeerStubType, 99});
    m_first.m_sync.Update(0, 21599);
    EXPECT_FALSE(m_proxy.IsOwner());
    m_first.m_sync.Update(0, 1);
    EXPECT_EQ(m_proxy.m_events, (Events{"disconnected 2", "disconnected 1"}));
    EXPECT_TRUE(m_proxy.IsOwner());
}

TEST_F(SyncObject, MayBeDeletedByItsOwnHookReplacedOrOutliveItsSystem) {
    struct Fleeting : SampleObject {
        using SampleObject::SampleObject;
        void OnElementChanged(int, GScElement&) override { delete this; }
    };
    const GUtWeak<Fleeting> fleeting = new Fleeting(m_second.m_sync);
    fleeting->Connect(m_server.Identity());
    Exchange();
    m_owner.m_health = 1;
    m_owner.m_name = "Ann";
    Exchange();
    EXPECT_FALSE(fleeting);

    auto system = std::make_unique<GScSyncSystem>(kSyncInterval);
    auto replaced = std::make_unique<SampleObject>(*system);
    SampleObject survivor(*system);
    replaced.reset();
    EXPECT_EQ(system->FindSyncObj(kObjectID), &survivor);
    system.reset();
    survivor.DisconnectAll();
    EXPECT_FALSE(survivor.Connect(m_server.Identity()));
}

TEST_F(SyncObject, HighTypesSortFirstAndPrintNegative) {
    SampleObject high(m_server.m_sync, 5);
    high.SetSyncTypeID(254, 7);
    m_up.Send(GScMsgConnect(high.SyncTypeID()));
    ConnectProxy();
    m_log.Clear();
    m_server.m_sync.DumpSubscribers();
    m_server.m_sync.DumpSyncStubs();
    EXPECT_EQ(m_log.Text(), "-2.7 Subscriber 9.2,\n3.16 Subscriber 9.2,\n9.2---2.7, 3.16, \n");
}

}  // namespace
