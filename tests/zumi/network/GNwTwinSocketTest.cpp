#include <gtest/gtest.h>

#include "platform/Clock.h"
#include "platform/FileSystem.h"
#include "platform/Process.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RawTwinClient.h"
#include "tests/support/Sandbox.h"

namespace {

using namespace std::chrono_literals;
using Kind = platform::Socket::Kind;
using test::Bytes;
using test::MakePacket;
using test::RawTwinClient;
using test::RepeatUntil;
using test::Words;

template <class Condition>
bool PollUntil(Condition condition) {
    return RepeatUntil([&] { return GNwTwinSocket::UpdateAll(), condition(); });
}

Bytes NextBody(GNwTwinSocket& twin) {
    GNwPacketPtr packet;
    return PollUntil([&] { return (packet = twin.GetPacket(false)) != nullptr; }) ? test::ToBytes(packet->Body())
                                                                                  : Bytes();
}

Bytes NextDatagram(platform::Socket& socket, platform::Endpoint& source) {
    Bytes bytes(100);
    int length = 0;
    PollUntil([&] { return (length = socket.ReceiveFrom(bytes, source).bytes) > 0; });
    bytes.resize(length);
    return bytes;
}

TEST(TwinSocket, TwoProcessesShakeHandsAndSurviveLostDatagrams) {
    platform::Command command;
    command.program = test::BuildPath("bin/twin_echo_server");
    command.outputFile = "server.txt";
    platform::Process server(command);
    int port = 0;
    ASSERT_TRUE(RepeatUntil([&] {
        const std::string output = platform::ReadFile("server.txt").value_or("");
        const size_t at = output.find("echo port");
        return at != std::string::npos && std::sscanf(&output[at], "echo port %d", &port) == 1;
    }));

    GNwNetwork::Initialize();
    const GNwTwinSocket::Handle client = GNwTwinSocket::Create();
    client->Connect(test::kLoopbackHost, port, 0, false, false);
    ASSERT_TRUE(PollUntil([&] { return client->IsConnected(); }));
    for (uint8_t type = PT_GUARANTEED_URGENT; type <= PT_MOST_RECENT; ++type) {
        // These take a sequence number and a step of the cipher, but never leave.
        client->SetUDPInUse(false);
        for (int lost = 0; lost < type; ++lost) client->Send(MakePacket({0xFF}), PT_NOT_GUARANTEED, true);
        client->SetUDPInUse(true);
        client->Send(MakePacket({type}), type, true, 200);
        EXPECT_EQ(NextBody(*client), Bytes{type});
    }
    EXPECT_EQ(client->GetCounters().udpReceived, 3);
    client->Close();
    EXPECT_EQ(server.Wait(), 0);
}

TEST(TwinSocket, ServerConfirmsInOrderOfRegistrationAndReusesNumbers) {
    const GNwTwinSocket::Handle listener = test::ListeningTwin();
    RawTwinClient first(*listener), second(*listener);
    EXPECT_EQ(first.number, 1u);
    EXPECT_EQ(second.number, 2u);
    const GNwTwinSocket::Handle secondServer = second.Register(*listener);
    EXPECT_EQ(secondServer->GetPeerAddress().GetPort(), test::PortOf(second.tcp.socket));
    EXPECT_EQ(second.tcp.Read(1), Bytes{0});
    GNwTwinSocket::Handle firstServer = first.Register(*listener);

    // Each datagram reaches its own connection, whichever of them reads it.
    first.SendDatagram(test::Sealed(first.udpCodec, MakePacket({1}, PT_NOT_GUARANTEED)));
    second.SendDatagram(test::Sealed(second.udpCodec, MakePacket({2}, PT_NOT_GUARANTEED)));
    second.SendDatagram(test::Sealed(second.udpCodec, MakePacket({3}, PT_NOT_GUARANTEED)));
    EXPECT_EQ(NextBody(*secondServer), Bytes{2});
    EXPECT_EQ(NextBody(*secondServer), Bytes{3});
    EXPECT_EQ(NextBody(*firstServer), Bytes{1});

    firstServer.reset();
    test::LogCapture log;
    EXPECT_EQ(RawTwinClient(*listener).number, 1u);
    // That one left in mid-hand-shake.
    log.Clear();
    EXPECT_TRUE(RepeatUntil([&] { return listener->Accept(), log.Contains("erase ID1"); }));
}

TEST(TwinSocket, StrangersAndWrongSizesChangeNothing) {
    const GNwTwinSocket::Handle listener = test::ListeningTwin();
    RawTwinClient client(*listener);
    const GNwTwinSocket::Handle server = client.Register(*listener);
    test::Sealed(client.udpCodec, MakePacket({0}, PT_NOT_GUARANTEED));
    const Bytes good = test::Sealed(client.udpCodec, MakePacket({1}, PT_NOT_GUARANTEED));
    const Bytes later = test::Sealed(client.udpCodec, MakePacket(Bytes(50), PT_NOT_GUARANTEED));

    platform::Socket stranger = test::BoundSocket(Kind::Datagram, test::kLoopbackAddress + 1);
    for (const Bytes& bytes : {Words({client.number, 0}), Words({client.key}), later}) {
        stranger.SendTo(bytes, client.serverUDP);
    }
    client.SendDatagram(Bytes(later.begin(), later.end() - 1));
    client.SendDatagram(Bytes(6));
    client.SendDatagram(good);
    EXPECT_EQ(NextBody(*server), Bytes{1});
    EXPECT_EQ(server->GetCounters().udpLost, 1);

    // The client itself may move to another port.
    platform::Socket moved = test::BoundSocket(Kind::Datagram);
    moved.SendTo(Words({client.key}), client.serverUDP);
    platform::Endpoint source;
    EXPECT_EQ(NextDatagram(moved, source), Words({client.key}));
}

TEST(TwinSocket, ASystemPacketByDatagramWaitsUncounted) {
    const GNwTwinSocket::Handle listener = test::ListeningTwin();
    RawTwinClient client(*listener);
    const GNwTwinSocket::Handle server = client.Register(*listener);
    client.SendDatagram(test::Sealed(client.udpCodec, MakePacket({6}, PT_SYSTEM_PACKET)));
    client.SendDatagram(test::Sealed(client.udpCodec, MakePacket({7}, PT_ACK)));
    client.SendDatagram(test::Sealed(client.udpCodec, MakePacket({4}, PT_NOT_GUARANTEED)));
    EXPECT_EQ(NextBody(*server), Bytes{4});

    // Nobody takes it out, but it has its place in the queue; the acknowledgement has none.
    EXPECT_EQ(server->GetReceiveQueueCount(), 1);
    EXPECT_EQ(server->GetCounters().received.packets, 1);
    EXPECT_EQ(server->GetCounters().udpReceived, 1);
}

TEST(TwinSocket, Connection3001IsRefused) {
    std::vector<platform::Socket> spare(GNwTwinSocket::kMaxConnections + 10);
    for (platform::Socket& socket : spare) socket = platform::Socket(Kind::Stream, false);
    if (!spare.back()) GTEST_SKIP() << "This process may not open that many files";
    spare.clear();

    debug_out.SetConsoleEcho(false);
    const GNwTwinSocket::Handle listener = test::ListeningTwin();
    listener->SetUDPInUse(false);
    test::LogCapture log;
    std::vector<GNwTwinSocket::Handle> accepted;
    for (int i = 0; i < 3001; ++i) {
        log.Clear();
        test::RawPeer client;
        ASSERT_TRUE(client.ConnectTo(listener->GetLocalAddress().GetPort()));
        ASSERT_TRUE(RepeatUntil([&] {
            if (GNwTwinSocket::Handle twin = listener->Accept()) accepted.push_back(std::move(twin));
            return log.Contains("accept socket");
        }));
    }
    EXPECT_EQ(accepted.size(), 3000u);
    EXPECT_TRUE(log.Contains("No free connection number"));
}

TEST(TwinSocket, AQueueOf200PacketsEndsTheConnection) {
    const GNwTwinSocket::Handle listener = test::ListeningTwin();
    RawTwinClient client(*listener);
    const GNwTwinSocket::Handle server = client.Register(*listener);
    for (int i = 0; i < 400 && server->IsConnected(); ++i) server->Send(MakePacket(Bytes(30000)), 1, true);
    EXPECT_EQ(server->GetErrorCode(), -9);
}

// A real client against a server played by hand.
class TwinClient : public testing::Test {
protected:
    void SetUp() override {
        GNwNetwork::Initialize();
        m_pClient = GNwTwinSocket::Create();
        m_pClient->Connect(test::kLoopbackHost, test::PortOf(m_listener), 60, false, false);
        ASSERT_TRUE(
            PollUntil([&] { return m_listener.Accept(m_server.socket, false) == platform::SocketError::None; }));
        m_server.Write(Words({test::PortOf(m_udp), 0x01020304, 7}));
        ASSERT_EQ(NextDatagram(m_udp, m_source), (Bytes{7, 0, 0, 0, 0, 0, 0, 0}));
    }

