#include <random>

#include <gtest/gtest.h>

#include "platform/Clock.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RawPeer.h"
#include "zumi/distributed/GDsSystemMsgs.h"
#include "zumi/distributed/GDsTransportLayer.h"
#include "zumi/distributed/GDsTransportLayerLink.h"
#include "zumi/distributed/GMnAppKind.h"
#include "zumi/network/GNwNetwork.h"

namespace {

using namespace std::chrono_literals;
using test::Bytes;
using test::MakePacket;
using test::RawPeer;

// Key 0x0605.
struct NumberMsg : GDsMsgT<NumberMsg, 3, 5> {
    int32_t m_iNumber = 0;

    bool Fields(GDsArchive& a) { return a.Int(m_iNumber, 24); }
};

struct BulkMsg : GDsMsgT<BulkMsg, 3, 6> {
    int m_iWords = 0;

    bool Fields(GDsArchive& a) {
        int32_t word = -1;
        for (int i = 0; i < m_iWords; ++i) {
            if (!a.Int(word, 32)) return false;
        }
        return true;
    }
};

// Count 1, end 72 (1 + 72 * 512 = 0x9001), the two bits of an empty address, padding, key and number.
const Bytes kOneMessage = {0x01, 0x90, 0x00, 0x00, 0x05, 0x06, 0x09, 0x00, 0x00};

class TransportLink : public testing::Test {
protected:
    void SetUp() override {
        GNwNetwork::Initialize();
        m_factory.Register<NumberMsg, GDsMsgRouteMsg>();
        ASSERT_TRUE(m_pListener->BindAndListen({test::kLoopbackHost, 0}));
        m_pLink = Attach(m_peer);
    }
    GDsLinkHandle Attach(RawPeer& peer) {
        peer.ConnectTo(m_pListener->GetSocketLocalAddress().GetPort());
        GDsTransportLayerLink* link = nullptr;
        test::RepeatUntil([&] { return (link = m_pListener->Accept()) != nullptr; });
        return GDsLinkHandle(link);
    }
    template <class Condition>
    bool PollUntil(Condition condition) {
        return test::RepeatUntil([&] { return m_layer.Poll(), condition(); });
    }
    static bool SendNumber(GDsTransportLayerLink& link, int number, bool guaranteed = true) {
        NumberMsg msg;
        msg.m_iNumber = number;
        return link.SendMsg(msg, guaranteed);
    }
    // -1 for a message that cannot be built.
    int TakeNumber() {
        bool error = false;
        const std::unique_ptr<GDsMsg> msg = m_pLink->RecvMsgWithFactory(m_factory, error);
        EXPECT_EQ(error, !msg);
        return msg ? static_cast<NumberMsg&>(*msg).m_iNumber : -1;
    }
    bool AwaitMsg() {
        return PollUntil([&] { return m_pLink->PrepareNextMsg(); });
    }
    static Bytes ReadBody(RawPeer& peer, int type = PT_GUARANTEED_ORDERED) {
        const GNwPacketPtr packet = peer.ReadPacket();
        return packet && packet->PacketType() == type ? test::ToBytes(packet->Body()) : Bytes(2);
    }
    int ReadCount() { return GNwLoad<uint16_t>(ReadBody(m_peer).data()) & 511; }

