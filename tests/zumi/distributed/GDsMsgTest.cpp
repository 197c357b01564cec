#include <gtest/gtest.h>

#include "tests/support/LogCapture.h"
#include "tests/support/MemoryStub.h"
#include "zumi/Utility/GUtStringStream.h"
#include "zumi/distributed/GDsRouteMsgs.h"
#include "zumi/distributed/GDsRouterSystem.h"

namespace {

using Bytes = std::vector<uint8_t>;
using test::FromWireBytes;
using test::WireBytes;

enum class Colour { Red, Green, Blue };

struct Row {
    int16_t id = 0;
    std::string name;

    bool Fields(GDsArchive& a) { return a.Int(id, 10) && a.String(name); }
};

template <GDsEncoding Encoding>
struct EveryFieldMsg : GDsMsgT<EveryFieldMsg<Encoding>, 3, 7, Encoding> {
    int32_t m_iSigned = 0;
    int64_t m_iLong = 0;
    Colour m_eColour = Colour::Red;
    bool m_bFlag = false;
    float m_fValue = 0;
    GDsAddress m_host;
    std::vector<Row> m_rows;
    std::vector<uint32_t> m_ids;

    bool Fields(GDsArchive& a) {
        return a.Int(m_iSigned, 32) && a.Int64(m_iLong) && a.Int(m_eColour, 2) && a.Flag(m_bFlag) &&
               a.Float(m_fValue) && a.Address(m_host) && a.List(m_rows, 8, 2) &&
               a.List(m_ids, 32, [&](uint32_t& id) { return a.Int(id, 20); });
    }
};

struct ListMsg : GDsMsgT<ListMsg, 3, 8> {
    static constexpr size_t kMost = 2;
    std::vector<uint8_t> m_few;
    std::vector<uint8_t> m_many;

    bool Fields(GDsArchive& a) {
        const auto byte = [&](uint8_t& value) { return a.Int(value, 8); };
        return a.List(m_few, 8, byte, kMost) && a.List(m_many, 32, byte);
    }
};

struct OpaqueMsg : GDsKeyedMsgT<OpaqueMsg, 3, 6, GDsStreamMsgT<16>> {};

struct StreamedMsg : GDsMsgT<StreamedMsg, 3, 6, GDsEncoding::Streamed> {
    int m_iValue = 0;

    bool Fields(GDsArchive& a) { return a.Int(m_iValue, 13); }
};

// The size 13 in 20 bits, padding, and 0x1ABC.
const Bytes kThirteenBits = {0x06, 0x06, 0x0D, 0x00, 0x00, 0xBC, 0x1A};

// Both directions against the bytes.
template <class Msg>
void ExpectWire(Msg msg, const Bytes& bytes) {
    SCOPED_TRACE(msg.GetName());
    EXPECT_EQ(WireBytes(msg), bytes);
    GDsSerializableFactory factory;
    factory.Register<Msg>();
    const std::unique_ptr<GDsMsg> read = FromWireBytes(bytes, factory);
    ASSERT_TRUE(read);
    EXPECT_EQ(WireBytes(*read), bytes);
    EXPECT_EQ(WireBytes(*factory.CloneMsg(msg)), bytes);
}

template <GDsEncoding Encoding>
void ExpectEveryFieldSurvives() {
    using Msg = EveryFieldMsg<Encoding>;
    Msg msg;
    msg.m_iSigned = -7;
    msg.m_iLong = -5'000'000'000;
    msg.m_eColour = Colour::Blue;
    msg.m_bFlag = true;
    msg.m_fValue = 1.5f;
    msg.m_host = {"10.0.0.1", 80};
    msg.m_rows = {{1, "one"}, {1023, ""}};
    msg.m_ids = {9, 8};
    GDsSerializableFactory factory;
    factory.Register<Msg>();
    const Bytes bytes = WireBytes(msg);

    const std::unique_ptr<GDsMsg> read = FromWireBytes(bytes, factory);
    ASSERT_TRUE(read);
    const Msg& copy = dynamic_cast<Msg&>(*read);
    EXPECT_EQ(std::tie(copy.m_iSigned, copy.m_iLong, copy.m_eColour, copy.m_bFlag, copy.m_fValue, copy.m_ids),
              std::tie(msg.m_iSigned, msg.m_iLong, msg.m_eColour, msg.m_bFlag, msg.m_fValue, msg.m_ids));
    EXPECT_TRUE(copy.m_host == msg.m_host);
    ASSERT_EQ(copy.m_rows.size(), 2u);
    EXPECT_EQ(copy.m_rows[0].name, "one");
    EXPECT_EQ(copy.m_rows[1].id, 1023);
    for (size_t size = 0; size < bytes.size(); ++size) {
        EXPECT_FALSE(FromWireBytes(std::span(bytes).first(size), factory)) << size;
    }

    msg.m_rows[0].id = 1024;
    EXPECT_EQ(WireBytes(msg), Bytes());
}

}  // namespace

