#include <deque>
#include <random>

#include <gtest/gtest.h>

#include "tests/zumi/sync/SyncPeer.h"

namespace {

using namespace test;

constexpr int kObjectCount = 70;
constexpr int kContainerIDs = 300;

struct Replicas {
    std::deque<SampleObject> objects;
    SampleMap map;

    explicit Replicas(SyncPeer& peer) : map(peer.m_sync) {
        for (int id = 1; id <= kObjectCount; ++id) objects.emplace_back(peer.m_sync, id).SetSyncLevel(100, 5);
    }
};

class Convergence : public testing::Test, public SyncTrio {
protected:
    Replicas m_owner{m_server};
    Replicas m_proxies[2] = {Replicas(m_first), Replicas(m_second)};
    std::mt19937 m_random{20240611};

    int Below(int limit) { return static_cast<int>(m_random() % limit); }

    void ToggleConnection(GScSyncBase& owner, GScSyncBase& proxy, SyncPeer& peer) {
        if (proxy.IsOwner())
            proxy.Connect(m_server.Identity());
        else if (Below(2))
            proxy.DisconnectAll();
        else
            owner.DisconnectStubID(peer.Identity());
        Deliver();
    }

    void Step() {
        const int side = Below(2);
        const int index = Below(kObjectCount);
        SyncPeer& peer = side == 0 ? m_first : m_second;
        SampleObject& owner = m_owner.objects[index];
        switch (Below(12)) {
            case 0: owner.m_health = Below(101); break;
            case 1: owner.m_name = std::string(Below(40), static_cast<char>('a' + Below(26))); break;
            case 2: owner.m_speed = static_cast<float>(Below(1000)) / 100; break;
            case 3: owner.m_money -= m_random(); break;
            // An uploaded element needs a single writer: two changes that cross would swap.
            case 4: m_proxies[index % 2].objects[index].m_stance = Below(16); break;
            case 5:
            case 6: m_owner.map.Set(1 + Below(kContainerIDs), Below(65536)); break;
            case 7: m_owner.map.EraseContainer(1 + Below(kContainerIDs)); break;
            case 8: ToggleConnection(owner, m_proxies[side].objects[index], peer); break;
            case 9:
                if (Below(10) == 0) ToggleConnection(m_owner.map, m_proxies[side].map, peer);
                break;
            case 10: owner.m_bActiveForPeers = Below(4) != 0; break;
            default: Exchange(1);
        }
    }
};

TEST_F(Convergence, EveryProxyEndsEqualToItsOwner) {
    for (SampleObject& owner : m_owner.objects) owner.m_stance = 1;
    for (int step = 0; step < 20000; ++step) Step();

    for (SampleObject& owner : m_owner.objects) owner.m_bActiveForPeers = true;
    for (Replicas& proxies : m_proxies) {
        if (proxies.map.IsOwner()) proxies.map.Connect(m_server.Identity());
        for (SampleObject& proxy : proxies.objects) {
            if (proxy.IsOwner()) proxy.Connect(m_server.Identity());
        }
    }
    Exchange(8);

    for (const Replicas& proxies : m_proxies) {
        EXPECT_EQ(proxies.map.GetValues(), m_owner.map.GetValues());
        for (int index = 0; index < kObjectCount; ++index) {
            const SampleObject& owner = m_owner.objects[index];
            const SampleObject& proxy = proxies.objects[index];
            EXPECT_EQ(proxy.ConnectionState(), GScSyncBase::CON_STATE_CONNECTED);
            EXPECT_EQ(proxy.m_health.GetValue(), owner.m_health.GetValue());
            EXPECT_EQ(proxy.m_stance.GetValue(), owner.m_stance.GetValue());
            EXPECT_EQ(proxy.m_name.GetValue(), owner.m_name.GetValue());
            EXPECT_NEAR(proxy.m_speed.GetValue(), owner.m_speed.GetValue(), 0.00011);
            EXPECT_EQ(proxy.m_money.GetValue(), owner.m_money.GetValue());
        }
    }
}

}  // namespace
