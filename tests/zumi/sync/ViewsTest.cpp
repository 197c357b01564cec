#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <random>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/zumi/sync/SyncPeer.h"
#include "zumi/sync/GScObjectViews.h"
#include "zumi/sync/GScSyncStub.h"

namespace {

using namespace test;
using testing::ElementsAre;
using IDs = std::vector<int32_t>;

class ObjectViews : public testing::Test {
protected:
    SyncPeer m_peer{1};
    std::map<int32_t, std::unique_ptr<SampleObject>> m_objects;
    GScObjectViews m_views;

    void Make(std::initializer_list<int32_t> ids) {
        for (const int32_t id : ids) {
            auto& object = m_objects[id];
            object = std::make_unique<SampleObject>(m_peer.m_sync, id);
            ASSERT_TRUE(m_views.TryEmplace(id, *object).second);
        }
    }

    // The IDs that a whole walk visits, while `during` runs at each visit.
    template <class During>
    IDs WalkAll(During&& during) {
        IDs visited;
        EXPECT_FALSE(m_views.Walk(INT32_MIN, [&](int32_t id, GScConnectedSyncObj& view) {
            visited.push_back(id);
            during(id);
            // Whatever the visit did, its view is still whole.
            EXPECT_EQ(view.SyncTypeID(), id);
            return true;
        }));
        return visited;
    }
    IDs WalkAll() {
        return WalkAll([](int32_t) {});
    }
};

TEST_F(ObjectViews, WalkInAscendingSignedOrderFromWhereTheyStopped) {
    Make({5, -3, 0x7fffffff, INT32_MIN, 9, 2});
    EXPECT_THAT(WalkAll(), ElementsAre(INT32_MIN, -3, 2, 5, 9, 0x7fffffff));
    EXPECT_FALSE(m_views.TryEmplace(9, *m_objects[9]).second);
    EXPECT_EQ(m_views.Find(9), m_views.TryEmplace(9, *m_objects[9]).first);
    EXPECT_EQ(m_views.Find(3), nullptr);

    IDs visited;
    const auto stopped = m_views.Walk(0, [&](int32_t id, GScConnectedSyncObj&) {
        visited.push_back(id);
        return id != 5;
    });
    EXPECT_EQ(stopped, 5);
    EXPECT_THAT(visited, ElementsAre(2, 5));

    // Those that are gone are passed over; the index says where a visit said no.
    visited.clear();
    m_views.Erase(2);
    const IDs ids{9, 2, -3, 5};
    EXPECT_EQ(m_views.WalkIDs(ids,
                              [&](int32_t id, GScConnectedSyncObj&) {
                                  visited.push_back(id);
                                  return id != -3;
                              }),
              2u);
    EXPECT_THAT(visited, ElementsAre(9, -3));
}

TEST_F(ObjectViews, AVisitMayMakeAndDropViewsAnywhere) {
    Make({10, 20, 30, 40, 50, 60});
    auto late = std::make_unique<SampleObject>(m_peer.m_sync, 45);
    auto early = std::make_unique<SampleObject>(m_peer.m_sync, 15);
    m_views.Find(30)->SetPending(GScBase::STREAMING_FIRST_TIME);
    ASSERT_EQ(m_views.CountPending(GScBase::STREAMING_FIRST_TIME), 1);

    const IDs visited = WalkAll([&](int32_t id) {
        if (id == 20) {
            m_views.Erase(40);               // ahead: never visited
            m_views.Erase(10);               // behind
            m_views.TryEmplace(45, *late);   // ahead: visited in its turn
            m_views.TryEmplace(15, *early);  // behind: waits for the next walk
        }
        if (id == 30) {
            // Its own view stays whole until the walk is over.
            m_views.Erase(30);
            EXPECT_FALSE(m_views.Find(30));
        }
    });
    EXPECT_THAT(visited, ElementsAre(10, 20, 30, 45, 50, 60));
    EXPECT_THAT(WalkAll(), ElementsAre(15, 20, 45, 50, 60));
    EXPECT_EQ(m_views.size(), 5u);
    EXPECT_EQ(m_views.CountPending(GScBase::STREAMING_FIRST_TIME), 0);
}

// Against an ordered map, over random makes and drops, some of them during walks.
TEST_F(ObjectViews, AgreeWithAnOrderedMapInAnyOrder) {
    std::mt19937 random(7);
    std::uniform_int_distribution<int32_t> pick(-400, 400);
    std::map<int32_t, SampleObject> pool;
    for (int32_t id = -400; id <= 400; ++id) {
        if (id != 0) pool.try_emplace(id, m_peer.m_sync, id);
    }
    std::map<int32_t, SampleObject*> expected;
    auto change = [&] {
        const int32_t id = pick(random);
        if (id == 0) return;
        if (expected.erase(id)) return m_views.Erase(id);
        expected[id] = &pool.at(id);
        m_views.TryEmplace(id, pool.at(id));
    };
    for (int round = 0; round < 200; ++round) {
        for (int step = 0; step < 20; ++step) change();
        int32_t last = INT32_MIN;
        bool first = true;
        EXPECT_FALSE(m_views.Walk(INT32_MIN, [&](int32_t id, GScConnectedSyncObj& view) {
            // Each visit goes to the next view that the map holds now.
            const auto next = first ? expected.begin() : expected.upper_bound(last);
            EXPECT_TRUE(next != expected.end() && next->first == id);
            EXPECT_EQ(view.GetSyncObj(), expected[id]);
            first = false;
            last = id;
            if (round % 2) change();
            return true;
        }));
        EXPECT_TRUE(first ? expected.empty() : expected.upper_bound(last) == expected.end());
        ASSERT_EQ(m_views.size(), expected.size());
    }
}

// A pass goes on over the rest when an object's hook drops others or makes one.
struct Reaper : SampleObject {
    mutable std::function<void()> m_hook;

