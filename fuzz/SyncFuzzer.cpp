// Feeds message sequences to a sync system that holds owners and proxies, from their rightful peer and from a stranger.
// The input is a series of steps: an action, a message ID, a length, and that many bytes of body.
#include <cstdlib>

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

    for (std::span<const uint8_t> input(data, size); input.size() >= 3;) {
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
    }

    const bool untouched = guarded.m_events.empty() && guarded.GetVersion() == GScBase::NEVER_CHANGED &&
                           guardedMap.m_events.empty() && guardedMap.GetContainerCount() == 0 &&
                           ownedMap.m_events.empty() && ownedMap.FindContainer(1);
    if (!untouched) std::abort();
    return 0;
}
