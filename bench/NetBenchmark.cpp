// packet.ratio:   sealing and opening a packet, over the bare key stream and CRC-32 both ways. At most 1.3.
// messages.ratio: guaranteed messages a second from sender to handler over loopback, over ENet's. At least 1.5.
#include <cstdlib>

#include <enet/enet.h>
#include <zlib.h>

#include "bench/Measure.h"
#include "tests/support/RawPeer.h"
#include "tests/support/Sandbox.h"
#include "zumi/Utility/GUtLog.h"
#include "zumi/distributed/GDsApp.h"
#include "zumi/distributed/GDsStdStubManager.h"
#include "zumi/distributed/GDsTransportLayer.h"
#include "zumi/network/GNwNetwork.h"

namespace {

constexpr int kRounds = 15;
constexpr int kPacketSize = 1400;
constexpr int kPackets = 5000;
constexpr int kMessageWords = 8;
constexpr int kMessages = 100000;
// Sent between two polls, and the most that may be on the way.
constexpr int kBurst = 100;
constexpr int kWindow = 500;

void Require(bool condition, const char* what) {
    if (condition) return;
    std::fprintf(stderr, "net benchmark: %s failed\n", what);
    std::exit(1);
}

double PacketRatio() {
    GNwPacket packet(kPacketSize - GNwPacket::kHeaderSize);
    GNwEncryptor sender(GNwTCPCipherParameters()), receiver(GNwTCPCipherParameters());
    int last = GNwPacket::kNoSequence;
    const auto sealAndOpen = [&] {
        for (int i = 0; i < kPackets; ++i) {
            packet.SetSequence((last + 1) % GNwPacket::kSequenceCount);
            packet.Encrypt(sender);
            packet.ComputeCheckSum();
            Require(packet.CheckCheckSum() && packet.Decrypt(receiver, last), "opening a packet");
        }
    };

    std::array<uint32_t, kPacketSize / sizeof(uint32_t)> words{};
    const auto bare = [&] {
        GNwKeyGenerator keys(GNwTCPCipherParameters()[2], GNwTCPCipherParameters()[3]);
        for (int i = 0; i < 2 * kPackets; ++i) {
            for (uint32_t& word : words) {
                word ^= keys.GetValue();
                keys.Step();
            }
            benchmark::DoNotOptimize(crc32(0, reinterpret_cast<const Bytef*>(words.data()), kPacketSize));
        }
    };
    return bench::Ratio(kRounds, sealAndOpen, bare);
}

struct PayloadMsg : GDsMsgT<PayloadMsg, 1, 1> {
    std::array<int32_t, kMessageWords> m_words{};

    bool Fields(GDsArchive& a) {
        return std::all_of(m_words.begin(), m_words.end(), [&](int32_t& word) { return a.Int(word, 32); });
    }
};

class ServerStub : public GDsStubT<ServerStub, 1, GDsStdStub> {};
class ClientStub : public GDsStubT<ClientStub, 2, GDsStdStub> {};

class OwnPair {
public:
    OwnPair() {
        GDsTransportLayer::Instance().SetPollInterval(0);
        m_app.Receive<PayloadMsg>([this](const PayloadMsg&) { ++m_iReceived; });
        m_app.RegisterStubManager(&m_acceptor);
        m_app.RegisterStubManager(&m_connector);
        Require(m_acceptor.Listen({test::kLoopbackHost, 0}), "listening");
        m_pStub = m_connector.ConnectTo(m_acceptor.GetListenAddress());
        Require(test::RepeatUntil([&] { return m_app.RunOnce(1, 0.001f), m_pStub && m_pStub->IsHandShaken(); }),
                "connecting");
    }
    void Send() { Require(m_pStub && m_pStub->Send(m_msg), "sending"); }
    int Poll() {
        m_app.RunOnce(1, 0);
        return std::exchange(m_iReceived, 0);
    }

private:
    GDsApp m_app;
    GDsAcceptorStdStubManagerT<ClientStub> m_acceptor;
    GDsConnectorStdStubManagerT<ServerStub> m_connector;
    GUtWeak<GDsStub> m_pStub;
    PayloadMsg m_msg;
    int m_iReceived = 0;
};

class ENetPair {
public:
    ENetPair() {
        ENetAddress address{};
        Require(enet_initialize() == 0 && enet_address_set_host_ip(&address, test::kLoopbackHost) == 0, "ENet");
        m_pServer.reset(enet_host_create(&address, 1, 1, 0, 0));
        m_pClient.reset(enet_host_create(nullptr, 1, 1, 0, 0));
        Require(m_pServer && m_pClient, "making ENet's hosts");
        m_pPeer = enet_host_connect(m_pClient.get(), &m_pServer->address, 1, 0);
        Require(test::RepeatUntil([&] { return Poll(), m_pPeer->state == ENET_PEER_STATE_CONNECTED; }),
                "connecting ENet");
    }
    void Send() {
        ENetPacket* packet = enet_packet_create(m_words.data(), sizeof m_words, ENET_PACKET_FLAG_RELIABLE);
        Require(enet_peer_send(m_pPeer, 0, packet) == 0, "sending through ENet");
    }
    int Poll() {
        int received = 0;
        for (ENetHost* host : {m_pClient.get(), m_pServer.get()}) {
            for (ENetEvent event; enet_host_service(host, &event, 0) > 0;) {
                if (event.type != ENET_EVENT_TYPE_RECEIVE) continue;
                ++received;
                enet_packet_destroy(event.packet);
            }
        }
        return received;
    }

private:
    using Host = std::unique_ptr<ENetHost, void (*)(ENetHost*)>;

    Host m_pServer{nullptr, enet_host_destroy};
    Host m_pClient{nullptr, enet_host_destroy};
    ENetPeer* m_pPeer = nullptr;
    std::array<int32_t, kMessageWords> m_words{};
};

template <class Pair>
void Transfer(Pair& pair) {
    for (int sent = 0, received = 0; received < kMessages; received += pair.Poll()) {
        for (const int end = std::min({kMessages, sent + kBurst, received + kWindow}); sent < end; ++sent) pair.Send();
    }
}

double MessagesRatio() {
    OwnPair own;
    ENetPair enet;
    // The ratio of the rates is the inverse of that of the times.
    return bench::Ratio(
        kRounds, [&] { Transfer(enet); }, [&] { Transfer(own); });
}

}  // namespace

int main() {
    const test::Sandbox sandbox;
    debug_out.SetConsoleEcho(false);
    GNwNetwork::Initialize();
    bench::Report("packet.ratio", PacketRatio());
    bench::Report("messages.ratio", MessagesRatio());
}
