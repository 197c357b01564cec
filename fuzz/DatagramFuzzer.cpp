// A datagram to a twin socket's UDP port. The first byte says whether it is sealed first, and whether it comes from the
// connection's own client.
#include <cstdlib>

#include "tests/support/RawTwinClient.h"

namespace {

// One connection serves all inputs: no datagram may end it, and one for each input would use up the system's ports.
struct Connection {
    GNwTwinSocket::Handle listener = test::ListeningTwin();
    test::RawTwinClient client{*listener};
    GNwTwinSocket::Handle server = client.Register(*listener);
    platform::Socket stranger = test::BoundSocket(platform::Socket::Kind::Datagram, test::kLoopbackAddress + 1);
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0 || size > GNwPacket::kMaxWireSize) return 0;
    static Connection connection;
    const bool seal = data[0] & 1;
    const bool fromStranger = data[0] & 2;

    test::Bytes datagram(data + 1, data + size);
    if (seal && datagram.size() >= GNwPacket::kHeaderSize) {
        GNwPacket packet(GNwPacket::kNoBuffer);
        packet.AttachBuffer(datagram);
        packet.SetDataSize(static_cast<int>(datagram.size()) - GNwPacket::kHeaderSize);
        packet.SetSequence(0);
        connection.client.udpCodec.Seal(packet);
    }
    (fromStranger ? connection.stranger : connection.client.udp).SendTo(datagram, connection.client.serverUDP);

    GNwTwinSocket::UpdateAll();
    while (connection.server->GetPacket(false)) continue;
    if (!connection.server->IsConnected()) std::abort();
    return 0;
}