TEST(VirAddress, WireFormAndText) {
    GDsVirAddress channelOnly;
    channelOnly.SetChannel(5, 9);
    GDsVirAddress full(237, GUtIntTypeIntID(1, 2), 1);
    full.SetChannel(1, 3);
    const struct {
        GDsVirAddress address;
        int bits;
        Bytes bytes;
        const char* text;
    } cases[] = {
        {{}, 2, {0x00}, "0.0.0.0"},
        {channelOnly, 34, {0x16, 0x00, 0x24, 0x00, 0x00}, "0.0.5.9"},
        {{4, 12, 0}, 44, {0x13, 0x60, 0, 0, 0, 0}, "4.12.0.0"},
        {full, 108, {0xB7, 0x0F, 0, 0, 0, 0x10, 0, 0, 0, 0x18, 0, 0x30, 0, 0}, "237.(1:2).1.3"},
    };
    for (const auto& c : cases) {
        GUtMemoryStream out(32), in{std::span(c.bytes)};
        ASSERT_TRUE(c.address.Serialize(out));
        EXPECT_EQ(out.GetBitSize(), c.bits);
        EXPECT_EQ(Bytes(out.GetBytes().begin(), out.GetBytes().end()), c.bytes);
        GDsVirAddress read;
        ASSERT_TRUE(read.UnSerialize(in));
        EXPECT_EQ(read.ToString(), c.text);
    }
}

TEST(VirAddress, ComparesOnlyWhatIsInUse) {
    const GDsVirAddress address(231, 1, GDsVirChannelType(231, 0));
    EXPECT_EQ(address.GetChannelType(), 59136);
    EXPECT_TRUE(address.IsAssigned(false));

    GDsVirAddress other(231, GUtIntTypeIntID(-5, 0), 59136);
    EXPECT_TRUE(address < other);
    other.SetStub(231, 1);
    other.SetGuaranteed(false);
    EXPECT_TRUE(address == other);
    other.SetChannel(59136, 4);
    EXPECT_TRUE(address != other && address.EqualsByChannelType(other));
    other.SetChannel(0, 1);
    EXPECT_TRUE(other.IsAssigned(true) && !other.IsAssigned(false));
}

TEST(Msg, StubMessagesOnTheWire) {
    ExpectWire(GDsMsgPingMsg(), {0xEF, 0x01});
    ExpectWire(GDsMsgStubDisconnect(), {0xEE, 0x01});

    GDsMsgStubDisconnected notice;
    notice.m_eReason = GDsDisconnectReason::RemoteRequest;
    ExpectWire(notice, {0xED, 0x01, 0x18, 0xD4});

    GDsMsgStubConnectChecking checking;
    checking.m_iStubType = 3;
    checking.m_iConnectionType = 7;
    checking.m_iStubRegID = 513;
    ExpectWire(checking, {0xF2, 0x01, 0x03, 0x07, 0x01, 0x02});

    // Three framed integers of 21, 45 and 45 bits.
    GDsMsgStubConnectSetting setting;
    setting.m_iStubType = 3;
    setting.m_innerID = {1, 2};
    ExpectWire(setting, {0xF3, 0x01, 0x40, 0x0C, 0x18, 0xA0, 0, 0, 0, 0, 0x03, 0x24, 0, 0, 0, 0x60});

    GDsMsgVirStubAcceptConnect accept;
    accept.m_replyAddress = {4, 12, 0};
    ExpectWire(accept, {0xF5, 0x01, 0x13, 0x60, 0, 0, 0, 0});
    EXPECT_STREQ(accept.GetName(), "GDsMsgVirStubAcceptConnect");
}

TEST(Msg, RouteMessagesOnTheWire) {
    GDsMsgRouteQuest quest;
    quest.m_identity = {231, 1};
    ExpectWire(quest, {0x04, 0xEE, 0xE7, 0x02, 0, 0, 0, 0});

    GDsMsgRouteQuestEntity entity;
    entity.m_bUseInner = false;
    entity.m_eOperation = GDsLinkOperation::Remove;
    entity.m_identity = {231, 1};
    ExpectWire(entity, {0x05, 0xEE, 0x02, 0, 0, 0, 0xCE, 0x05, 0, 0, 0, 0});

    GDsMsgRouteLink link;
    link.m_first = {231, 1};
    link.m_eOperation = GDsLinkOperation::Remove;
    ExpectWire(link, {0x03, 0xEE, 0xE7, 0x02, 0, 0, 0, 0, 0, 0, 0, 0, 0x04, 0, 0, 0, 0x04});
}

TEST(Msg, FieldsSurviveInEveryEncodingAndAShortBodyIsDiscarded) {
    ExpectEveryFieldSurvives<GDsEncoding::Raw>();
    ExpectEveryFieldSurvives<GDsEncoding::Typed>();
    ExpectEveryFieldSurvives<GDsEncoding::Streamed>();
}

