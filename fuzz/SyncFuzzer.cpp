// Feeds message sequences to a sync system that holds owners and proxies, from their rightful peer and from a stranger.
// The input is a series of steps: an action, a message ID, a length, and that many bytes of body.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <tuple>

#include "tests/zumi/sync/SyncPeer.h"

namespace {

using namespace test;

enum Action { kFromStranger = 1, kRunPass = 2, kChangeOwners = 4, kReconnect = 8, kWrapInStream = 16 };
enum SyncID { kOwnedObject = 1, kProxyObject, kOwnedMap, kProxyMap, kGuardedObject, kGuardedMap };

constexpr int kRightfulPeer = 1;
constexpr int kStranger = 3;

Bytes BuildMessage(uint8_t id, std::span<const uint8_t> body, bool wrapInStream) {
    GUtMemoryStream stream(512);
    stream.WriteInt(GDsMakeKey(GScBase::SYSTEM_ID, id), GDsMsg::kKeyBits);
    stream.WriteStream(body.data(), static_cast<int>(body.size()) * 8, /*writeSize=*/wrapInStream);
    return BytesOf(stream);
}

// The guarded ones belong to a peer that sends nothing, so in any one step they may hear only that a stub which had
// connected to them has gone.
class Guard {
public:
    Guard(const GScSyncBase& base, const Events& events, std::initializer_list<GUtIntTypeIntID> others)
        : m_base(base), m_events(events), m_others(others) {}

    void BeforeStep() {
        m_iHeard = m_events.size();
        m_iConnected = ConnectedOthers();
    }
    bool AfterStep() const {
        const size_t gone = m_iConnected - std::min(m_iConnected, ConnectedOthers());
        const size_t heard = m_events.size() - m_iHeard;
        const bool onlyDisconnects =
            std::all_of(m_events.begin() + static_cast<ptrdiff_t>(m_iHeard), m_events.end(),
                        [](const std::string& event) { return event.starts_with("disconnected "); });
        return heard <= gone && onlyDisconnects;
    }

private:
    size_t ConnectedOthers() const {
        return std::count_if(m_others.begin(), m_others.end(),
                             [&](const GUtIntTypeIntID& other) { return m_base.IsConnected(other); });
    }

    const GScSyncBase& m_base;
    const Events& m_events;
    std::vector<GUtIntTypeIntID> m_others;
    size_t m_iHeard = 0;
    size_t m_iConnected = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    SyncPeer peer(2);
    SampleObject owned(peer.m_sync, kOwnedObject), proxy(peer.m_sync, kProxyObject),
        guarded(peer.m_sync, kGuardedObject);
    SampleMap ownedMap(peer.m_sync, kOwnedMap), proxyMap(peer.m_sync, kProxyMap), guardedMap(peer.m_sync, kGuardedMap);
    ownedMap.Set(1, 1);

    // The guarded ones belong to a third peer, which sends nothing.
    const GUtIntTypeIntID rightful = GScIdentityOf(peer.StubTo(kRightfulPeer));
    const GUtIntTypeIntID silent = GScIdentityOf(peer.StubTo(4));
    guarded.Connect(silent);
    guardedMap.Connect(silent);
    guarded.m_stance.SetSyncLevel(5);
    proxy.Connect(rightful);
    proxyMap.Connect(rightful);
    peer.Pass();
    const GUtIntTypeIntID stranger = GScIdentityOf(peer.StubTo(kStranger));
    Guard guards[] = {{guarded, guarded.m_events, {rightful, stranger}},
                      {guardedMap, guardedMap.m_events, {rightful, stranger}}};
    const auto guardedData =
        std::tuple(guarded.m_health.GetValue(), guarded.m_stance.GetValue(), guarded.m_name.GetValue(),
                   guarded.m_speed.GetValue(), guarded.m_money.GetValue());

    for (std::span<const uint8_t> input(data, size); input.size() >= 3;) {
        for (Guard& guard : guards) guard.BeforeStep();
        const uint8_t action = input[0];
        const std::span<const uint8_t> body = input.subspan(3, std::min<size_t>(input[2], input.size() - 3));
        peer.ReceiveBytes(BuildMessage(input[1], body, action & kWrapInStream),
                          action & kFromStranger ? kStranger : kRightfulPeer);
        input = input.subspan(3 + body.size());

        if (action & kChangeOwners) {
            owned.m_money += 1;
            ownedMap.Set(1 + action, action);
        }
        if (action & kReconnect) {
            proxy.Connect(rightful);
            proxyMap.Connect(rightful);
        }
        if (action & kRunPass) peer.Pass();
        for (const Guard& guard : guards) {
            if (!guard.AfterStep()) std::abort();
        }
    }

    const bool untouched =
        guarded.GetVersion() == GScBase::NEVER_CHANGED && guarded.IsProxyOf(silent) && guardedMap.IsProxyOf(silent) &&
        guardedData == std::tuple(guarded.m_health.GetValue(), guarded.m_stance.GetValue(), guarded.m_name.GetValue(),
                                  guarded.m_speed.GetValue(), guarded.m_money.GetValue()) &&
        guardedMap.GetContainerCount() == 0 && ownedMap.m_events.empty() && ownedMap.FindContainer(1);
    if (!untouched) std::abort();
    return 0;
}
