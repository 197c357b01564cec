// What a peer writes to a TCP socket. The first byte sets the length of the writes and whether whole packets are sealed
// first, which takes their types, pieces and sizes past the checksum and the cipher.
#include "tests/support/RawPeer.h"
#include "zumi/network/GNwTCPSocket.h"

namespace {

void SealWholePackets(std::span<uint8_t> stream) {
    GNwPacketCodec codec(GNwTCPCipherParameters());
    while (stream.size() >= GNwPacket::kHeaderSize) {
        const size_t size = GNwLoad<uint16_t>(stream.data());
        if (size < GNwPacket::kHeaderSize || size > stream.size()) return;
        GNwPacket packet(GNwPacket::kNoBuffer);
        packet.AttachBuffer(stream.first(size));
        packet.SetSequence(0);
        packet.SetCheckSum(0);
        codec.Seal(packet);
        stream = stream.subspan(size);
    }
}

void Drain(GNwTCPSocket& socket) {
    GNwTCPSocket::UpdateAll(true, true);
    while (socket.GetPacket(false)) continue;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    test::Bytes stream(data + 1, data + size);
    if (data[0] & 1) SealWholePackets(stream);
    const size_t writeLength = 1 + data[0] / 2;

    GNwNetwork::Initialize();
    auto [near, far] = platform::Socket::Pair();
    const auto socket = GNwTCPSocket::Create(std::make_unique<GNwSocket>(std::move(near), GNwSocket::kTCP));
    for (std::span<const uint8_t> rest = stream; !rest.empty() && socket->IsConnected(); Drain(*socket)) {
        rest = rest.subspan(far.Send(rest.first(std::min(writeLength, rest.size()))).bytes);
    }
    // A socket that misses the close hangs here.
    far.Close();
    while (socket->IsConnected()) Drain(*socket);
    return 0;
}
