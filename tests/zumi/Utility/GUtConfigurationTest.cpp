#include <filesystem>

#include <gtest/gtest.h>

#include "tests/support/LogCapture.h"
#include "zumi/Utility/GUtConfiguration.h"
#include "zumi/Utility/GUtMemoryStream.h"

namespace {

using Kind = GUtConfiguration::Kind;

GUtString Describe(GUtConfiguration configuration) {
    GUtString all, entry;
    for (auto* label = configuration.FirstLabel(); label; label = configuration.NextLabel()) {
        configuration.GetLabelText(entry);
        all += entry;
    }
    return all;
}

TEST(GUtConfiguration, Grammar) {
    const struct {
        const char *text, *entries, *error;
    } cases[] = {
        {"# note\n\t\nb = 1, # more\n 2; a = \"x ;,#\", \"\";", "A = x ;,#,;B = 1,2;", nullptr},
        {"a = 1, 2\nb = 3;", "A = 1,2,b,=,3;", nullptr},
        {"a = 1; A = 2; b = 3", "A = 1;B = 3;", nullptr},
        {"a = 1;;", "A = 1;", "missing '=' after label ;"},
        {"a =", "", "cannot find parameter after a"},
        {"a = 1\t", "", "cannot find parameter after a"},
        {"a = \"open", "", "can't retrieve token"},
        {"a = \"x\"y;", "", "can't have the symbol"},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.text);
        test::LogCapture log;
        GUtConfiguration configuration;
        EXPECT_EQ(configuration.ParseString(expected.text), !expected.error);
        EXPECT_EQ(Describe(configuration), expected.entries);
        EXPECT_TRUE(!expected.error || log.Contains(expected.error));
    }
}

TEST(GUtConfiguration, SurvivesTextThenEncryptedThenPacked) {
    platform::WriteFile("app.cfg", "Port = 80, \"8 1\";\r\nName = ;\r\n");
    GUtConfiguration text, encrypted, unpacked;
    ASSERT_TRUE(text._Parse("app") && text.Save("app", Kind::Encrypted));
    EXPECT_EQ(platform::ReadFile("app.bcc")->find("PORT"), std::string::npos);

    platform::WriteFile("app.cfg", "Port = loses;");
    ASSERT_TRUE(encrypted._Parse("app"));
    GUtMemoryStream stream(256);
    stream.SetTypeInfo(true);
    ASSERT_TRUE(encrypted.PackTo(stream) && stream.GetTypeInfo());
    for (size_t size = 0; size <= stream.GetBytes().size(); ++size) {
        GUtMemoryStream received(stream.GetBytes().first(size));
        EXPECT_EQ(unpacked.UnpackFrom(received), size == stream.GetBytes().size());
    }
    EXPECT_EQ(Describe(unpacked), "NAME = ;PORT = 80,8 1;");
    EXPECT_TRUE(unpacked.GetFileName() == "app.bcc" && unpacked.GetKind() == Kind::Encrypted);
}

TEST(GUtConfiguration, EmptyPackedForm) {
    GUtMemoryStream stream(64);
    GUtConfiguration().PackTo(stream);
    EXPECT_EQ(std::string(stream.GetBytes().begin(), stream.GetBytes().end()),
              std::string("\1\0\0\4\0cfg\0\4\0bcc\0\1\0\0\0\0\0\0\0", 23));
}

TEST(GUtConfiguration, ACutOrWronglyKeyedFileFails) {
    GUtConfiguration configuration;
    configuration.SetValue("a", "1");
    ASSERT_TRUE(configuration.Save("app", Kind::Encrypted));
    EXPECT_FALSE(GUtConfiguration()._Parse("app.bcc", "another key"));
    const std::string whole = *platform::ReadFile("app.bcc");
    for (size_t size = 1; size < whole.size(); ++size) {
        platform::WriteFile("cut.bcc", whole.substr(0, size));
        EXPECT_FALSE(GUtConfiguration()._Parse("cut")) << size;
    }
}

TEST(GUtConfiguration, SavesOnlyWhatReadsBack) {
    GUtConfiguration configuration;
    configuration.AddValue("no current label");
    ASSERT_TRUE(configuration.Create("app.cfg") && configuration.ParseString("none = ,; b = 2;"));
    configuration.SelectLabel("b");
    configuration.InsertValueAt(0, "1");
    configuration.SetValueAt(9, "3");
    ASSERT_TRUE(configuration.Save());
    std::filesystem::create_symlink("/dev/full", "full.cfg");
    EXPECT_FALSE(configuration.Save("full", Kind::Text));
    configuration.AddValue("a \" inside");
    EXPECT_FALSE(configuration.Save());
    EXPECT_EQ(platform::ReadFile("app.cfg"), "B = \"1\",\"2\",\"3\";\nNONE = ,;\n");
}

}  // namespace
