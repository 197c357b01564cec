// Feeds message sequences to a framework client's own handlers, entity system and sync system. The input is a series
// of steps: an action, a length, and that many bytes of key and body.
#include "serverframework/ESvEnScoreMap.h"
#include "tests/serverframework/BareClient.h"

namespace {

enum Action { kRunFrame = 1, kClearEntities = 2, kDropStub = 4 };

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    test::FedClient client;
    ESvEnScoreMap scores;
    scores.SetSyncSystem(client.GetSyncSystem());
    scores.Register(1);
    scores.Connect(GScIdentityOf(client.Stub()));

    for (std::span<const uint8_t> input(data, size); input.size() >= 2;) {
        const uint8_t action = input[0];
        const std::span<const uint8_t> message = input.subspan(2, std::min<size_t>(input[1], input.size() - 2));
        input = input.subspan(2 + message.size());
        client.Feed(message);

        if (action & kClearEntities) client.GetEntitySystem()->Clear();
        if (action & kDropStub) client.Stub().Disconnect();
        if (action & kRunFrame) {
            client.RunOnce(1, 0.2f);
            client.OnSyncPass(0, 0.2f);
        }
    }
    return 0;
}
