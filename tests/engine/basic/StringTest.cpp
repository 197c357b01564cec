#include <gtest/gtest.h>

#include "engine/basic/String.h"
#include "platform/Text.h"

using namespace X7;

namespace {

TEST(EngineString, EqualityIgnoresCaseButOrderDoesNot) {
    EXPECT_EQ(String("Model"), "MODEL");
    EXPECT_EQ(StringHash("Model"), StringHash("MODEL"));
    EXPECT_TRUE(String("MODEL") < String("Model"));
    EXPECT_EQ(WString(u"Model"), u"MODEL");
    EXPECT_TRUE(String().EqualsNoCase(static_cast<const char*>(nullptr)));
    // Two characters whose second bytes look like 'A' and 'a'.
    EXPECT_NE(String("\x81\x41"), "\x81\x61");
    EXPECT_TRUE(String("ui/Main.CS").EndsWithNoCase(".cs"));
    EXPECT_FALSE(String("\x81\x41").EndsWithNoCase("a"));
    EXPECT_FALSE(String("a").StartsWithNoCase("ab"));
}

TEST(EngineString, SearchesStepOverDoubleByteCharacters) {
    String text = "\x81\x41-A-a";
    EXPECT_EQ(text.Find("A"), 3u);
    EXPECT_EQ(text.Find("A", false, 0, String::kEnd, true), 5u);
    EXPECT_EQ(text.Find("-A-", true, 0, 1), 6u);
    EXPECT_EQ(text.CountChar('A'), 1u);
    EXPECT_EQ(text.Replace("a", ""), 0u);
    EXPECT_EQ(text.Replace("a", "aa", false), 2u);
    EXPECT_EQ(text.View(), "\x81\x41-aa-aa");

    text = "[FF00aa]红[消息提]"_gbk;
    text.StripColorCodes();
    EXPECT_EQ(text, "红[消息提]"_gbk);
}

TEST(EngineString, CutsPieces) {
    const String text = " one two \r\n\r\nk=v";
    String piece, rest;
    EXPECT_EQ(text.GetLine(piece), 9u);
    EXPECT_EQ(piece, "one two");
    EXPECT_EQ(text.GetWord(piece, 4), 8u);
    EXPECT_EQ(piece, "two");
    EXPECT_TRUE(text.SubStringTrimmed(piece, 11, 4));
    EXPECT_EQ(piece, "two");
    EXPECT_FALSE(text.SubString(piece, 30, 40));
    EXPECT_EQ(text.SubStringWrapped(piece, 1, 7), 5u);
    EXPECT_EQ(piece, "one");
    EXPECT_EQ(String("消息提示"_gbk).SubStringWrapped(piece, 0, 5), 4u);
    EXPECT_EQ(piece, "消息"_gbk);

    piece = "key=value";
    EXPECT_TRUE(piece.Split(piece, '=', rest));
    EXPECT_EQ(piece + "," + rest, "key,value");
    WString wide = u"abc";
    EXPECT_TRUE(wide.Erase(1, 99));
    EXPECT_EQ(wide, u"a");
}

TEST(EngineString, RecognisesAndParsesNumbers) {
    EXPECT_TRUE(String("-").IsInteger());
    EXPECT_FALSE(String("1.0").IsInteger());
    EXPECT_TRUE(String("1.5e-3").IsNumber());
    for (const char* text : {"", "1.5-e3", "1..2", ".5"}) EXPECT_FALSE(String(text).IsNumber()) << text;

    uint8_t low = 0;
    EXPECT_TRUE(WString(u" 258ab").ToUInt(low));
    EXPECT_EQ(low, 2);
    float number = 7;
    EXPECT_FALSE(String("info").ToFloat(number));
    EXPECT_EQ(number, 7);
    EXPECT_TRUE(String("-1.5e2x").ToFloat(number));
    EXPECT_EQ(number, -150);
    EXPECT_EQ(FormatThousands(4294967295), "4,294,967,295");
    EXPECT_EQ(FormatThousands(5007), "5,007");
}

TEST(EngineString, FormatsAnyLengthEvenFromItsOwnText) {
    String narrow = std::string(3000, 'x');
    EXPECT_EQ(narrow.Format("%s%d", narrow.c_str(), 12).GetLength(), 3002u);
    WString wide(narrow);
    EXPECT_EQ(wide.Format(u"%s%s", wide.c_str(), wide.c_str()).GetLength(), 6004u);
    EXPECT_EQ(WString::Formatted(u"%-3s|%3S|%c %03d %.1f%%", u"红", "消"_gbk, u'息', 7, 2.5), u"红  |  消|息 007 2.5%");
}

TEST(EngineString, SavesAndLoadsItsBytes) {
    ASSERT_TRUE(WString(u"a中").SaveFile(u"wide"));
    String bytes;
    ASSERT_TRUE(bytes.LoadFile("wide"));
    EXPECT_EQ(bytes.View(), std::string_view("a\0\x2D\x4E", 4));
    EXPECT_FALSE(String("x").SaveFile("/dev/full"));
    EXPECT_FALSE(bytes.LoadFile("missing"));
}

}  // namespace
