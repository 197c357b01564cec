// The second process of the twin socket's test. It prints its port, then returns each packet of one client on the
// channel that it came by.
#include <cstdio>

#include "tests/support/RawTwinClient.h"

int main() {
    const GNwTwinSocket::Handle listener = test::ListeningTwin();
    std::printf("echo port %d\n", listener->GetLocalAddress().GetPort());
    std::fflush(stdout);

    GNwTwinSocket::Handle client;
    if (!test::RepeatUntil([&] { return (client = listener->Accept()) != nullptr; })) return 1;
    const bool ended = test::RepeatUntil([&] {
        GNwTwinSocket::UpdateAll();
        while (GNwPacketPtr packet = client->GetPacket(false)) {
            client->Send(test::MakePacket(test::ToBytes(packet->Body())), packet->PacketType(), true);
        }
        return !client->IsConnected();
    });
    return ended ? 0 : 1;
}