    platform::ManualClock m_clock;
    platform::Socket m_listener = test::BoundSocket(Kind::Stream);
    platform::Socket m_udp = test::BoundSocket(Kind::Datagram);
    test::RawPeer m_server;
    platform::Endpoint m_source;
    GNwTwinSocket::Handle m_pClient;
};

TEST_F(TwinClient, KeepsThePathAliveAndRebuildsItAfterSilence) {
    m_server.Write({0});
    ASSERT_TRUE(PollUntil([&] { return m_pClient->IsConnected(); }));
    m_server.codec.SetStates(0x01020304);
    m_pClient->Send(MakePacket({5}), PT_GUARANTEED_ORDERED, true);
    EXPECT_TRUE(m_server.ReadPacket());

    m_clock.Advance(10.1s);
    EXPECT_TRUE(RepeatUntil([&] { return NextDatagram(m_udp, m_source) == Bytes{4, 3, 2, 1}; }));
    m_clock.Advance(21s);
    EXPECT_EQ(NextDatagram(m_udp, m_source), (Bytes{4, 3, 2, 1}));
    const platform::Endpoint before = m_source;
    EXPECT_EQ(NextDatagram(m_udp, m_source), Words({7, 0}));
    EXPECT_NE(m_source, before);
}

TEST_F(TwinClient, FailsOnAWrongConfirmation) {
    m_server.Write({1});
    EXPECT_TRUE(PollUntil([&] { return m_pClient->IsFailed(); }));
}

TEST_F(TwinClient, TimesOutWithoutConfirmation) {
    m_clock.Advance(61s);
    EXPECT_EQ(m_pClient->ConnectStep(), -5);
}

}  // namespace
