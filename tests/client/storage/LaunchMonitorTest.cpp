#include <gmock/gmock.h>

#include "client/app/LaunchMonitor.h"
#include "platform/Clock.h"
#include "platform/FileSystem.h"
#include "platform/Process.h"
#include "tests/support/RawPeer.h"
#include "tests/support/Sandbox.h"

using namespace std::chrono_literals;
using platform::WriteFile;
using testing::ElementsAre;
using X7::LaunchMonitor;

namespace {

struct Updates : testing::Test {
    platform::ManualClock clock;
    std::vector<std::string> events;
    LaunchMonitor monitor{
        {.progressed = [this](int game, int progress) { Note(std::to_string(game) + " at ", progress); },
         .finished = [this](int region) { Note("enter ", region); },
         .failed = [this] { events.push_back("failed"); }}};
    // Does nothing, so that the test can write the records itself.
    const std::string idle = platform::FindProgram("true");

    Updates() {
        platform::CreateDirectories("games/7");
        platform::CreateDirectories("client");
        platform::SetCurrentDirectory("client");
    }

    void Note(const std::string& what, int number) { events.push_back(what + std::to_string(number)); }

    void Report(int channel, uint8_t game, uint8_t progress, uint8_t failed = 0) {
        const platform::SharedMemory memory("Mem_UpdateInfo", 120, platform::SharedMemory::Mode::Open);
        const uint8_t record[12] = {game, 0, 0, 0, progress, 0, 0, 0, 0, failed};
        std::memcpy(&memory.Bytes()[12 * channel], record, sizeof record);
    }
};

}  // namespace

TEST_F(Updates, AreNeededUnlessTheVersionsAreEqual) {
    const std::string v32(32, 'v');
    const std::tuple<std::string, std::string, bool> cases[] = {
        {"games/7 = 1.2;", "DataVersion = 1.2;", false},
        {"games/7 = 1.2a;", "DataVersion = 1.2A;", true},
        {"games/8 = 1;", "Other = 1;", false},
        {"games/7 = " + v32 + "x;", "DataVersion = " + v32 + ";", false}};
    EXPECT_TRUE(LaunchMonitor::NeedUpdateGame(7));
    for (const auto& [expected, installed, needed] : cases) {
        WriteFile("../gameversion.log", expected);
        WriteFile("../games/7/version.log", installed);
        EXPECT_EQ(LaunchMonitor::NeedUpdateGame(7), needed) << expected;
    }
}

TEST_F(Updates, ThePatcherBringsAStaleGameUpToDate) {
    WriteFile("../gameversion.log", "games/7 = 2.0;");
    ASSERT_TRUE(monitor.StartUpdate(test::BuildPath("bin/patcher.exe"), 7, 3));
    EXPECT_FALSE(monitor.StartUpdate(idle, 7, 4));
    EXPECT_FALSE(monitor.StartUpdate(idle, 8, 3));
    ASSERT_TRUE(test::RepeatUntil([&] { return monitor.Poll(), !monitor.IsBusying(); }));
    EXPECT_THAT(std::vector(events.end() - 2, events.end()), ElementsAre("7 at 100", "enter 3"));
    EXPECT_FALSE(LaunchMonitor::NeedUpdateGame(7));
}

TEST_F(Updates, ReportChangesAndFinishOneATick) {
    ASSERT_TRUE(monitor.StartUpdate(idle, 7, 1) && monitor.StartUpdate(idle, 8, 2) && monitor.StartUpdate(idle, 9, 3));
    Report(0, 7, 30);
    Report(1, 99, 50);
    monitor.Poll();
    monitor.Poll();
    EXPECT_EQ(monitor.GetDownLoadProcess(7), 30);
    EXPECT_EQ(monitor.GetDownLoadProcess(0), -1);

    Report(0, 7, 100, 1);
    Report(1, 8, 100);
    Report(2, 9, 100);
    monitor.Poll();
    EXPECT_THAT(events, ElementsAre("7 at 30", "7 at 100", "failed", "8 at 100", "enter 2"));
    EXPECT_TRUE(monitor.IsRegionUpdateing(3));
}

TEST_F(Updates, APatcherThatIsSilentOrDoesNotStartFreesItsChannel) {
    WriteFile("broken", "no program");
    EXPECT_FALSE(monitor.StartUpdate("broken", 7, 1));
    EXPECT_FALSE(monitor.StartUpdate(idle, LaunchMonitor::kNoGame, 1));
    Report(0, 7, 100);
    ASSERT_TRUE(monitor.StartUpdate(idle, 7, 1)) << "and what an earlier one left does not count";
    clock.Advance(60s);
    monitor.Poll();
    EXPECT_TRUE(monitor.IsBusying());
    clock.Advance(1ms);
    monitor.Poll();
    EXPECT_FALSE(monitor.IsBusying());
    EXPECT_THAT(events, ElementsAre());
}
