#include <cstdlib>

#include <gtest/gtest.h>

#include "platform/Clipboard.h"
#include "platform/Clock.h"
#include "platform/FileSystem.h"
#include "platform/Process.h"
#include "platform/Text.h"
#include "tests/support/Sandbox.h"

using namespace platform;
using namespace std::chrono_literals;

TEST(FileSystem, ResolvesBackslashesAndLetterCaseAroundGbkNames) {
    ASSERT_TRUE(CreateDirectories("Data/\x81\\"));
    ASSERT_TRUE(WriteFile("Data/\x81\\/File.TXT", "found"));
    EXPECT_EQ(NativePath("data\\\x81\\\\file.txt"), "Data/乗/File.TXT");
    EXPECT_EQ(ReadFile("data\\\x81\\\\file.txt"), "found");
    EXPECT_FALSE(File("data", File::Mode::Read));
    EXPECT_FALSE(WriteFile("/dev/full", "lost"));
}

TEST(Process, PassesArgumentsUntouchedAndReportsAFailedStart) {
    Process echo({.program = FindProgram("echo"), .arguments = {"$HOME;", "a  b"}, .outputFile = "out"});
    EXPECT_EQ(echo.Wait(), 0);
    EXPECT_EQ(ReadFile("out"), "$HOME; a  b\n");
    EXPECT_FALSE(Process({.program = "echo"})) << "PATH is not searched";
}

TEST(Clock, AManualClockMovesOnlyWhenTold) {
    Duration last;
    {
        ManualClock clock;
        clock.SetCalendarTime(1000);
        const Duration start = Now();
        clock.Advance(1.5s);
        Sleep(1h);
        last = Now();
        EXPECT_EQ(last - start, 1h + 1500ms);
        EXPECT_EQ(CalendarTime(), 4601);
    }
    EXPECT_GE(Now(), last);
}

TEST(Clipboard, CarriesChineseTextAndStaysWithItsProcess) {
    test::RequireDisplay();
    ASSERT_TRUE(SetClipboardText("消息"_gbk));
    EXPECT_EQ(GetClipboardText(), "消息"_gbk);
    // A forked child shares the connection to the display, which only its parent may use.
    EXPECT_EXIT(std::_Exit(SetClipboardText("lost") ? 1 : 0), testing::ExitedWithCode(0), "");
    EXPECT_EQ(GetClipboardText(), "消息"_gbk);
}