TEST(Msg, CountsAreNotTrusted) {
    GDsSerializableFactory factory;
    factory.Register<ListMsg>();
    const test::LogCapture log;
    EXPECT_TRUE(FromWireBytes(Bytes{0x08, 0x06, 2, 7, 7, 1, 0, 0, 0, 7}, factory));
    EXPECT_FALSE(FromWireBytes(Bytes{0x08, 0x06, 3, 7, 7, 7, 0, 0, 0, 0}, factory));
    EXPECT_FALSE(FromWireBytes(Bytes{0x08, 0x06, 0, 0xFF, 0xFF, 0xFF, 0xFF, 7}, factory));
    EXPECT_TRUE(log.Contains("Constructs msg-ListMsg#1544 fail!(stream issue)"));
}

TEST(Msg, StreamMessagesCarryTheirBits) {
    OpaqueMsg opaque;
    opaque.GetWriteStream()->WriteInt(0x1ABC, 13);
    EXPECT_EQ(WireBytes(opaque), kThirteenBits);
    StreamedMsg streamed;
    streamed.m_iValue = 0x1ABC;
    ExpectWire(streamed, kThirteenBits);

    GDsSerializableFactory factory;
    factory.Register<OpaqueMsg>();
    const std::unique_ptr<GDsMsg> read = FromWireBytes(kThirteenBits, factory);
    int value = 0;
    ASSERT_TRUE(read && read->GetReadStream()->ReadInt(value, 13));
    EXPECT_EQ(value, 0x1ABC);
    read->SetReceived();
    EXPECT_EQ(WireBytes(*read), kThirteenBits);

    Bytes tooLarge = {0x06, 0x06, 17 * 8, 0x00, 0x00};
    tooLarge.resize(40);
    EXPECT_FALSE(FromWireBytes(tooLarge, factory));
}

TEST(Msg, ARouteMessageUnpacksToWhatItCarries) {
    GDsSerializableFactory factory;
    factory.Register<StreamedMsg>();
    auto wrapper = std::make_unique<GDsMsgRouteMsg>();
    GUtMemoryStream content{std::span(kThirteenBits)};
    wrapper->SetReadSize(content.GetCapacity());
    ASSERT_TRUE(wrapper->SerializeFrom(content));

    const std::unique_ptr<GDsMsg> inner = GDsRouterSystem::UnPackMsg(std::move(wrapper), factory);
    ASSERT_TRUE(inner);
    EXPECT_EQ(dynamic_cast<StreamedMsg&>(*inner).m_iValue, 0x1ABC);
}

TEST(Factory, RefusesUnknownKeysAndBadFraming) {
    GDsSystemMsgFactory factory;
    const test::LogCapture log;
    EXPECT_FALSE(FromWireBytes(Bytes{0x05, 0x06}, factory));
    EXPECT_TRUE(log.Contains("factory entry: 0x605 not found"));
    EXPECT_TRUE(log.Contains("Msg of system Type:3, MsgID:5 not found"));
    // A wrong tag, and a wrong end mark.
    EXPECT_FALSE(FromWireBytes(Bytes{0xED, 0x01, 0x19, 0xD4}, factory));
    EXPECT_FALSE(FromWireBytes(Bytes{0xED, 0x01, 0x18, 0x14}, factory));
}

TEST(Factory, BuildsAMessageFromItsCommandLine) {
    GDsSerializableFactory factory;
    factory.Register<GDsMsgNetErrorMsg, ListMsg>();
    GUtStringStream command({"NULL", "-10"}), cut({"NULL"}), unknown({"null", "-10"});
    const std::unique_ptr<GDsMsg> msg = factory.ConstructFromCmdLine(command);
    ASSERT_TRUE(msg);
    EXPECT_EQ(dynamic_cast<GDsMsgNetErrorMsg&>(*msg).m_iErrorCode, -10);
    EXPECT_FALSE(factory.ConstructFromCmdLine(cut));
    EXPECT_FALSE(factory.ConstructFromCmdLine(unknown));
}

TEST(Factory, KeepsTheFirstEntryOfAKey) {
    GDsSerializableFactory factory, other;
    factory.Register<OpaqueMsg>();
    other.Register<StreamedMsg, ListMsg>();
    test::LogCapture log;
    factory.RegisterFactory(other, true);
    EXPECT_EQ(log.Text(), "");
    factory.Register<StreamedMsg>();
    EXPECT_TRUE(log.Contains("Insert FactoryEntry Fail"));
    EXPECT_STREQ(factory.ConstructInPrototype(OpaqueMsg::kKey, nullptr)->GetName(), "OpaqueMsg");
    factory.ReplaceFactoryEntry(std::make_unique<GUtSerialFactEntryT<StreamedMsg>>());
    EXPECT_STREQ(factory.Construct(OpaqueMsg::kKey, nullptr)->GetName(), "StreamedMsg");

    factory.SetRegistryRange(0, 0, 492, 511);
    factory.Register<GDsMsgRouteQuery>();
    EXPECT_TRUE(log.Contains("The ID you registering(1) is smaller than MinRegistryID(492)"));
    EXPECT_FALSE(log.Contains("The Type"));
    factory.UnregisterFactory(other);

    GUtStringStream listing;
    factory.ListEntries(listing);
    GUtString text;
    listing.ToString(text);
    EXPECT_EQ(text, "\"{ Obj:GDsMsgRouteQuery(#60929),[ <no-desc> ], cmdline: NULL}\n\"");
}
