#include <gtest/gtest.h>

#include "platform/Clock.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RawPeer.h"
#include "zumi/network/GNwTCPSocket.h"

namespace {

using namespace std::chrono_literals;
using test::Bytes;
using test::MakePacket;
using test::RepeatUntil;

class TCPSocket : public testing::Test {
protected:
    void SetUp() override {
        GNwNetwork::Initialize();
        m_pListener = GNwTCPSocket::Create();
        ASSERT_TRUE(m_pListener->Bind(test::kLoopbackHost, 0));
        ASSERT_EQ(m_pListener->Listen(), 0);
        Reconnect();
    }
    void Reconnect() {
        m_peer = {};
        ASSERT_TRUE(m_peer.ConnectTo(m_pListener->GetLocalAddress().GetPort()));
        ASSERT_TRUE(RepeatUntil([&] { return (m_pSocket = m_pListener->Accept()) != nullptr; }));
    }
    template <class Condition>
    static bool PollUntil(Condition condition) {
        return RepeatUntil([&] { return GNwTCPSocket::UpdateAll(true, true), condition(); });
    }
    Bytes NextBody() {
        GNwPacketPtr packet;
        PollUntil([&] { return (packet = m_pSocket->GetPacket(false)) || !m_pSocket->IsConnected(); });
        return packet ? test::ToBytes(packet->Body()) : Bytes();
    }
    // Until the system has taken all that it ever will.
    void FillSendBuffer() {
        while (m_pSocket->GetSendQueueCount() < 100) m_pSocket->Send(MakePacket(Bytes(30000)), 1, true);
    }

