// The monotonic clock and the calendar. Tests replace both with a ManualClock and step it.
#pragma once

#include <chrono>
#include <cstdint>
#include <ctime>

namespace platform {

using Duration = std::chrono::nanoseconds;

// Time since an arbitrary start; it never runs backwards.
Duration Now();

// Now() in milliseconds, wrapping at 32 bits. Subtract two readings as uint32_t.
uint32_t TickCount();

// Seconds since 1970.
int64_t CalendarTime();

// The local calendar fields of a time; all zero when the time is beyond the calendar.
std::tm LocalTime(int64_t calendarTime);

struct TimeZone {
    int64_t secondsWest = 0;
    bool hasDaylightTime = false;
};
TimeZone LocalTimeZone();

// Suspends the calling thread. Under a ManualClock it advances that clock and returns at once.
void Sleep(Duration duration);

// The processor's time-stamp counter, for speed reports only.
uint64_t ReadTimeStampCounter();

// While one lives, time stands still except for Advance() and Sleep(). It starts at the present time.
class ManualClock {
public:
    ManualClock();
    ~ManualClock();
    ManualClock(const ManualClock&) = delete;
    ManualClock& operator=(const ManualClock&) = delete;

    void Advance(std::chrono::duration<double> step);
    void SetCalendarTime(int64_t calendarTime);
};

}  // namespace platform