    using SampleObject::SampleObject;
    bool IsActiveFor(const GScSyncStub& stub) const override {
        if (m_hook) std::exchange(m_hook, {})();
        return SampleObject::IsActiveFor(stub);
    }
};

TEST(ObjectViewsInAPass, ObjectsThatComeAndGoDuringAPassLeaveTheOthersTheirChanges) {
    SyncTrio trio;
    std::deque<SampleObject> proxies;
    std::map<int32_t, std::unique_ptr<SampleObject>> owners;
    Reaper reaper(trio.m_server.m_sync, 3);
    Reaper reaperCopy(trio.m_first.m_sync, 3);
    for (int32_t id = 1; id <= 8; ++id) {
        if (id != 3) owners[id] = std::make_unique<SampleObject>(trio.m_server.m_sync, id);
        if (id != 3) proxies.emplace_back(trio.m_first.m_sync, id).Connect(trio.m_server.Identity());
    }
    reaperCopy.Connect(trio.m_server.Identity());
    trio.Exchange();

    GScSyncStub* stub = trio.m_server.m_sync.FindSyncStub(trio.m_first.Identity());
    ASSERT_TRUE(stub);
    SampleObject newcomer(trio.m_server.m_sync, 6000);
    reaper.m_hook = [&] {
        owners.erase(4);
        owners.erase(1);
        stub->GetOrCreateView(newcomer);
    };
    for (auto& [id, owner] : owners) owner->m_health = id * 10;
    reaper.m_health = 30;
    trio.m_server.Pass();
    trio.Deliver();

    EXPECT_FALSE(reaper.m_hook);
    EXPECT_TRUE(stub->FindView(newcomer));
    EXPECT_EQ(reaperCopy.m_health.GetValue(), 30);
    for (const SampleObject& proxy : proxies) {
        if (proxy.GetSyncID() == 1 || proxy.GetSyncID() == 4) continue;
        EXPECT_EQ(proxy.m_health.GetValue(), proxy.GetSyncID() * 10) << proxy.GetSyncID();
    }
}

}  // namespace