    platform::ManualClock m_clock;
    test::LogCapture m_log;
    GNwTCPSocket::Handle m_pListener;
    GNwTCPSocket::Handle m_pSocket;
    test::RawPeer m_peer;
};

TEST_F(TCPSocket, ReassemblesBytesAndLetsTypesTakeTurns) {
    for (const int type : {1, 1, 4, 4}) {
        for (const uint8_t byte : test::Sealed(m_peer.codec, MakePacket({static_cast<uint8_t>(type)}, type))) {
            m_peer.Write({byte});
            m_pSocket->Receive();
        }
    }
    ASSERT_TRUE(PollUntil([&] { return m_pSocket->GetReceiveQueueCount() == 4; }));
    for (const uint8_t type : {1, 4, 1, 4}) EXPECT_EQ(NextBody(), Bytes{type});
}

TEST_F(TCPSocket, ARefusedPacketSetsTheErrorAndTheStreamGoesOn) {
    Bytes damaged = test::Sealed(m_peer.codec, MakePacket({1}));
    damaged.back() ^= 1;
    const Bytes wrongType = test::Sealed(m_peer.codec, MakePacket({2}, PT_ACK));
    for (const auto& [bytes, error] : {std::pair{damaged, -10}, {wrongType, -12}, {wrongType, -11}}) {
        m_peer.Write(bytes);
        ASSERT_TRUE(PollUntil([] { return GNwNetwork::LastError() != 0; }));
        EXPECT_EQ(GNwNetwork::TakeLastError(), error);
    }
    m_peer.WritePacket(MakePacket(Bytes(32769, 3)));
    EXPECT_EQ(NextBody(), Bytes(32769, 3));
}

TEST_F(TCPSocket, EarlierPacketsAreDeliveredHoweverTheStreamEnds) {
    const struct {
        Bytes tail;
        bool closes;
    } endings[] = {{{}, true},      {{30, 0, 1}, true}, {{30}, true},
                   {{0, 0}, false}, {{21, 0}, false},   {{0x18, 0x80}, false}};
    for (const auto& ending : endings) {
        Reconnect();
        m_peer.WritePacket(MakePacket({9}));
        m_peer.Write(ending.tail);
        if (ending.closes) m_peer.socket.Close();
        for (int poll = 0; poll < 5; ++poll) {
            // Writing to a peer that has gone fails, which must not lose the packet either.
            m_pSocket->Send(MakePacket({1}), PT_GUARANTEED_ORDERED, true);
            GNwTCPSocket::UpdateAll(true, poll > 2);
        }
        EXPECT_EQ(NextBody(), Bytes{9});
        EXPECT_TRUE(PollUntil([&] { return m_pSocket->IsIdle(); }));
    }
}

TEST_F(TCPSocket, AFullBufferClosesAfterThreeMinutesOrAt200Packets) {
    FillSendBuffer();
    ASSERT_TRUE(PollUntil([&] { return m_pSocket->IsSendBufferFull(); }));
    m_clock.Advance(179s);
    m_pSocket->_Send();
    EXPECT_TRUE(m_pSocket->IsConnected());
    EXPECT_TRUE(PollUntil([&] { return m_clock.Advance(2s), m_pSocket->IsIdle(); }));
    EXPECT_EQ(m_pSocket->GetErrorCode(), -7);

    Reconnect();
    for (int i = 0; i < 400; ++i) m_pSocket->Send(MakePacket(Bytes(30000)), 1, true);
    EXPECT_EQ(m_pSocket->GetErrorCode(), -9);
}

TEST_F(TCPSocket, APacketCutByAFullBufferIsFinishedBeforeAnotherTypeStarts) {
    constexpr int kPacketsEach = 30;
    for (const auto& [first, second] : {std::pair{4, 1}, {1, 4}}) {
        Reconnect();
        for (const int type : {first, second}) {
            for (int i = 0; i < kPacketsEach; ++i) m_pSocket->Send(MakePacket(Bytes(30000, type)), type, true);
        }
        const GNwTCPSocket::Handle receiver =
            GNwTCPSocket::Create(std::make_unique<GNwSocket>(std::move(m_peer.socket), GNwSocket::kTCP));
        PollUntil([&] { return receiver->GetReceiveQueueCount() == 2 * kPacketsEach || m_log.Contains("Error"); });
        EXPECT_EQ(receiver->GetReceiveQueueCount(), 2 * kPacketsEach);
    }

    // Packets that wait behind the cut one of another type still count towards the limit.
    Reconnect();
    for (int i = 0; i < kPacketsEach; ++i) m_pSocket->Send(MakePacket(Bytes(30000)), 4, true);
    for (int i = 0; i < 400; ++i) m_pSocket->Send(MakePacket(Bytes(30000)), 1, true);
    EXPECT_EQ(m_pSocket->GetErrorCode(), -9);
}

TEST_F(TCPSocket, SendRefusesAnUnknownType) {
    EXPECT_EQ(m_pSocket->Send(MakePacket({}), PT_ACK, true), -1);
    EXPECT_TRUE(m_log.Contains("btPacketType < 7"));
}

TEST_F(TCPSocket, ARefusedPortNeverConnectsButALateListenerDoes) {
    // Bound but not listening: it refuses, and nobody else can take the port.
    platform::Socket closed(platform::Socket::Kind::Stream, false);
    closed.Bind({test::kLoopbackAddress, 0});
    const GNwTCPSocket::Handle refused = GNwTCPSocket::Create();
    EXPECT_EQ(refused->Connect(test::kLoopbackHost, test::PortOf(closed), 30, true, true), -5);
    EXPECT_TRUE(m_log.Contains("GNwSocket: Error(10061): The attempt to connect was forcefully rejected."));

    const GNwTCPSocket::Handle nowhere = GNwTCPSocket::Create();
    EXPECT_EQ(nowhere->Connect("", m_pListener->GetLocalAddress().GetPort(), 30, true, false), -5);

    const GNwTCPSocket::Handle patient = GNwTCPSocket::Create();
    patient->Connect(test::kLoopbackHost, test::PortOf(closed), 0, false, false);
    for (int i = 0; i < 50; ++i) {
        m_clock.Advance(2s);
        ASSERT_EQ(patient->ConnectStep(), -1);
    }
    EXPECT_EQ(patient->Send(MakePacket({}), PT_GUARANTEED_ORDERED, true), -1);
    closed.Listen(1);
    EXPECT_TRUE(PollUntil([&] { return m_clock.Advance(2s), patient->IsConnected(); }));
}

}  // namespace
