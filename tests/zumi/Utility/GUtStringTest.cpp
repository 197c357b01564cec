#include <gtest/gtest.h>

#include "platform/FileSystem.h"
#include "platform/Text.h"
#include "tests/support/LogCapture.h"
#include "zumi/Utility/GUtString.h"
#include "zumi/Utility/GUtWeak.h"

TEST(GUtString, ReadsNumbers) {
    const std::pair<const char*, int32_t> cases[] = {{"  -42x", -42}, {"0x1F", 31}, {"0x1G", 16},      {"-0x1F", 0},
                                                     {"\t7", 0},      {"007", 7},   {"4294967297", 1}, {"", 0}};
    for (const auto& [text, value] : cases) EXPECT_EQ(GUtString(text).ToInt(), value) << text;
    EXPECT_EQ(GUtString("-9223372036854775808").ToLongLong(), INT64_MIN);
    EXPECT_EQ(GUtString(" -3.25e2").ToFloat(), -3.25f);
    EXPECT_TRUE(GUtString(" +1 2.5").IsNumber());
    EXPECT_FALSE(GUtString("1.2.3").IsNumber());
    EXPECT_EQ(GUtString(-5, 4), "00-5");
}

TEST(GUtString, CutsBetweenWholeCharacters) {
    const GUtString text = "喇ab叭"_gbk;
    EXPECT_EQ(text.SubString(1, 5, true), "ab叭"_gbk);
    EXPECT_EQ(text.SubString(2, 3, true), "ab");
    EXPECT_EQ(text.SubString(1, 6), "");

    GUtString cut = text;
    cut.DeleteLeft(1, true);
    cut.DeleteRight(1, true);
    EXPECT_EQ(cut, "ab");
}

TEST(GUtString, SearchesAndReplaces) {
    EXPECT_EQ(GUtString("abcb").Find("B", false, 2), 3);
    EXPECT_EQ(GUtString("\x81x").Find("x"), -1);
    EXPECT_EQ(GUtString("\x81x").Find("x", true, 0, false), 1);
    EXPECT_EQ(GUtString("abca").FindChar('a', 2, true), 0);

    GUtString text = "aAaa!";
    EXPECT_EQ(text.Replace("aa", "b", false), 2);
    EXPECT_EQ(text, "bb!");
    EXPECT_EQ(text.ToUpper(), 2);
    EXPECT_EQ(GUtString("1w").ToFullWidth(), "\xA2\xB0\xA3\x40");
}

TEST(GUtString, ReportsAndCutsAnOverlongFormat) {
    const test::LogCapture log;
    GUtString text;
    EXPECT_EQ(text.Format("%1022s", "x"), 1022);
    EXPECT_EQ(log.Text(), "");
    EXPECT_EQ(text.Format("%s%s", text.c_str(), "more"), 1022);
    EXPECT_EQ(log.Text(), "Assertion failed, exp: \"size < 1023\" in .\\Utility\\GUtAssert at line 18\n");
}

TEST(GUtString, XorStartsInTheMiddleOfTheKey) {
    GUtString text = "000";
    text.XorWithKey("");
    text.XorWithKey("\x01\x02\x03\x04");
    EXPECT_EQ(text, "341");
}

TEST(GUtString, DoesNotTrustAStoredLength) {
    platform::WriteFile("texts", std::string("\2\0\0\0hi\xFF\xFF\xFF\x7Fx", 11));
    platform::File file("texts", platform::File::Mode::Read);
    GUtString text;
    EXPECT_EQ(text.ReadFrom(file), 2);
    EXPECT_EQ(text.ReadFrom(file), 0);
    EXPECT_EQ(text, "hi");
}

TEST(GUtWeak, FollowsTheObjectNotItsValue) {
    struct Target : GUtWeakTarget {};
    auto original = std::make_unique<Target>();
    Target copy = *original;
    const GUtWeak<Target> toOriginal = original.get(), toCopy = &copy;
    EXPECT_EQ(toOriginal, original.get());

    copy = *original;
    original.reset();
    EXPECT_FALSE(toOriginal);
    EXPECT_EQ(toCopy, &copy);
}
