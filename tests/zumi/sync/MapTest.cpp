#include <gtest/gtest.h>

#include "tests/zumi/sync/SyncPeer.h"
#include "zumi/sync/GScMessages.h"

namespace {

using namespace test;
using Values = SampleMap::Values;

// One entry with the ID 7, and for an insert the value 0x0102.
const Bytes kInsertSeven = {104, 0xEC, 87, 0, 0, 1, 0, 0, 4, 0x81, 0x03, 0, 0, 0, 0x81, 0x00};
const Bytes kEraseSeven = {105, 0xEC, 71, 0, 0, 1, 0, 0, 4, 0x81, 0x03, 0, 0, 0};

class SyncMap : public testing::Test, public SyncTrio {
protected:
    SampleMap m_owner{m_server.m_sync};
    SampleMap m_proxy{m_first.m_sync};
    MemoryStub& m_down = m_server.StubTo(m_first);

    void ConnectProxy() {
        ASSERT_TRUE(m_proxy.Connect(m_server.Identity()));
        Exchange();
        ASSERT_EQ(std::exchange(m_proxy.m_events, {}), Events{"connected"});
    }
};

TEST_F(SyncMap, EntriesHaveTheirLayoutAndRunTheirHooks) {
    ConnectProxy();
    m_owner.Set(7, 0x0102);
    m_server.Pass();
    EXPECT_EQ(m_down.m_sent, std::vector<Bytes>{kInsertSeven});
    Deliver();
    m_owner.Set(7, 3);
    Exchange();
    EXPECT_EQ(m_proxy.GetValues(), (Values{{7, 3}}));

    m_owner.Set(7, 4);
    m_owner.EraseContainer(7);
    m_server.Pass();
    EXPECT_EQ(m_down.m_sent, std::vector<Bytes>{kEraseSeven});
    Deliver();
    EXPECT_EQ(m_proxy.m_events, (Events{"inserted 7", "updated 7", "erasing 7", "erased 7"}));
    m_first.Pass();
    EXPECT_TRUE(m_first.StubTo(m_server).m_sent.empty());
}

TEST_F(SyncMap, TheFirstTransferTakesAMessageAPassEvenWithEqualVersions) {
    for (int id = 1; id <= 130; ++id) m_owner.Set(id, id);
    m_proxy.SetVersion(m_owner.GetVersion());
    m_proxy.Connect(m_server.Identity());
    Exchange(1);
    EXPECT_EQ(m_proxy.GetContainerCount(), 120);
    EXPECT_TRUE(m_proxy.m_events.empty());
    Exchange(1);
    EXPECT_EQ(m_proxy.GetValues(), m_owner.GetValues());
    EXPECT_EQ(m_proxy.m_events, Events{"connected"});
}

TEST_F(SyncMap, LargeEntriesStopAtTheFillLimitAndAnOversizedOneIsPassedOver) {
    ConnectProxy();
    m_owner.InsertContainer(1, std::make_unique<SampleContainer>(0, 5000));
    // With its ID an entry takes 416 bits, so the fortieth passes 16384.
    for (int id = 2; id <= 50; ++id) m_owner.InsertContainer(id, std::make_unique<SampleContainer>(0, 46));
    m_owner.InsertContainer(51, std::make_unique<SampleContainer>(0, 4000));
    for (int pass = 0; pass < 4; ++pass) m_server.Pass();
    std::vector<int> counts;
    for (const Bytes& bytes : m_down.m_sent) counts.push_back(bytes[9] & 127);
    EXPECT_EQ(counts, (std::vector{40, 9, 1}));
}

TEST_F(SyncMap, AFailedSendKeepsWhatIsPending) {
    m_owner.Set(1, 1);
    m_down.m_iSendsLeft = 0;
    m_proxy.Connect(m_server.Identity());
    Exchange();
    m_down.m_iSendsLeft = 1;
    Exchange();
    m_down.m_iSendsLeft = -1;
    Exchange();
    EXPECT_EQ(m_proxy.GetValues(), m_owner.GetValues());
    EXPECT_EQ(m_proxy.m_events, Events{"connected"});
}

TEST_F(SyncMap, ReconnectingDropsWhatWasErasedMeanwhile) {
    for (int id : {1, 2, 3}) m_owner.Set(id, 0);
    ConnectProxy();
    m_owner.DisconnectAll();
    Exchange();
    m_owner.EraseContainer(2);
    m_owner.Set(1, 5);
    m_owner.Set(3, 6);
    m_proxy.Connect(m_server.Identity());
    Exchange();
    EXPECT_EQ(m_proxy.GetValues(), (Values{{1, 5}, {3, 6}}));
    EXPECT_EQ(m_proxy.m_events, (Events{"disconnected 0", "erasing 2", "erased 2", "connected"}));
}

TEST_F(SyncMap, OnlyTheOwnerChangesAProxyAndNobodyTheOwner) {
    m_owner.Set(7, 1);
    m_proxy.Connect(m_server.Identity());
    m_first.Pass();
    m_second.StubTo(m_first).Send(GScMapMsgConnected(kMapID));
    m_second.DeliverTo(m_first);
    EXPECT_EQ(m_proxy.ConnectionState(), GScSyncBase::CON_STATE_CONNECTING);
    Exchange();

    m_proxy.Set(8, 1);
    m_proxy.EraseContainer(7);
    for (MemoryStub* stub : {&m_second.StubTo(m_first), &m_first.StubTo(m_server)}) {
        stub->m_sent = {kInsertSeven, kEraseSeven};
        stub->Send(GScMapMsgDisconnect(kMapID, 77));
    }
    Exchange();
    EXPECT_EQ(m_proxy.m_events, Events{"connected"});
    EXPECT_EQ(m_proxy.GetValues(), (Values{{7, 1}}));
    EXPECT_EQ(m_owner.GetValues(), (Values{{7, 1}}));
    EXPECT_EQ(m_owner.GetVersion(), 0);
}

TEST_F(SyncMap, AFalseCountInventsNoContainers) {
    ConnectProxy();
    Bytes insert = kInsertSeven;
    insert[9] = 0xFF;
    m_down.m_sent = {insert};
    Deliver();
    EXPECT_EQ(m_proxy.m_events, Events{"inserted 7"});
}

TEST_F(SyncMap, ContainersLeaveByDeletionRemovalOrReplacement) {
    for (int id : {1, 2, 3}) m_owner.Set(id, id);
    ConnectProxy();

    delete m_owner.FindContainer(1);
    const std::unique_ptr<GScContainer> removed(m_owner.FindContainer(2));
    m_owner.RemoveContainer(2);
    EXPECT_EQ(removed->GetMap(), nullptr);
    const GUtWeak<GScContainer> replaced = m_owner.FindContainer(3);
    m_owner.InsertContainer(3, std::make_unique<SampleContainer>(9));
    EXPECT_FALSE(replaced);
    EXPECT_FALSE(m_owner.InsertContainer(0, std::make_unique<SampleContainer>()));
    Exchange();
    EXPECT_EQ(m_proxy.GetValues(), (Values{{3, 9}}));

    EXPECT_EQ(m_proxy.SetContainerMap(new GScContainerMap(kBorrowsElements), true), nullptr);
    EXPECT_TRUE(m_proxy.GetContainers().OwnsElements());
}

}  // namespace
