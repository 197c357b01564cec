#include <gtest/gtest.h>

#include "platform/FileSystem.h"
#include "zumi/Utility/GUtCrc32.h"
#include "zumi/Utility/GUtLinearRamp.h"
#include "zumi/Utility/GUtMD5.h"
#include "zumi/Utility/GUtNumber.h"
#include "zumi/Utility/GUtR250.h"
#include "zumi/Utility/GUtSettings.h"

namespace {

TEST(GUtNumber, Texts) {
    GUtString out;
    EXPECT_EQ(GUtLongLong(INT64_MIN).ToString(out), "-9223372036854775808");
    EXPECT_EQ(GUtLongLong(0xFFFFFFFB, -1).ToPaddedString(out, 4), "00-5");
    EXPECT_EQ(GUtInteger(-1).ToRadixString(out, 16), "ffffffff");
    EXPECT_EQ(GUtDouble(GUtString("1.5e2")).ToString(out), "1.500000e+02");
    GUtFlag flags(10);
    for (const int index : {0, 1, 9, 10, -1}) flags.Set(index, true);
    flags.Set(1, false);
    EXPECT_EQ(flags.ToString(out), "1000000001");
}

TEST(GUtCrc32, BuffersAndFiles) {
    EXPECT_EQ(GUtCrc32("123456789", 9), 0xCBF43926);
    const std::string content = std::string(4096, 'x') + 'y';
    platform::WriteFile("file", content);
    uint32_t crc = 0;
    EXPECT_TRUE(GUtCrc32File("file", crc));
    EXPECT_FALSE(GUtCrc32File("missing", crc));
    EXPECT_EQ(crc, GUtCrc32(content.data(), content.size()));
}

TEST(GUtMD5, KnownDigests) {
    EXPECT_EQ(GUtMD5Text(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(GUtMD5Text("message digest"), "f96b697d7cb7938d525a2f31aaf161d0");
    EXPECT_EQ(GUtMD5Text("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
              "8215ef0796a20bcaaae116d3876c664a");

    MD5Context context;
    MD5Init(context);
    for (int piece = 0; piece < 8; ++piece) MD5Update(context, "1234567890", 10);
    MD5Digest digest;
    MD5Final(digest, context);
    EXPECT_EQ(digest, (MD5Digest{0x57, 0xed, 0xf4, 0xa2, 0x2b, 0xe3, 0xc9, 0x55, 0xac, 0x49, 0xda, 0x2e, 0x21, 0x07,
                                 0xb6, 0x7a}));
}

TEST(GUtR250, SeedZeroYieldsTheDiagonal) {
    // Words 3, 108 and 115 hold bits 31, 16 and 15.
    GUtR250 generator(0);
    for (const uint32_t expected : {0u, 0u, 0u, 0x80000000u, 0u, 0x10000u}) EXPECT_EQ(generator.Next(), expected);
    EXPECT_NE(GUtR250(0x12345678).Next(), GUtR250(0x87654321).Next());
}

TEST(GUtLinearRamp, EndsAtItsTarget) {
    GUtLinearRamp ramp(1);
    ramp.Start(2, 1);
    EXPECT_FLOAT_EQ(ramp.Update(0.2f), 1.2f);
    EXPECT_FALSE(ramp.IsDone());
    EXPECT_EQ(ramp.Update(0.9f), 2);
    EXPECT_EQ(ramp.Update(0.5f), 2);
    EXPECT_TRUE(ramp.IsDone());
}

TEST(GUtSettings, ValuesAreTakenAsTheyStand) {
    const GUtSettings settings("# Key = no\r\n Key = a=b #c \r\nEmpty =\n");
    EXPECT_EQ(settings.Get("KEY", "default"), "a=b #c");
    EXPECT_EQ(settings.Get("Empty", "default"), "default");
}

}  // namespace
