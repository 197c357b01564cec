#include <climits>

#include <gtest/gtest.h>

#include "platform/Clock.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RawPeer.h"
#include "zumi/network/GNwNetwork.h"
#include "zumi/network/GNwReceiveChannel.h"
#include "zumi/network/GNwSendChannel.h"

namespace {

using namespace std::chrono_literals;
using test::Bytes;
using test::MakePacket;

constexpr int kAnyBody = 65536;

// A socket with room for so many more bytes.
class GNwChannel : public testing::Test, public GNwChannelOwner {
protected:
    int SendPacket(GNwPacket& packet, GNwPath, int bytesWritten) override {
        const int count = std::min(m_iRoom, packet.GetSize() - bytesWritten);
        if (count < 0) return count;
        m_iRoom -= count;
        m_iWritten += count;
        if (bytesWritten + count == packet.GetSize()) m_sent.push_back({packet.MessageNo(), packet.GetTypeParameter()});
        return count;
    }
    void OnWriteError(GNwPath, int code) override { m_iError = code; }
    float GetLatency() const override { return 4; }

    static GNwPacketPtr Living(int seconds) {
        GNwPacketPtr packet = MakePacket(Bytes(78), PT_TIME_CRITICAL);
        packet->SetTypeParameter(seconds);
        return packet;
    }
    static GNwPacketPtr Piece(int messageNo, int index, int count, int pieceSize, const Bytes& body) {
        GNwPacketPtr piece = MakePacket(body, PT_NOT_GUARANTEED, messageNo);
        piece->SetPieceIndex(index);
        piece->SetPieceCount(count);
        piece->SetPieceSize(pieceSize);
        return piece;
    }

