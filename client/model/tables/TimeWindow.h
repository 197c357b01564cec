// Periods of calendar time that may repeat, such as the hours in which a match is open. Times are seconds since 1970.
// A window moves on when it is asked, and never back.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

namespace X7 {

class TimeWindow {
public:
    // `period` is the distance between the starts of two occurrences; 0 when `repeat` is 1.
    void Init(int64_t begin, int64_t end, int32_t repeat, int32_t period);

    bool IsAlive() const;
    void Update();
    bool IsOpenNow();
    // Whether another occurrence follows the current one.
    bool HasMore();

    int64_t CurrentBegin() const { return m_iBegin + Shift(); }
    int64_t CurrentEnd() const { return m_iEnd + Shift(); }
    int64_t NextBegin() const { return CurrentBegin() + m_iPeriod; }
    int64_t NextEnd() const { return CurrentEnd() + m_iPeriod; }

private:
    int64_t Shift() const { return (m_iOccurrence - 1) * m_iPeriod; }
    // Moves to the occurrence that began last. False when the window has no such one.
    bool CatchUp(int64_t now);

    int64_t m_iBegin = 0;
    int64_t m_iEnd = 0;
    int32_t m_iRepeat = 0;
    int32_t m_iPeriod = 0;
    // From 1; 0 before the first.
    int64_t m_iOccurrence = 0;
    bool m_bInit = false;
    bool m_bAlive = false;
    bool m_bOpen = false;
};

// From begin to end.
using TimeRanges = std::map<int64_t, int64_t>;

class TimeWindowSet {
public:
    // For the ranges that are added afterwards. Only a single range may repeat.
    void SetRepeat(int32_t repeat, int32_t period);
    void AddRange(int64_t begin, int64_t end);
    void AddRanges(const TimeRanges& ranges);
    const TimeRanges& GetRanges() const { return m_ranges; }

    // A set without windows is always open.
    bool InWindow() const { return m_windows.empty() || GetOpenWindow(); }
    const TimeWindow* GetOpenWindow() const;

    // Of the open window and of the one that opens next; 0 without one.
    int64_t GetBeginTime() const;
    int64_t GetEndTime() const;
    int64_t GetNextBeginTime() const;
    int64_t GetNextEndTime() const;

private:
    const TimeWindow* GetNextWindow() const;

    TimeRanges m_ranges;
    mutable std::vector<TimeWindow> m_windows;
    int32_t m_iRepeat = 1;
    int32_t m_iPeriod = 0;
};

}  // namespace X7
