#include <gmock/gmock.h>

#include "platform/Events.h"
#include "tests/support/LogCapture.h"
#include "zumi/Utility/GUtRun.h"
#include "zumi/Utility/GUtStopWatch.h"

using namespace std::chrono_literals;

namespace {

struct Loop : GUtRun {
    std::vector<int> dueCounts;
    std::function<void()> onTick;

    void OnTimer(int, int dueCount, float) override {
        dueCounts.push_back(dueCount);
        if (onTick) onTick();
    }
};

}  // namespace

TEST(GUtTimer, KeepsItsPhaseAcrossLateRestarts) {
    platform::ManualClock clock;
    GUtTimer timer(0.5f);
    clock.Advance(1.6s);
    int expiries = 0;
    for (; timer.IsTimeUp(); timer.Restart(true)) ++expiries;
    EXPECT_EQ(expiries, 3);
    EXPECT_FLOAT_EQ(timer.GetElapsed(), 0.1f);
    EXPECT_FALSE(GUtTimer(GUtTimer::kNever).IsTimeUp());
    EXPECT_TRUE(GUtTimer(0).IsTimeUp());
}

TEST(GUtRun, ATimerCatchesUpOnlyToItsLimit) {
    platform::ManualClock clock;
    Loop loop;
    EXPECT_EQ(loop.AddTimer(10, nullptr, 3, false), 7);
    for (auto step : {0ms, 50ms, 60ms, 200ms, 60000ms, 10ms, 100ms}) {
        clock.Advance(step);
        loop.Process(false);
    }
    EXPECT_THAT(loop.dueCounts, testing::ElementsAre(1, 2, 3, 1));
}

TEST(GUtRun, HasEightTimers) {
    Loop loop;
    for (int id = 0; id < 8; ++id) EXPECT_EQ(loop.AddTimer(1, nullptr, 3, true), id);
    EXPECT_EQ(loop.AddTimer(1, nullptr, 3, true), GUtRun::kNoTimer);
    loop.SetTimerAlwaysOn(true, 2);
    loop.EnableTimer(false);
    GUtString text;
    loop.GetTimersText(text);
    EXPECT_EQ(text, "tID:2 fps:0.00, ");
}

TEST(GUtRun, PacesItsPassesAndEndsOnAPostedQuit) {
    const platform::ManualClock clock;
    const test::LogCapture log;
    Loop loop;
    loop.AddTimer(0, nullptr, 3, true);
    loop.onTick = [&] {
        if (log.Contains("RPS:")) platform::PostQuit();
    };
    loop.Run(60);
    EXPECT_NEAR(static_cast<double>(loop.dueCounts.size()), 302, 2);
    EXPECT_THAT(loop.dueCounts, testing::Each(1));
    EXPECT_FALSE(platform::IsQuitPosted());
}

TEST(GUtRun, ARateOfZeroNeverSleeps) {
    const platform::ManualClock clock;
    const GUtTimer elapsed;
    Loop loop;
    loop.AddTimer(-1, nullptr, 3, true);
    loop.onTick = [&] { loop.SetQuit(loop.dueCounts.size() == 100); };
    loop.Run(0);
    EXPECT_EQ(elapsed.GetElapsed(), 0);
}

TEST(GUtStopWatch, SumsItsChildren) {
    platform::ManualClock clock;
    GUtStopWatch total("loop", false);
    EXPECT_EQ(total.Report(), "FuncName-loop Total Time 0.00000s, Hit Count 0, Avg Process Time 0.00000s");
    for (int i = 0; i < 4; ++i) {
        const GUtStopWatch watch("loop", &total, true);
        clock.Advance(250ms);
    }
    EXPECT_EQ(total.Report(), "FuncName-loop Total Time 1.00000s, Hit Count 4, Avg Process Time 0.25000s");
}
