#include <filesystem>

#include <gtest/gtest.h>

#include "platform/Text.h"
#include "zumi/Utility/GUtCryptFile.h"
#include "zumi/Utility/GUtFileEx.h"
#include "zumi/Utility/GUtFileFinder.h"
#include "zumi/Utility/GUtPath.h"
#include "zumi/Utility/GUtTokenizer.h"

namespace {

using namespace std::string_literals;
using Texts = std::vector<GUtString>;

constexpr int kCompressed = GUtFile::MODE_BINARY | GUtFile::MODE_COMPRESS;

TEST(GUtFile, BinaryAndTextForms) {
    GUtFile("new\\dir/binary", GUtFile::MODE_BINARY | GUtFile::MODE_WRITE) << true << -2 << 1.0f << "ab"
                                                                           << "";
    EXPECT_EQ(platform::ReadFile("new/dir/binary"), "\1\xFE\xFF\xFF\xFF\0\0\x80\x3F\2\0\0\0ab\0\0\0\0"s);
    GUtFile("text", GUtFile::MODE_WRITE) << 0xFFFFFFFFu << "\r\n " << 1.5f << " \tword\r\n" << true;
    EXPECT_EQ(platform::ReadFile("text"), "-1\r\n 1.500000 \tword\r\n\1");

    GUtFile text("text", GUtFile::MODE_READ);
    int number = 0;
    float real = 0;
    GUtString atTab = "?", word;
    char byte = 0;
    text >> number >> real >> atTab >> word >> byte;
    EXPECT_TRUE(number == -1 && real == 1.5f && atTab == "" && word == "word" && byte == 1 && !text.HasFailed());
    EXPECT_TRUE((text >> number).HasFailed() && text.IsEOF());
    EXPECT_FALSE(GUtFile("new", GUtFile::MODE_READ).IsOpen());
}

TEST(GUtFile, ReadsOnlyAnIntactFirstBlock) {
    {
        GUtFile file("packed", kCompressed | GUtFile::MODE_WRITE);
        file.Write("first", 5);
        file.Flush();
        file.Write("second", 6);
    }
    char bytes[6] = {};
    GUtFile file("packed", kCompressed);
    EXPECT_EQ(file.Read(bytes, 6), 0u);
    EXPECT_EQ(file.Read(bytes, 5), 5u);
    EXPECT_STREQ(bytes, "first");

    const std::string whole = *platform::ReadFile("packed");
    const std::string data = whole.substr(0, 4 + whole[0]);
    EXPECT_EQ(whole.substr(data.size(), 4), "\5\0\0\0"s);
    for (const std::string& damaged :
         {data, data + "\6\0\0\0"s, data + "\4\0\0\0"s, data + "\xFF\xFF\xFF\xFF", "\xFF\xFF\xFF\x7F"s}) {
        platform::WriteFile("damaged", damaged);
        EXPECT_EQ(GUtFile("damaged", kCompressed).Read(bytes, 1), 0u);
    }
}

TEST(GUtFile, CompressesAStretchOfAPlainFile) {
    GUtFile writer("file", GUtFile::MODE_BINARY | GUtFile::MODE_WRITE);
    EXPECT_TRUE((writer << 1).SetCompress(true) && (writer << std::string(1000, 'x')).SetCompress(false));
    EXPECT_TRUE((writer << 2).Close());

    GUtFile reader("file", GUtFile::MODE_BINARY);
    int before = 0, after = 0;
    GUtString text;
    EXPECT_TRUE((reader >> before).SetCompress(true) && (reader >> text).SetCompress(false));
    reader >> after;
    EXPECT_TRUE(before == 1 && text.Length() == 1000 && after == 2 && reader.GetSize() < 100);
}

TEST(GUtFileEx, SizeAndTimesFollowTheOpenFile) {
    GUtFileEx file("file", platform::File::Mode::Write);
    EXPECT_TRUE(file.Write("abc", 3) == 3 && file.SetFileTime(1234567890));
    EXPECT_TRUE(file.GetSize() == 3 && file.GetModifyTime() == 1234567890);
    file.Close();
    EXPECT_EQ(file.GetSize(), -1);
}

TEST(GUtFile, HeaderMustMatch) {
    GUtFile("file", GUtFile::MODE_BINARY | GUtFile::MODE_WRITE).WriteHeader("SCEN", 3, "Hall");
    const auto accepts = [](const char* magic, uint32_t version, const char* name) {
        return GUtFile("file", GUtFile::MODE_BINARY).ReadHeader(magic, version, name);
    };
    EXPECT_EQ(GUtFileEx::FileSize("file"), 64);
    EXPECT_TRUE(accepts("SCEN", 3, "HALL"));
    EXPECT_FALSE(accepts("MESH", 3, "Hall") || accepts("SCEN", 4, "Hall") || accepts("SCEN", 3, "Yard"));
}

TEST(GUtCryptFile, TheKeyRunsOnAcrossCalls) {
    GUtCryptFile("\1\2\3", "file", GUtFile::MODE_WRITE) << "aa";
    EXPECT_EQ(platform::ReadFile("file"), "\3\2\3\1cb");
    GUtCryptFile file("\1\2\3", "file", GUtFile::MODE_READ);
    char bytes[4] = {};
    EXPECT_EQ(file.Read(bytes, 4), 4u);
    EXPECT_EQ(bytes[0], 2);
    EXPECT_EQ(file.Read(bytes, 3), 0u);
}

TEST(GUtPath, Splits) {
    const struct {
        const char *path, *directory, *name, *extension;
    } cases[] = {
        {"c:\\dir\\sub\\file.txt", "c:\\dir\\sub\\", "file", "txt"},
        {"/a.b.c", "", "a.b", "c"},
        {"x/y/.rc", "x/y\\", "", "rc"},
        {"x\\y/z", "x\\", "y/z", ""},
        {"d/\x95\x5C.tab", "d\\", "\x95\x5C", "tab"},
    };
    for (const auto& expected : cases) {
        const GUtPath path(expected.path);
        EXPECT_EQ((Texts{path.GetDirectory(), path.GetName(), path.GetExtension()}),
                  (Texts{expected.directory, expected.name, expected.extension}));
    }
    EXPECT_TRUE(GUtPath("a/b/.././c/f").IsSame(GUtPath("a\\c\\f")));
    EXPECT_FALSE(GUtPath("../a/f").IsSame(GUtPath("b/f")));
    GUtString relative;
    EXPECT_EQ(GUtGetRelativePath("c:/t/a/b/x", "c:\\t\\c\\f.e", relative), "..\\..\\c\\f.e");
    Texts pieces;
    GUtSplitString(",a,,b,", ",", pieces);
    EXPECT_EQ(pieces, (Texts{"", "a", "", "b"}));
}

TEST(GUtPath, OpensAGbkNameThatEndsInABackslashByte) {
    const std::string name = "\x95\x5C";
    std::filesystem::create_directories("Data/" + platform::GbkToUtf8(name));
    platform::WriteFile("Data/" + name + "/" + name + ".Txt", "right");
    GUtSetTableDirectory("DATA\\" + name);
    GUtString word;
    GUtFile(GUtResolveTableName(name + ".txt"), GUtFile::MODE_READ) >> word;
    GUtSetTableDirectory("");
    EXPECT_EQ(word, "right");
}

TEST(GUtTokenizer, KeepsPairsWholeAndCountsLines) {
    GUtTokenizer tokenizer("a\tb=\x95\x5C\\\n c\n", "=\\");
    tokenizer.PushBack("2");
    tokenizer.PushBack("1");
    Texts tokens;
    for (GUtString token; tokenizer.GetToken(token);) tokens.push_back(token);
    EXPECT_EQ(tokens, (Texts{"1", "2", "a\tb", "=", "\x95\x5C", "\\", "c"}));
    EXPECT_EQ(tokenizer.GetLine(), 2);
}

TEST(GUtFileEx, CopyMovesATargetAsideOnlyForARealSource) {
    platform::WriteFile("source", "new");
    GUtCreateFile("target");
    EXPECT_FALSE(GUtCopyFile("missing", "target", true) || GUtCopyFile("source", "target", false));
    EXPECT_TRUE(GUtDirExists("target\\") && !GUtFileExists("target"));
    EXPECT_TRUE(GUtCopyFile("source", "target", true));
    EXPECT_TRUE(GUtCompareFiles("source", "target") && GUtDirExists("target_ren"));
    platform::WriteFile("longer", "newer");
    EXPECT_FALSE(GUtCompareFiles("source", "longer") || GUtCreateFile("source\\below", false));
}

TEST(GUtFileFinder, FindsMirrorsAndDeletesTreesWithoutFollowingLinks) {
    GUtCreateFile("tree\\a/b");
    GUtCreateFile("outside");
    for (const char* file : {"tree/One.TAB", "tree/a/b/two.tab", "tree/a/plain", "outside/kept.tab"}) {
        platform::WriteFile(file, "");
    }
    std::filesystem::create_directory_symlink("../outside", "tree/link");

    GUtFileFinder finder;
    EXPECT_TRUE(finder.Find("tree\\", "*.t?b"));
    EXPECT_EQ(finder.GetFiles(), (Texts{"tree\\One.TAB", "tree\\a\\b\\two.tab"}));
    EXPECT_TRUE(finder.Search("tree\\a\\*.*", true, false) && finder.HasFile("PLAIN", false) &&
                finder.HasDir("b", true));
    EXPECT_FALSE(finder.FindAll(""));

    EXPECT_TRUE(GUtCopyDirTree("tree", "mirror") && GUtDirExists("mirror/a/b"));
    EXPECT_TRUE(GUtDeleteDir("tree"));
    EXPECT_TRUE(!GUtDirExists("tree") && GUtFileExists("outside/kept.tab"));
}

}  // namespace
