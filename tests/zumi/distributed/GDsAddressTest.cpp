#include <gtest/gtest.h>

#include "tests/support/RawPeer.h"
#include "zumi/Utility/GUtMemoryStream.h"
#include "zumi/distributed/GDsAddress.h"
#include "zumi/network/GNwNetwork.h"

namespace {

TEST(GDsAddress, PrintsAndComparesByResolvedAddress) {
    GNwNetwork::Initialize();
    const GDsAddress named("localhost", 5000), twin("127.0.0.1", 5000, 5001);
    EXPECT_EQ(GDsAddress().ToString(), ":?.?.?.?:65535");
    EXPECT_EQ(named.ToString(), "localhost:127.0.0.1:5000");
    EXPECT_EQ(twin.ToString(), "127.0.0.1::5000#5001");
    EXPECT_TRUE(named.Equals(twin, false));
    EXPECT_FALSE(named == twin);
    EXPECT_TRUE(named.IsValid() && twin.IsValid(true));
    EXPECT_FALSE(named.IsValid(true) || GDsAddress("", 1).IsValid());
}

TEST(GDsAddress, WireFormIsTheHostAndTwoPorts) {
    GUtMemoryStream stream(32);
    ASSERT_TRUE(GDsAddress("1.2", 0x1234).WriteTo(stream));
    EXPECT_EQ(test::ToBytes(stream.GetBytes()), (test::Bytes{4, 0, '1', '.', '2', 0, 0x34, 0x12, 0xFF, 0xFF}));
    stream.SetWritePos(0);
    GDsAddress read;
    ASSERT_TRUE(read.ReadFrom(stream));
    EXPECT_EQ(read.ToString(), "1.2::4660");
}

TEST(GDsAddress, DottedQuads) {
    EXPECT_EQ(GDsAddress::ParseDottedQuad("200.0.3.1.9"), 0xC8000301);
    EXPECT_EQ(GDsAddress::FormatDottedQuad(0xC8000301), "200.0.3.1");
    for (const char* text : {"", "10.0.0", "10.0.0.", "10..0.1", ".1.2.3.4"}) {
        EXPECT_EQ(GDsAddress::ParseDottedQuad(text), 0u) << text;
    }
}

}  // namespace
