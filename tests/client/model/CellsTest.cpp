#include <cstdlib>

#include <gmock/gmock.h>

#include "client/model/tables/Cells.h"
#include "platform/Clock.h"
#include "tests/support/LogCapture.h"

namespace X7 {
namespace {

using testing::ElementsAre;
using testing::Pair;

TEST(Cells, FlagsAndPairsKeepWhatTheCellDoesNotGive) {
    for (const bool before : {false, true}) {
        const std::pair<const char*, bool> cases[] = {{"1", true},      {"true", true}, {"0", false}, {"false", false},
                                                      {"TRUE", before}, {"2", before},  {"", before}};
        for (const auto& [cell, expected] : cases) {
            bool flag = before;
            ReadCellBool(cell, flag);
            EXPECT_EQ(flag, expected) << cell;
        }
    }
    const std::tuple<const char*, int, int> pairs[] = {
        {"3-8", 3, 8}, {"3 to 8", 3, 8}, {"-3,-8", -3, 8}, {"10", 10, 77}, {"x", 66, 77}};
    for (const auto& [cell, expectedFirst, expectedSecond] : pairs) {
        int32_t first = 66;
        int32_t second = 77;
        ReadCellIntPair(cell, first, second);
        EXPECT_THAT(std::pair(first, second), Pair(expectedFirst, expectedSecond)) << cell;
    }
}

TEST(Cells, Lists) {
    EXPECT_THAT(SplitCell("10:20;30:40;", ';'), ElementsAre("10:20", "30:40"));
    EXPECT_THAT(SplitCell("a;;b", ';'), ElementsAre("a"));
    EXPECT_THAT(SplitCell(";a", ';'), ElementsAre(""));
    EXPECT_THAT(SplitCell("", ';'), ElementsAre());
    EXPECT_THAT(SplitCell("a1 b2/c", '|'), ElementsAre("a1", "b2", "c"));

    const std::pair<const char*, std::vector<int32_t>> cases[] = {
        {"1,2;3", {1, 2, 3}}, {"-1,-2", {-1, 2}},    {"5;", {5}},       {"x;5", {0}},     {"", {}},
        {"1,2\n3", {1, 2}},   {"1\n2,3", {1, 2, 3}}, {"1,\n3", {1, 3}}, {"\n4,5", {4, 5}}};
    for (const auto& [cell, expected] : cases) {
        std::vector<int32_t> numbers;
        ReadCellIntList(cell, numbers);
        EXPECT_EQ(numbers, expected) << cell;
    }

    const test::LogCapture log;
    EXPECT_THAT(SplitCell(std::string(3000, 'a') + ";b", ';'), ElementsAre(std::string(3000, 'a'), "b"));
    EXPECT_TRUE(log.Contains("str.Length()<Table_MaxStrLen"));
}

TEST(Cells, AddressesSortSignedAndABadOneEndsTheList) {
    IpRanges ranges;
    ReadCellIpRangeList("10.0.0.1,192.168.0.1:192.168.0.255,300.1.1.1,a.b.c.d:1.1.1.1,9.9.9.9", ranges);
    EXPECT_THAT(ranges, ElementsAre(Pair(int32_t(0xC0A80001), int32_t(0xC0A800FF)), Pair(0x0A000001, 0x0A000001),
                                    Pair(0x2C010101, 0x2C010101)));
}

TEST(Cells, TimesAreLocal) {
    setenv("TZ", "CST-8", 1);
    constexpr int64_t kDay = 86400;
    // 1 October 2009 is day 14518, and 1 January 2099 day 47117.
    constexpr int64_t kEvening = 14518 * kDay + 12 * 3600 + 1800;
    constexpr int64_t kFarFuture = 47117 * kDay - 8 * 3600;
    TimeRanges ranges;
    ReadCellTimeRangeList("2009-10-01 20:30,09/10/01 20:31;99-1-1 0:0;2010-1-1 5;2011-1-1 0:0", ranges);
    EXPECT_THAT(ranges, ElementsAre(Pair(kEvening, kEvening + 60), Pair(kFarFuture, 0)));

    int64_t time = 7;
    EXPECT_FALSE(ReadCellDateTime("2009-10-01 20:-1", time));
    EXPECT_EQ(time, 7);
    EXPECT_TRUE(ReadCellDateTime("2009-10-01 20:-2", time));
    EXPECT_EQ(time, kEvening - 1800 - 120);
}

class TimeWindows : public testing::Test {
protected:
    TimeWindows() { m_clock.SetCalendarTime(500); }
    bool IsOpenAt(int64_t time) {
        m_clock.SetCalendarTime(time);
        return m_set.InWindow();
    }

    platform::ManualClock m_clock;
    TimeWindowSet m_set;
};

TEST_F(TimeWindows, ARepeatingOneOpensAtTheFirstQueryOfEachOccurrence) {
    EXPECT_TRUE(m_set.InWindow());
    m_set.SetRepeat(3, 1000);
    m_set.AddRange(1000, 1100);
    EXPECT_FALSE(IsOpenAt(999));
    EXPECT_EQ(m_set.GetNextBeginTime(), 1000);
    EXPECT_TRUE(IsOpenAt(1000));
    EXPECT_TRUE(IsOpenAt(1100));

    EXPECT_TRUE(IsOpenAt(2050));
    EXPECT_THAT(
        (std::array{m_set.GetBeginTime(), m_set.GetEndTime(), m_set.GetNextBeginTime(), m_set.GetNextEndTime()}),
        ElementsAre(2000, 2100, 3000, 3100));
    EXPECT_FALSE(IsOpenAt(3100));
    EXPECT_EQ(m_set.GetNextBeginTime(), 0);
    EXPECT_FALSE(IsOpenAt(4050));
}

TEST_F(TimeWindows, TheNextOneIsTheEarliest) {
    m_set.AddRanges({{100, 200}, {3000, 3100}});
    m_set.AddRange(1000, 1100);
    m_set.AddRange(2000, 2100);
    EXPECT_EQ(m_set.GetNextBeginTime(), 1000);
    EXPECT_TRUE(IsOpenAt(1050));
    EXPECT_EQ(m_set.GetNextEndTime(), 2100);
}

TEST_F(TimeWindows, SurviveAZeroPeriodAndAFarOccurrence) {
    const test::LogCapture log;
    TimeWindow window;
    window.Init(100, 200, 0, 0);
    EXPECT_FALSE(window.IsAlive());
    window.Init(100, 200, 5, 0);
    EXPECT_FALSE(window.IsAlive());
    EXPECT_TRUE(log.Contains("_iRepeat!=0") && log.Contains("_iRepeat==1"));

    m_set.SetRepeat(10, 1'000'000'000);
    m_set.AddRange(100, 200);
    EXPECT_TRUE(IsOpenAt(3'000'000'150));
}

}  // namespace
}  // namespace X7
