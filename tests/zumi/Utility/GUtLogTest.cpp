#include <cstdlib>

#include <gmock/gmock.h>

#include "platform/Clock.h"
#include "zumi/Utility/GUtLog.h"

using platform::ReadFile;

TEST(GUtLog, ContinuesInNumberedFiles) {
    GUtLog log("game.txt");
    log.SetConsoleEcho(false);
    log << std::string(100000, 'x') << "last"
        << "next " << 7;
    EXPECT_EQ(ReadFile("game.log")->size(), 100004u);
    EXPECT_EQ(ReadFile("game_0.log"), "next 7");

    for (int file = 0; file < 100; ++file) log << std::string(100001, 'x');
    log << "again";
    EXPECT_EQ(ReadFile("game_0.log"), "again");
}

TEST(GUtLog, ErrorsAlsoReachTheirOwnFileWithTheTime) {
    setenv("TZ", "UTC", true);
    tzset();
    platform::ManualClock clock;
    clock.SetCalendarTime(31 * 86400 + 9 * 3600 + 5);

    GUtLog log("game");
    log.DisplayMsg(kNoBox, "Info", "%d%%", 5);
    log.Error("Bank Error!", "%s", "100%s");
    EXPECT_EQ(ReadFile("game.log"), "Info 5%\nBank Error! 100%s\n");
    EXPECT_EQ(ReadFile("gameEr0.log"), "1970-2-1 9:0:5 : Bank Error! 100%s\n");
    EXPECT_FALSE(platform::IsFile("gameWr0.log"));
}

TEST(GUtLog, ARaisedLevelKeepsALineOffTheConsole) {
    GUtLog log("game");
    testing::internal::CaptureStdout();
    log.SetMessageLevel(4);
    log << "quiet ";
    log.RestoreMessageLevel();
    log << "loud";
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "loud");
    EXPECT_EQ(ReadFile("game.log"), "quiet loud");
}

TEST(GUtLog, ReportsAnUnwritableFolderOnce) {
    GUtLog log("missing/game");
    log.SetConsoleEcho(false);
    testing::internal::CaptureStdout();
    log << "one"
        << "two";
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "GUtLog: can't open log file missing/game.log\n");
}
