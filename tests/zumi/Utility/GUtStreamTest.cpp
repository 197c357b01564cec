#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "zumi/Utility/GUtMemoryStream.h"
#include "zumi/Utility/GUtStringStream.h"

namespace {

using Bytes = std::vector<uint8_t>;

Bytes BytesOf(const GUtMemoryStream& stream) {
    return {stream.GetBytes().begin(), stream.GetBytes().end()};
}

constexpr int64_t kWide = 0x2'00000001;

bool WriteRecord(GUtMemoryStream& stream) {
    const uint8_t embedded = 0x15;
    return stream.WriteInt(5, 3) && stream.WriteString("ab") && stream.WriteFloat(1.0f, 16) &&
           stream.WriteLongLong(kWide, 34) && stream.WriteStream(&embedded, 5) && stream.WriteBool(true);
}

bool ReadRecord(GUtMemoryStream& stream) {
    int number = 0;
    GUtString text;
    float real = 0;
    int64_t wide = 0;
    GUtMemoryStream embedded(1);
    bool flag = false;
    if (!(stream.ReadInt(number, 3) && stream.ReadString(text) && stream.ReadFloat(real, 16) &&
          stream.ReadLongLong(wide, 34) && stream.ReadStream(embedded) && stream.ReadBool(flag))) {
        return false;
    }
    EXPECT_TRUE(number == 5 && text == "ab" && real == 1.0f && wide == kWide && flag);
    EXPECT_TRUE(embedded.GetBitSize() == 5 && embedded.GetBuffer()[0] % 32 == 0x15);
    return true;
}

TEST(GUtMemoryStream, MixedRecordHasItsWireBytesAndNoTruncationReads) {
    const Bytes plain = {0x1D, 0x00, 'a', 'b', 0, 0x02, 0x81, 0x06, 0, 0, 0, 0x14, 0, 0, 0x35};
    const Bytes framed = {0x18, 0xD4, 0x1B, 0x00, 'a',  'b',  0,    0x16, 0x44, 0x20, 0xD0, 0x10,
                          0x19, 0,    0,    0,    0x60, 0x16, 0x00, 0x00, 0xD5, 0x08, 0x34};
    for (const bool typeInfo : {false, true}) {
        SCOPED_TRACE(typeInfo);
        const Bytes& expected = typeInfo ? framed : plain;
        GUtMemoryStream writer(64);
        writer.SetTypeInfo(typeInfo);
        EXPECT_TRUE(WriteRecord(writer));
        EXPECT_EQ(BytesOf(writer), expected);

        for (size_t size = 0; size <= expected.size(); ++size) {
            GUtMemoryStream reader(std::span(expected.data(), size));
            reader.SetTypeInfo(typeInfo);
            EXPECT_EQ(ReadRecord(reader), size == expected.size()) << size;
            EXPECT_EQ(reader.HasError(), size != expected.size()) << size;
        }
    }
}

TEST(GUtMemoryStream, RawBitsTouchOnlyTheirOwnPlacesAnywhereInTheBuffer) {
    constexpr int kBits = 37 * 8;
    std::mt19937 random(1);
    GUtMemoryStream stream(kBits / 8);
    Bytes model(kBits / 8);
    for (int round = 0; round < 5000; ++round) {
        const int count = random() % 33;
        const int start = random() % (kBits - count + 1);
        const uint32_t value = random();
        for (int bit = 0; bit < count; ++bit) {
            uint8_t& byte = model[(start + bit) / 8];
            byte = (byte & ~(1 << (start + bit) % 8)) | (value >> bit & 1) << (start + bit) % 8;
        }
        stream.SetWritePos(start);
        ASSERT_TRUE(stream._WriteInt(value, count));
        ASSERT_EQ(Bytes(stream.GetBuffer(), stream.GetBuffer() + model.size()), model);
        stream.SetWritePos(start);
        uint32_t read = 0;
        ASSERT_TRUE(stream._ReadInt(read, count));
        ASSERT_EQ(read, value % (uint64_t{1} << count));
    }
}

TEST(GUtMemoryStream, RefusesValuesThatDoNotFit) {
    GUtMemoryStream stream(16);
    EXPECT_FALSE(stream.WriteInt(4, 2) || stream.WriteInt(-1, 31) || stream.WriteInt(0, 33) || stream.WriteInt(0, -1) ||
                 stream.WriteLongLong(-1, 63) || stream.WriteLongLong(kWide, 33) || stream.WriteLongLong(0, 65));
    EXPECT_EQ(stream.TakeError(), GUtStream::ERROR_RANGE);
    EXPECT_EQ(stream.GetBitSize(), 0);

    GUtMemoryStream noRoomForEndMark(2);
    noRoomForEndMark.SetTypeInfo(true);
    EXPECT_FALSE(noRoomForEndMark.WriteInt(1, 4));

    const Bytes large(65536);
    GUtMemoryStream roomy(70000);
    EXPECT_FALSE(roomy.WriteStream(large.data(), 524288 - 27, false));
    EXPECT_EQ(roomy.TakeError(), GUtStream::ERROR_OVERFLOW);
    EXPECT_TRUE(roomy.WriteStream(large.data(), 524288 - 28, false));
    EXPECT_FALSE(stream.Assign(roomy) || roomy.CopyTo(stream));
}

TEST(GUtMemoryStream, MismatchedFramesLeaveAnError) {
    // The integer 5 in 3 bits is 18 D4; these have another tag, count and end mark.
    for (const Bytes& bytes : {Bytes{0x1A, 0xD4}, Bytes{0x20, 0xD4}, Bytes{0x18, 0x54}}) {
        GUtMemoryStream stream(bytes);
        stream.SetTypeInfo(true);
        int value = 0;
        EXPECT_FALSE(stream.ReadInt(value, 3));
        EXPECT_EQ(stream.TakeError(), GUtStream::ERROR_FRAMING);
    }
}

TEST(GUtMemoryStream, CutsLongStringsAndTruncatesShortFloats) {
    GUtMemoryStream stream(2000);
    EXPECT_TRUE(stream.WriteString(std::string(1500, 'x')) && stream.WriteFloat(-7.9f, 12));
    EXPECT_EQ(stream.TakeError(), GUtStream::ERROR_STRING_CUT);
    stream.SetWritePos(0);
    GUtString text;
    float value = 0;
    EXPECT_TRUE(stream.ReadString(text) && stream.ReadFloat(value, 12));
    EXPECT_EQ(text.Length(), 1023);
    EXPECT_EQ(value, -7.0f);
}

TEST(GUtMemoryStream, CompensationCountsTheAlignment) {
    GUtMemoryStream stream(Bytes{0x01, 0xAB});
    GUtMemoryStream target(4);
    stream.SetWritePos(3);
    EXPECT_FALSE(stream.ReadStream(target, 4, true) || stream.ReadStream(target, 13, false));
    EXPECT_TRUE(stream.ReadStream(target, 13, true));
    EXPECT_EQ(BytesOf(target), Bytes{0xAB});

    uint8_t outside[2] = {};
    GUtMemoryStream borrower(outside, 2);
    EXPECT_TRUE(target.CopyTo(borrower) && target.CopyTo(borrower));
    borrower.SetBufferSize(8);
    EXPECT_EQ(outside[1], 0xAB);
}

TEST(GUtStringStream, KeepsATokenPerValue) {
    GUtStringStream stream;
    stream.WriteInt(-3, 32);
    stream.WriteFloat(1.5f, 32);
    stream.WriteString("a\\b");
    GUtString text;
    stream.ToString(text);
    EXPECT_EQ(text, R"(-3,1.500000,"a\\b")");
    bool flag = false;
    float value = 0;
    EXPECT_TRUE(stream.ReadBool(flag) && stream.ReadFloat(value, 32) && stream.ReadString(text));
    EXPECT_TRUE(flag && value == 1.5f && text == R"("a\b")");
    EXPECT_FALSE(stream.ReadBool(flag));
}

}  // namespace
