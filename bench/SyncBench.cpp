// How a send pass grows with the number of replicated objects, of which one in a hundred has changed; and how making
// and dropping their views grows.
#include <deque>

#include "bench/Measure.h"
#include "tests/support/Sandbox.h"
#include "tests/zumi/sync/SyncPeer.h"
#include "zumi/Utility/GUtLog.h"
#include "zumi/sync/GScMessages.h"

namespace {

constexpr int kChangedOneIn = 100;
constexpr int kPassesPerRound = 20;
constexpr int kRounds = 200;
constexpr int kChurnRounds = 5;

class Server {
public:
    explicit Server(int objectCount) {
        for (int id = 1; id <= objectCount; ++id) {
            m_objects.emplace_back(m_peer.m_sync, id);
            GScMsgConnect connect(id, GScSyncObj::kDefaultDownloadLevel);
            m_peer.HandleMsg(connect, &m_client);
        }
        m_peer.Pass();
    }

    void RunPasses() {
        for (int pass = 0; pass < kPassesPerRound; ++pass) {
            m_iFirstChanged = (m_iFirstChanged + 1) % kChangedOneIn;
            for (size_t i = m_iFirstChanged; i < m_objects.size(); i += kChangedOneIn) m_objects[i].m_money += 1;
            m_peer.Pass();
            m_client.m_sent.clear();
        }
    }

private:
    test::SyncPeer m_peer{1};
    test::MemoryStub& m_client = m_peer.StubTo(2);
    std::deque<test::SampleObject> m_objects;
    int m_iFirstChanged = 0;
};

// A peer asks for the objects from the last made to the first, and then they go, the oldest first.
double ViewChurnSeconds(int objectCount) {
    test::SyncPeer peer{1};
    test::MemoryStub& client = peer.StubTo(2);
    std::deque<test::SampleObject> objects;
    for (int id = 1; id <= objectCount; ++id) objects.emplace_back(peer.m_sync, id);
    return bench::Seconds([&] {
        for (int id = objectCount; id >= 1; --id) {
            GScMsgConnect connect(id, GScSyncObj::kDefaultDownloadLevel);
            peer.HandleMsg(connect, &client);
            client.m_sent.clear();
        }
        while (!objects.empty()) objects.pop_front();
    });
}

}  // namespace

int main() {
    const test::Sandbox sandbox;
    debug_out.SetConsoleEcho(false);
    Server large(10000), small(1000);
    bench::Report("sync.scale.ratio", bench::Ratio(
                                          kRounds, [&] { large.RunPasses(); }, [&] { small.RunPasses(); }));
    bench::Report("sync.views.scale.ratio",
                  bench::RatioOfTimed(
                      kChurnRounds, [] { return ViewChurnSeconds(100000); }, [] { return ViewChurnSeconds(10000); }));
}