    // The number and the type parameter of each finished packet.
    using Sent = std::vector<std::pair<int, int>>;
    platform::ManualClock m_clock;
    Sent m_sent;
    int m_iRoom = INT_MAX;
    int m_iWritten = 0;
    int m_iError = 0;
};

TEST_F(GNwChannel, TCPResumesPartialWritesAndKeepsItsAllowance) {
    GNwTCPSendChannel channel(*this);
    for (int i = 0; i < 202; ++i) channel.Send(MakePacket(Bytes(278)), kAnyBody);
    m_iRoom = 100;
    EXPECT_EQ(channel._Send(1000), 300);
    m_iRoom = 10000;
    EXPECT_EQ(channel._Send(301), 600);
    EXPECT_EQ(m_iWritten, 600);

    m_iRoom = 0;
    EXPECT_EQ(channel._Send(1000), -9);
    m_iRoom = 300;
    EXPECT_EQ(channel._Send(1000), -7);
    EXPECT_EQ(GNwNetwork::TakeLastError(), -7);
    m_iRoom = -1;
    EXPECT_EQ(channel._Send(1000), -1);
    EXPECT_EQ(m_iError, -1);
}

TEST_F(GNwChannel, MostRecentSendKeepsTheNewestAndAHalfWrittenPacket) {
    GNwTCPMostRecentSendChannel channel(*this);
    channel.Send(MakePacket(Bytes(78)), kAnyBody);
    m_iRoom = 10;
    channel._Send(1000);
    for (int i = 0; i < 3; ++i) channel.Send(MakePacket(Bytes(78)), kAnyBody);
    m_iRoom = 1000;
    channel._Send(1000);
    EXPECT_EQ(m_sent, (Sent{{0, 0}, {3, 0}}));
    EXPECT_EQ(m_iWritten, 200);
}

TEST_F(GNwChannel, TimeCriticalSendDropsTheOldButFinishesWhatItBegan) {
    GNwTCPTimeCriticalSendChannel tcp(*this);
    for (const int life : {2, 2, 4}) tcp.Send(Living(life), kAnyBody);
    m_iRoom = 10;
    tcp._Send(1000);
    m_clock.Advance(3s);
    m_iRoom = 1000;
    tcp._Send(1000);
    EXPECT_EQ(std::exchange(m_sent, {}), (Sent{{0, 2}, {2, 1}}));

    GNwRUDPTimeCriticalSendChannel udp(*this);
    for (const int life : {1, 2}) udp.Send(Living(life), kAnyBody);
    m_clock.Advance(1s);
    udp._Send(1000);
    EXPECT_EQ(m_sent, (Sent{{1, 1}}));
    udp.Send(Living(1), kAnyBody);
    m_iRoom = -1;
    EXPECT_EQ(udp._Send(1000), -5);
}

TEST_F(GNwChannel, MessageNumbersEndAt65530) {
    GNwRUDPMostRecentSendChannel channel(*this);
    for (int i = 0; i <= 65531; ++i) {
        channel.Send(MakePacket({}), kAnyBody);
        if (i >= 65530) channel._Send(1000);
    }
    EXPECT_EQ(m_sent, (Sent{{65530, 0}, {0, 0}}));
}

TEST_F(GNwChannel, PiecesAreRebuiltAndHostileOnesRefused) {
    GNwTCPReceiveChannel channel(*this);
    EXPECT_FALSE(channel.PutPacket(*Piece(1, 2, 3, 2, {5})));
    EXPECT_FALSE(channel.PutPacket(*Piece(1, 0, 3, 2, {1, 2})));
    const GNwPacketPtr refused[] = {
        Piece(1, 0, 3, 2, {9, 9}),     // repeated
        Piece(1, 1, 3, 3, {9, 9, 9}),  // of another size than its fellows
        Piece(1, 7, 8, 2, {9, 9}),     // of another count
        Piece(2, 0, 0, 2, {9}),       Piece(3, 8, 9, 2, {9}),     Piece(4, 1, 1, 2, {9}),
        Piece(5, 0, 1, 1, {9, 9}),    Piece(6, 1, 2, 40000, {9}), Piece(7, 0, 1, 65535, {9}),
    };
    for (const GNwPacketPtr& piece : refused) EXPECT_FALSE(channel.PutPacket(*piece));
    ASSERT_TRUE(channel.PutPacket(*Piece(1, 1, 3, 2, {3, 4})));
    EXPECT_EQ(test::ToBytes(channel.GetPacket()->Body()), (Bytes{1, 2, 3, 4, 5}));
    EXPECT_FALSE(channel.GetPacket());
}

TEST_F(GNwChannel, UDPForgetsAHalfRebuiltPacketAfterTwentySeconds) {
    GNwRUDPNotGuaranteedReceiveChannel channel(*this);
    channel.PutPacket(*Piece(1, 0, 2, 1, {1}));
    m_clock.Advance(21s);
    channel.PutPacket(*Piece(2, 0, 2, 1, {2}));
    channel.PutPacket(*Piece(1, 1, 2, 1, {1}));
    channel.PutPacket(*Piece(2, 1, 2, 1, {2}));
    EXPECT_EQ(channel.GetPacket()->MessageNo(), 2);
    EXPECT_FALSE(channel.GetPacket());
}

TEST_F(GNwChannel, MostRecentReceiveHandsOutOnlyTheNewest) {
    GNwRUDPMostRecentReceiveChannel udp(*this);
    GNwTCPMostRecentReceiveChannel tcp(*this);
    for (const int number : {5, 7, 6, 30000, 60000, 65530, 0}) {
        EXPECT_EQ(udp.PutPacket(*MakePacket({}, PT_MOST_RECENT, number)), number != 6);
        tcp.PutPacket(*MakePacket({}, PT_MOST_RECENT, number));
    }
    for (GNwReceiveChannel* channel : std::initializer_list<GNwReceiveChannel*>{&udp, &tcp}) {
        EXPECT_EQ(channel->GetPacket()->MessageNo(), 0);
        EXPECT_FALSE(channel->GetPacket());
    }
}

TEST_F(GNwChannel, TimeCriticalReceiveCountsHalfTheLatencyOnUDP) {
    GNwTCPTimeCriticalReceiveChannel tcp(*this);
    GNwRUDPTimeCriticalReceiveChannel udp(*this);
    for (const int life : {1, 3, 5}) {
        tcp.PutPacket(*Living(life));
        udp.PutPacket(*Living(life));
    }
    m_clock.Advance(2s);
    EXPECT_EQ(tcp.GetPacket()->GetTypeParameter(), 3);
    EXPECT_EQ(udp.GetPacket()->GetTypeParameter(), 5);
}

}  // namespace
