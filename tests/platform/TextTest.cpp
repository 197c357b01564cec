#include <gmock/gmock.h>

#include "platform/Gbk.h"
#include "platform/Text.h"

namespace gbk = platform::gbk;

TEST(Text, ConvertsBetweenEncodings) {
    EXPECT_STREQ("喇叭"_gbk, "\xC0\xAE\xB0\xC8");
    EXPECT_EQ(platform::GbkToUtf8("a\xC0\xAE"), "a喇");
    EXPECT_EQ(platform::GbkToUtf16("a\xC0\xAE"), u"a喇");
    EXPECT_EQ(platform::Utf16ToGbk(u"叭!"), "\xB0\xC8!");
    EXPECT_EQ(platform::NameToUtf8(platform::Utf8ToName("home/😀/喇")), "home/😀/喇");
}

TEST(Text, WhatCannotConvertBecomesOneQuestionMark) {
    EXPECT_EQ(platform::Utf8ToGbk("a😀b"), "a?b");
    EXPECT_EQ(platform::Utf16ToGbk(u"a😀b"), "a?b");
    EXPECT_EQ(platform::GbkToUtf8("a\xC0"), "a?");
    EXPECT_EQ(platform::GbkToUtf8("\xC0\n"), "?\n");
}

TEST(Gbk, ATrailByteIsNeverTakenForAscii) {
    // 0x81 0x5C and 0x81 0x41 end in '\' and 'A'.
    const std::string text =
        "\x81\\\\\x81"
        "AA";
    EXPECT_EQ(gbk::Find(text, "A"), 5u);
    EXPECT_EQ(gbk::FindLastOf(text.substr(0, 2), "\\"), gbk::npos);
    EXPECT_THAT(gbk::Split(text, "\\"), testing::ElementsAre("\x81\\",
                                                             "\x81"
                                                             "AA"));
    EXPECT_EQ(gbk::ToLower(text),
              "\x81\\\\\x81"
              "Aa");
    EXPECT_FALSE(
        gbk::EqualNoCase("\x81"
                         "A",
                         "\x81"
                         "a"));
    EXPECT_EQ(gbk::Truncate(text, 4), "\x81\\\\");
}
