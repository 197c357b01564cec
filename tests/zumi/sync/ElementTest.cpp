#include <gtest/gtest.h>

#include "platform/Text.h"
#include "tests/support/LogCapture.h"
#include "tests/zumi/sync/SyncPeer.h"

namespace {

using namespace test;

// Sends the value of one element to another, and returns the bytes that travelled.
Bytes Transfer(const GScElement& from, GScElement& to) {
    GUtMemoryStream stream(2048);
    EXPECT_TRUE(from.SerializeTo(stream));
    EXPECT_FALSE(stream.HasError());
    stream.SetWritePos(0);
    EXPECT_TRUE(to.SerializeFrom(stream));
    EXPECT_EQ(stream.GetPos(), stream.GetBitSize());
    return BytesOf(stream);
}

TEST(Element, IntegersTravelAsTheirDistanceFromTheMinimum) {
    const struct {
        int32_t min, max, value;
        int bits;
        Bytes bytes;
    } cases[] = {
        {0, 100, 100, 7, {0x64}},
        {-8, 7, -3, 4, {0x05}},
        {5, 5, 5, 0, {}},
        {-1, INT32_MAX, 258, 32, {0x02, 0x01, 0, 0}},
        {INT32_MIN, -1, -1, 31, {0xFF, 0xFF, 0xFF, 0x7F}},
    };
    for (const auto& c : cases) {
        GScInteger from, to;
        from.SetRange(c.min, c.max, true);
        to.SetRange(c.min, c.max, true);
        from = c.value;
        EXPECT_EQ(from.GetBitLen(), c.bits);
        EXPECT_EQ(Transfer(from, to), c.bytes);
        EXPECT_EQ(to.GetValue(), c.value);
    }

    GScLongLong from, to;
    from.SetRange(-1, (int64_t{1} << 40) - 2, true);
    to.SetRange(-1, (int64_t{1} << 40) - 2, true);
    from = 0x1200000033;
    EXPECT_EQ(Transfer(from, to), (Bytes{0x12, 0x34, 0, 0, 0}));
    EXPECT_EQ(to.GetValue(), 0x1200000033);
}

TEST(Element, FloatsAreTruncatedToTheirError) {
    const struct {
        float max, error;
        int bits;
    } widths[] = {{10, 0.0001f, 17}, {10, 0, 32}, {255, 1, 8}, {1000, 4, 8}, {3e9f, 1, 32}, {1e30f, 0.5f, 32}};
    for (const auto& c : widths) {
        GScFloat element;
        element.SetRange(0, c.max, false);
        element.SetError(c.error);
        EXPECT_EQ(element.GetBitLen(), c.bits) << c.max << " " << c.error;
    }

    GScFloat from, to;
    for (GScFloat* element : {&from, &to}) {
        element->SetRange(0, 10, false);
        element->SetError(0.0001f);
    }
    from = 3.14159f;
    EXPECT_EQ(Transfer(from, to), (Bytes{0xB7, 0x7A, 0x00}));  // 31415
    EXPECT_NEAR(to.GetValue(), 3.1415f, 1e-6);

    LogCapture log;
    GUtMemoryStream stream(16);
    from = -1.0f;
    EXPECT_FALSE(from.SerializeTo(stream));
    EXPECT_EQ(stream.GetPos(), 0);
    EXPECT_TRUE(log.Contains("fail value -1.000000, min 0.000000, max 10.000000, error 0.000100"));
}

TEST(Element, CountsOnlyRealChangesAndWraps) {
    GScInteger element;
    element = 0;
    EXPECT_EQ(element.GetChangeCounter(), 0xFFFF);
    element = 4;
    EXPECT_EQ(element.GetChangeCounter(), 0);
    EXPECT_TRUE(element.IsChanged());
    element = 4;
    EXPECT_FALSE(element.IsChanged());
    for (int i = 0; i < 65530; ++i) element += 1;
    EXPECT_EQ(element.GetChangeCounter(), 65530);
    element *= 2;
    EXPECT_EQ(element.GetChangeCounter(), 0);

    element.SetLock(true);
    element = 1;
    EXPECT_EQ(element.GetValue(), 131068);
    EXPECT_EQ((GScInteger(INT32_MAX) + 1).GetValue(), INT32_MIN);
    EXPECT_EQ((GScInteger(INT32_MIN) / -1).GetValue(), INT32_MIN);
}

TEST(Element, AValueOutOfRangeIsClampedOrReported) {
    LogCapture log;
    GScInteger level;
    level.SetElementID(8);
    level.SetRange(1, 99, true);
    EXPECT_EQ(level.GetValue(), 1);
    level = 150;
    EXPECT_EQ(level.GetValue(), 150);
    EXPECT_TRUE(log.Contains("iVal out of range! (iVal:150, iMin:1, iMax:99, elementID:8)"));

    log.Clear();
    level.SetAutoClamp(true);
    level = 300;
    EXPECT_EQ(level.GetValue(), 99);
    EXPECT_EQ(log.Text(), "");
}

TEST(Element, TextsAreCutBetweenWholeCharacters) {
    LogCapture log;
    GScString text("abc", 2);
    EXPECT_EQ(text.GetValue(), "ab");
    EXPECT_EQ(log.Text(), "");

    text.SetMaxLength(5);
    text += "消息"_gbk;
    EXPECT_EQ(text.GetValue(), GUtString("ab消"_gbk));
    EXPECT_EQ(text.GetPreviousValue(), "ab");
    EXPECT_TRUE(log.Contains("GScString::+=() warning !"));

    text -= "zz";
    text.ToLower();
    text += "";
    EXPECT_EQ(text.GetChangeCounter(), 0);
    text.ToUpper();
    EXPECT_EQ(text.ReplaceSubString("AB", "x"), 1);
    EXPECT_EQ(text.GetChangeCounter(), 2);

    GScString longest(std::string(1024, 'x')), received;
    Transfer(longest, received);
    EXPECT_EQ(received.GetValue().Length(), 1023);
}

TEST(Element, DescriptionHasItsLayoutAndRefusesAnExcessWidth) {
    GScInteger element;
    element.SetElementID(0x0102);
    element.SetSyncLevel(-35);
    element.SetRange(0, 100, true);
    element.SetAutoClamp(true);
    GUtMemoryStream stream(32);
    ASSERT_TRUE(element.SerializeDescTo(stream));
    // ID; sign 0 and 35; no group; period 1; 7 bits and no lock; then auto-clamp, so 0 and 100 stand one bit higher.
    EXPECT_EQ(BytesOf(stream),
              (Bytes{0x02, 0x01, 0, 0, 0x46, 0xFF, 0xFF, 0x01, 0x07, 0x01, 0, 0, 0, 0xC8, 0, 0, 0, 0}));

    GScInteger copy;
    stream.SetWritePos(0);
    ASSERT_TRUE(copy.SerializeDescFrom(stream));
    EXPECT_EQ(copy.GetSyncLevel(), -35);
    EXPECT_EQ(copy.GetBitLen(), 7);
    EXPECT_EQ(copy.GetMax(), 100);

    stream.GetBuffer()[8] = 33;
    stream.SetWritePos(0);
    EXPECT_FALSE(copy.SerializeDescFrom(stream));
    EXPECT_EQ(copy.GetBitLen(), 7);
}

TEST(ElementList, BuildsTheSameObjectOnTheOtherSide) {
    GScSyncSystem system(kSyncInterval);
    SampleObject source(system), target(system, kObjectID + 1);
    source.m_health = 77;
    source.m_name = "Ann";
    source.m_money = -5;
    GUtMemoryStream stream(256);
    ASSERT_TRUE(source.SerializeSyncElementList(stream, true, true));

    GScSyncObj built;
    stream.SetWritePos(0);
    ASSERT_TRUE(built.UnSerializeSyncElementList(stream));
    EXPECT_EQ(built.GetAllElementsMaxBits(), 7 + 4 + 32 + 17 + 64 + 7 * 3 + 1);
    EXPECT_EQ(built.GetElement(4)->GetGroup(), 7);
    ASSERT_TRUE(target.CopyElementsFrom(built));
    EXPECT_EQ(target.m_health.GetValue(), 77);
    EXPECT_EQ(target.m_name.GetValue(), "Ann");
    EXPECT_EQ(target.m_money.GetValue(), -5);

    GUtMemoryStream small(20);
    EXPECT_FALSE(source.SerializeSyncElementList(small, true, true));
    EXPECT_EQ(small.GetBitSize(), 0);

    // A false count, one bare integer, and then type code 7.
    GUtMemoryStream bad(Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0xE1});
    GScSyncObj partial;
    EXPECT_FALSE(partial.UnSerializeSyncElementList(bad));
    EXPECT_EQ(partial.GetElementCount(), 1);
    EXPECT_FALSE(target.CopyElementsFrom(partial));
}

}  // namespace
