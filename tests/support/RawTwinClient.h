// A twin connection whose client is played by hand, against a real listener in the same process.
#pragma once

#include "tests/support/RawPeer.h"
#include "zumi/network/GNwTwinSocket.h"

namespace test {

inline GNwTwinSocket::Handle ListeningTwin() {
    GNwNetwork::Initialize();
    GNwTwinSocket::Handle listener = GNwTwinSocket::Create();
    listener->Bind(kLoopbackHost, 0, 0);
    listener->Listen();
    return listener;
}

inline Bytes Words(std::initializer_list<uint32_t> words) {
    Bytes bytes;
    for (const uint32_t word : words) {
        for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<uint8_t>(word >> shift));
    }
    return bytes;
}

struct RawTwinClient {
    RawPeer tcp;
    platform::Socket udp = BoundSocket(platform::Socket::Kind::Datagram);
    GNwPacketCodec udpCodec{GNwUDPCipherParameters()};
    platform::Endpoint serverUDP;
    uint32_t key = 0;
    uint32_t number = 0;

    // Connects and reads the server's block.
    explicit RawTwinClient(GNwTwinSocket& listener) {
        tcp.ConnectTo(listener.GetLocalAddress().GetPort());
        uint8_t block[12] = {};
        RepeatUntil([&] { return listener.Accept() || tcp.socket.Receive(block).bytes > 0; });
        serverUDP = {kLoopbackAddress, GNwLoad<uint16_t>(block)};
        key = GNwLoad<uint32_t>(block + 4);
        number = GNwLoad<uint32_t>(block + 8);
        tcp.codec.SetStates(key);
        udpCodec.SetStates(key);
    }

    // Gives the server's end.
    GNwTwinSocket::Handle Register(GNwTwinSocket& listener) {
        SendDatagram(Words({number, 0}));
        GNwTwinSocket::Handle server;
        RepeatUntil([&] { return (server = listener.Accept()) != nullptr; });
        return server;
    }
    void SendDatagram(const Bytes& bytes) { udp.SendTo(bytes, serverUDP); }
};

}  // namespace test
