#include <cstdlib>

#include <gmock/gmock.h>

#include "platform/Clock.h"
#include "platform/FileSystem.h"
#include "platform/Process.h"
#include "zumi/Utility/GUtBackup.h"
#include "zumi/Utility/GUtConsole.h"
#include "zumi/Utility/GUtSystem.h"
#include "zumi/Utility/GUtTime.h"

using platform::ReadFile;
using platform::WriteFile;

namespace {

struct Calendar : testing::Test {
    platform::ManualClock clock;

    Calendar() {
        setenv("TZ", "UTC", true);
        tzset();
        clock.SetCalendarTime(1241334309);  // 3 May 2009, 07:05:09
    }
};

}  // namespace

TEST_F(Calendar, PrintsAndBuildsTimes) {
    GUtString text;
    GUtGetTimeStamp(text);
    EXPECT_EQ(text, "20090503-070509");
    GUtGetDateCode(text);
    GUtGetDateString(text, true);
    EXPECT_EQ(text, "0905032009-5-3 ");
    EXPECT_EQ(GUtMakeTime(108, 16, 1, 30, 65, 9, 0), 1241334309) << "months, hours and minutes carry";
    EXPECT_EQ(GUtMakeTime(69, 11, 30, 0, 0, 0, 0), -1);

    const int signs[][3] = {{3, 21, 1}, {3, 20, 12}, {12, 22, 10}, {1, 20, 10}, {1, 21, 11}};
    for (const auto& [month, day, sign] : signs) EXPECT_EQ(GUtGetStarSign(month, day), sign);
}

TEST_F(Calendar, BackupsTreatNamesAsData) {
    const std::string name = "$(touch${IFS}owned)";
    WriteFile(name, "a");
    WriteFile("--version", "b");
    ASSERT_TRUE(GUtAppendFile(name, "--version"));
    ASSERT_TRUE(GUtBackupToFolder(name, "copy"));
    EXPECT_EQ(ReadFile("copy_05_03__07_05_09/" + name), "ab");

    ASSERT_TRUE(GUtBackupToArchive(".", name + " --version", "all", "."));
    platform::Process({.program = platform::FindProgram("tar"),
                       .arguments = {"tzf", "all_05_03__07_05_09.tgz"},
                       .outputFile = "list"})
        .Wait();
    EXPECT_EQ(ReadFile("list"), name + "\n--version\n");
    EXPECT_FALSE(platform::IsFile("owned"));
}

TEST(GUtSystem, RandomNumbersCoverTheirRangeAndStayInIt) {
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        EXPECT_THAT(GUtRandFloat(2, 4), testing::AllOf(testing::Ge(2), testing::Lt(4)));
        seen.insert(GUtRandInt(-1, 2));
    }
    EXPECT_THAT(seen, testing::ElementsAre(-1, 0, 1, 2));
}

TEST(GUtSystem, StartsAProgramWithSplitArgumentsInAnotherDirectory) {
    platform::CreateDirectories("there");
    EXPECT_EQ(GUtRunProcess("missing", {}), 0);
    ASSERT_NE(GUtRunProcess(platform::FindProgram("touch"), {"a b"}, false, "there"), 0);
    while (!platform::IsFile("there/b")) GUtSleep(1);
    EXPECT_TRUE(platform::IsFile("there/a"));
}

TEST(GUtSystem, AlignsAndScramblesText) {
    GUtString text;
    GUtAlignText(text, 6, "abc", GUtAlign::Center, false);
    EXPECT_EQ(text, " abc  ");
    GUtAlignText(text, 2, "abc", GUtAlign::Right, true);
    EXPECT_EQ(text, "ab");

    uint8_t bytes[] = {10, 20, 255};
    ASSERT_TRUE(GUtDigitKeyEncode(bytes, bytes, "3x"));
    EXPECT_THAT(bytes, testing::ElementsAre(13, 20, 2));
}

TEST(GUtConsole, EditsLinesAndKeepsTheLatest) {
    GUtConsole console;
    std::string last;
    console.SetLineCallback([&](const char* line) { last = line; });
    const auto type = [&](const std::string& keys) {
        for (char key : keys) console.OnInput(key);
        return last;
    };
    EXPECT_EQ(type(std::string(300, 'x') + '\n'), std::string(255, 'x'));
    for (int i = 1; i <= 25; ++i) type(std::to_string(i) + "?\b\n");
    EXPECT_EQ(type("\033[B!\n"), "5!");
    EXPECT_EQ(type("\033[A\033[A\n"), "25");
}
