#include <cstdlib>

#include <gtest/gtest.h>

#include "client/model/TimeManager.h"

namespace {

TEST(TimeManager, CutsARealDayIntoFourGameDays) {
    setenv("TZ", "UTC", true);
    tzset();
    constexpr int64_t kSunday = 3 * 86400;  // 4 January 1970
    const struct {
        int day, hour, minute, second;
        const char* text;
        int quarter;
    } cases[] = {{0, 0, 0, 0, "0-0-0 Sun null", 12},
                 {0, 5, 59, 59, "0-23-59 Sun null", 12},
                 {0, 6, 0, 0, "1-0-0 null null", 13},
                 {1, 8, 30, 0, "5-10-0 null null", 17},
                 {6, 18, 0, 15, "6-0-1 null null", 39}};

    platform::ManualClock clock;
    X7::TimeManager time;
    time.m_dayNames = {"Sun"};
    for (const auto& c : cases) {
        const int64_t seconds = kSunday + c.day * 86400 + c.hour * 3600 + c.minute * 60 + c.second;
        clock.SetCalendarTime(seconds);
        EXPECT_EQ(time.SetNow(), seconds * 10000);
        GUtString text = "dd-hh-mm DD HH";
        time.Format(text);
        EXPECT_EQ(text.Str(), c.text);
        EXPECT_EQ(time.GetQuarterIndex(), c.quarter) << c.text;
    }
}

}  // namespace