    platform::ManualClock m_clock;
    test::LogCapture m_log;
    GDsTransportLayer m_layer;
    GDsSerializableFactory m_factory;
    GDsLinkHandle m_pListener{m_layer.CreateLink(GDSLINKPROTOCOL_TCP)};
    GDsLinkHandle m_pLink;
    RawPeer m_peer;
};

TEST_F(TransportLink, PacksMessagesBitForBit) {
    SendNumber(*m_pLink, 9);
    NumberMsg addressed;
    addressed.m_iNumber = 0xABCDEF;
    addressed.GetAddress().SetChannel(5, 9);
    m_pLink->SendMsg(addressed, true);
    SendNumber(*m_pLink, 9, false);
    ASSERT_TRUE(m_pLink->FlushAll());

    EXPECT_EQ(
        ReadBody(m_peer),
        (Bytes{
            0x02, 0x90, 0x00, 0x00, 0x05, 0x06, 0x09, 0x00, 0x00,  // count 2; the first ends at bit 72
            0xA8, 0x00,                                            // the second ends at 168
            0xB0, 0x00, 0x20, 0x01, 0x00,  // bit 92: a channel; type 5 from bit 93, ID 9 from bit 109; padding to 128
            0x05, 0x06, 0xEF, 0xCD, 0xAB}));
    EXPECT_EQ(ReadBody(m_peer, PT_NOT_GUARANTEED), kOneMessage);
    EXPECT_EQ(addressed.GetSizeInBits(), 96);
}

TEST_F(TransportLink, FullPacketsLeaveAndBadMessagesLeaveNoTrace) {
    for (int i = 0; i < 512; ++i) SendNumber(*m_pLink, i);
    EXPECT_EQ(ReadCount(), 511);

    BulkMsg bulk;
    bulk.m_iWords = 8190;
    EXPECT_TRUE(m_pLink->SendMsg(bulk, true));
    EXPECT_TRUE(m_log.Contains("Msg: BulkMsg buffer overflow, repack to another packet."));
    EXPECT_EQ(ReadCount(), 1);

    bulk.m_iWords = 8191;
    EXPECT_FALSE(m_pLink->SendMsg(bulk, true));
    EXPECT_TRUE(m_log.Contains("Buffer overflow but can't repack to another packet...(Msg:BulkMsg)"));
    EXPECT_EQ(ReadBody(m_peer).size(), 32766u);

    EXPECT_FALSE(SendNumber(*m_pLink, 1 << 24));
    EXPECT_TRUE(m_log.Contains("Msg: NumberMsg write error"));
    SendNumber(*m_pLink, 9);
    m_pLink->FlushAll();
    EXPECT_EQ(ReadBody(m_peer), kOneMessage);
}

TEST_F(TransportLink, ForwardsAndWrapsWithoutDecoding) {
    // End 112. From bit 28: stub part, not guaranteed, type 4, registration ID 12, no channel: 44 bits, no padding.
    m_peer.WritePacket(
        MakePacket({0x01, 0xE0, 0x00, 0x10, 0x01, 0x06, 0x00, 0x00, 0x00, 0x05, 0x06, 0x09, 0x00, 0x00}));
    RawPeer farPeer;
    const GDsLinkHandle onward = Attach(farPeer);
    ASSERT_TRUE(AwaitMsg());
    EXPECT_EQ(m_pLink->GetCurrentAddress().ToString(), "4.12.0.0");
    ASSERT_TRUE(m_pLink->ForwardCurrentMsg(*onward, 4));
    onward->FlushAll();
    EXPECT_EQ(ReadBody(farPeer, PT_NOT_GUARANTEED), kOneMessage);

    // A route message goes out again as what it carries, without a key of its own.
    bool error = false;
    m_pLink->SetMsgFactory(&m_factory);
    const std::unique_ptr<GDsMsg> route = m_pLink->RecvMsg(error);
    ASSERT_TRUE(route && route->GetID() == 497);
    route->SetAddress({});
    onward->SendMsg(*route, true);
    onward->FlushAll();
    EXPECT_EQ(ReadBody(farPeer), kOneMessage);

    // The two bits of padding that came in count towards the copy's length: it ends at 74.
    m_peer.WritePacket(MakePacket(kOneMessage));
    ASSERT_TRUE(AwaitMsg());
    m_pLink->ForwardCurrentMsg(*onward, 4);
    onward->FlushAll();
    EXPECT_EQ(ReadBody(farPeer), (Bytes{0x01, 0x94, 0x00, 0x00, 0x05, 0x06, 0x09, 0x00, 0x00, 0x00}));
}

TEST_F(TransportLink, HostileBodiesCostOnlyThemselves) {
    const struct {
        const char* fault;
        Bytes body;
        std::vector<int> numbers;
    } cases[] = {
        {"no body", {}, {}},
        {"half a count", {1}, {}},
        {"count 0", {0x00, 0x90, 0, 0, 5, 6, 1, 0, 0}, {}},
        {"count too high", {0xFF, 0x91, 0, 0, 5, 6, 1, 0, 0}, {1}},
        {"position backwards", {0x02, 0x12, 0, 0, 5, 6, 1, 0, 0}, {}},
        {"position outside", {0x01, 0x92, 0, 0, 5, 6, 1, 0, 0}, {}},
        {"address past the end", {0x01, 0x40, 0, 0x10, 5, 6, 1, 0, 0, 0, 0, 0}, {}},
        {"unknown key", {0x01, 0x90, 0, 0, 7, 7, 1, 0, 0}, {-1}},
        {"short body before a neighbour", {0x02, 0x70, 0, 0, 5, 6, 1, 0x78, 0, 0, 5, 6, 2, 0, 0}, {-1, 2}},
    };
    for (const auto& [fault, body, expected] : cases) {
        m_log.Clear();
        m_peer.WritePacket(MakePacket(body));
        m_peer.WritePacket(MakePacket(kOneMessage));
        std::vector<int> numbers;
        while (AwaitMsg() && numbers.emplace_back(TakeNumber()) != 9) continue;
        numbers.pop_back();
        EXPECT_EQ(numbers, expected) << fault;
        EXPECT_FALSE(m_log.Text().empty()) << fault;
    }
}

TEST_F(TransportLink, APeersLastMessageOutlivesItsClose) {
    m_peer.WritePacket(MakePacket(kOneMessage));
    m_peer.socket.Close();
    ASSERT_TRUE(PollUntil([&] { return m_log.Contains("GNwSocket::Receive error!"); }));
    ASSERT_TRUE(m_pLink->IsConnected() && m_pLink->PrepareNextMsg());
    m_layer.Poll();
    EXPECT_TRUE(m_pLink->IsConnected());
    EXPECT_EQ(TakeNumber(), 9);
    EXPECT_FALSE(m_pLink->IsConnected());
}

TEST_F(TransportLink, NumberedMessagesSurviveASplittingRelayAndTheSequenceWrap) {
    constexpr int kCount = 100000;
    constexpr int kInFlight = 100;
    RawPeer relayInput;
    const GDsLinkHandle sender = Attach(relayInput);
    std::mt19937 random(1);
    int sent = 0;
    for (int received = 0; received < kCount;) {
        ASSERT_TRUE(sender->IsConnected() && m_pLink->IsConnected());
        for (; sent < std::min(kCount, received + kInFlight); ++sent) {
            ASSERT_TRUE(SendNumber(*sender, sent) && sender->FlushAll());
        }
        Bytes chunk(1 + random() % (random() % 2 ? 4 : 600));
        chunk.resize(relayInput.socket.Receive(chunk).bytes);
        for (std::span<const uint8_t> rest = chunk; !rest.empty(); m_layer.Poll()) {
            rest = rest.subspan(m_peer.socket.Send(rest).bytes);
        }
        if (chunk.empty()) m_layer.Poll();
        while (m_pLink->PrepareNextMsg()) ASSERT_EQ(TakeNumber(), received++);
    }
    EXPECT_EQ(GNwNetwork::LastError(), 0);
}

TEST_F(TransportLink, ListensAndConnectsOnlyWhereItCan) {
    const GDsAddress taken = m_pListener->GetSocketLocalAddress();
    const GDsLinkHandle second(m_layer.CreateLink(GDSLINKPROTOCOL_TCP));
    EXPECT_FALSE(second->BindAndListen(taken));
    EXPECT_FALSE(second->BindAndListen(taken));

    for (const int protocol : {GDSLINKPROTOCOL_UDP, GDSLINKPROTOCOL_TWIN, GDSLINKPROTOCOL_TCP}) {
        const GDsLinkHandle link(m_layer.CreateLink(protocol));
        link->SetPeerAddress(taken);
        EXPECT_EQ(link->IsPeerAddressUsable(), protocol != GDSLINKPROTOCOL_TWIN);
        EXPECT_FALSE(SendNumber(*link, 1) && link->FlushAll());
        EXPECT_FALSE(link->Connect(true, 0, false, true));
        if (protocol != GDSLINKPROTOCOL_TCP) continue;
        EXPECT_TRUE(PollUntil([&] { return m_clock.Advance(1s), link->Connect(true, 0, false, true); }));
        EXPECT_EQ(link->GetSocketPeerAddress(), taken);
    }
    EXPECT_TRUE(m_log.Contains("protocol GDSLINKPROTOCOL_UDP is not supported: a link is TCP or twin"));
}

TEST_F(TransportLink, TwinLinksCarryMessages) {
    const GDsLinkHandle listener(m_layer.CreateLink(GDSLINKPROTOCOL_TWIN));
    ASSERT_TRUE(listener->BindAndListen({test::kLoopbackHost, 0, 0}));
    const GDsLinkHandle client(m_layer.CreateLink(GDSLINKPROTOCOL_TWIN));
    client->SetPeerAddress({test::kLoopbackHost, listener->GetSocketLocalAddress().GetPort(), 0});
    m_pLink.reset();
    ASSERT_TRUE(PollUntil([&] {
        if (!m_pLink) m_pLink.reset(listener->Accept());
        return client->Connect(true, 0, false, true) && m_pLink;
    }));
    ASSERT_TRUE(SendNumber(*client, 7) && client->FlushAll() && AwaitMsg());
    EXPECT_EQ(TakeNumber(), 7);
}

TEST_F(TransportLink, PassesOfExactlyTheIntervalPollEverySecondTime) {
    m_layer.SetPollInterval(0.25f);
    for (int round = 1; round <= 2; ++round) {
        // Each poll logs one failed attempt to reach nowhere.
        const GDsLinkHandle link(m_layer.CreateLink(GDSLINKPROTOCOL_TCP));
        link->Connect(true, 0, true, false);
        m_clock.Advance(1s);
        m_log.Clear();
        m_layer.Update(1, 0.25f);
        EXPECT_FALSE(m_log.Contains("Connect to"));
        m_layer.Update(1, 0.25f);
        EXPECT_TRUE(m_log.Contains("Connect to"));
    }
}

TEST(GMnAppKind, OnlyAnotherFlavourIsReported) {
    test::LogCapture log;
    EXPECT_TRUE(gAppKindMatches);
    EXPECT_FALSE(GMnCheckAppKind(GMN_APP_FROM_RUN));
    EXPECT_TRUE(log.Contains("Assertion failed"));
}

}  // namespace
