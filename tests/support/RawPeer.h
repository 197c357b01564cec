// The far end of a connection as bare bytes, for tests and fuzz targets that pin or abuse the wire format.
#pragma once

#include <chrono>
#include <thread>
#include <vector>

#include "platform/Socket.h"
#include "zumi/network/GNwPacketCodec.h"

namespace test {

using Bytes = std::vector<uint8_t>;

inline constexpr const char* kLoopbackHost = "127.0.0.1";
inline constexpr uint32_t kLoopbackAddress = 0x7F000001;

// Repeats a step until it answers true. The limit is real time, and only ends a test that has failed.
template <class Step>
bool RepeatUntil(Step&& step) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!step()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    return true;
}

inline Bytes ToBytes(std::span<const uint8_t> bytes) {
    return {bytes.begin(), bytes.end()};
}

// A packet of one piece, as a send channel would leave it.
inline GNwPacketPtr MakePacket(const Bytes& body, int type = PT_GUARANTEED_ORDERED, int messageNo = 0) {
    auto packet = std::make_unique<GNwPacket>(static_cast<int>(body.size()));
    std::copy(body.begin(), body.end(), packet->GetData());
    packet->SetPacketType(type);
    packet->SetMessageNo(messageNo);
    packet->SetPieceSize(body.size());
    return packet;
}

inline Bytes Sealed(GNwPacketCodec& codec, const GNwPacketPtr& packet) {
    codec.Seal(*packet);
    return ToBytes(packet->Bytes());
}

// On a free port. A stream listens.
inline platform::Socket BoundSocket(platform::Socket::Kind kind, uint32_t address = kLoopbackAddress) {
    platform::Socket socket(kind, false);
    socket.Bind({address, 0});
    if (kind == platform::Socket::Kind::Stream) socket.Listen(1);
    return socket;
}

inline uint16_t PortOf(const platform::Socket& socket) {
    platform::Endpoint local;
    socket.GetLocal(local);
    return local.port;
}

struct RawPeer {
    platform::Socket socket;
    GNwPacketCodec codec{GNwTCPCipherParameters()};

    bool ConnectTo(int port) {
        socket = platform::Socket(platform::Socket::Kind::Stream, false);
        socket.Connect({kLoopbackAddress, static_cast<uint16_t>(port)});
        return RepeatUntil([&] { return socket.FinishConnect() == platform::SocketError::None; });
    }
    // For no more than the system's buffers hold.
    void Write(const Bytes& bytes) { socket.Send(bytes); }
    void WritePacket(const GNwPacketPtr& packet) { Write(Sealed(codec, packet)); }

    Bytes Read(size_t count) {
        Bytes bytes(count);
        size_t held = 0;
        RepeatUntil([&] { return (held += socket.Receive(std::span(bytes).subspan(held)).bytes) == count; });
        return bytes;
    }
    // Null when it does not open.
    GNwPacketPtr ReadPacket() {
        const int size = GNwLoad<uint16_t>(Read(sizeof(uint16_t)).data());
        if (size < GNwPacket::kHeaderSize) return nullptr;
        auto packet = std::make_unique<GNwPacket>(size - GNwPacket::kHeaderSize);
        const Bytes rest = Read(size - sizeof(uint16_t));
        std::copy(rest.begin(), rest.end(), packet->GetHeader() + sizeof(uint16_t));
        return packet->CheckCheckSum() && codec.Decrypt(*packet) ? std::move(packet) : nullptr;
    }
};

}  // namespace test
