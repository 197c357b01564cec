#include "platform/Clock.h"

#include <atomic>
#include <thread>

namespace platform {
namespace {

using std::chrono::duration_cast;

std::atomic<bool> g_manual = false;
std::atomic<int64_t> g_manualNow = 0;
std::atomic<int64_t> g_manualCalendarOffset = 0;
// How far manual clocks have run ahead, so that Now() does not jump back when one ends.
std::atomic<int64_t> g_lead = 0;

Duration SteadyNow() {
    return std::chrono::steady_clock::now().time_since_epoch();
}

int64_t WholeSeconds(Duration duration) {
    return duration_cast<std::chrono::seconds>(duration).count();
}

}  // namespace

Duration Now() {
    return g_manual ? Duration(g_manualNow) : SteadyNow() + Duration(g_lead);
}

uint32_t TickCount() {
    return static_cast<uint32_t>(duration_cast<std::chrono::milliseconds>(Now()).count());
}

int64_t CalendarTime() {
    return g_manual ? WholeSeconds(Now()) + g_manualCalendarOffset : std::time(nullptr);
}

std::tm LocalTime(int64_t calendarTime) {
    const std::time_t time = calendarTime;
    std::tm fields{};
    return localtime_r(&time, &fields) ? fields : std::tm{};
}

TimeZone LocalTimeZone() {
    tzset();
    return {timezone, daylight != 0};
}

void Sleep(Duration duration) {
    if (duration <= Duration::zero()) return;
    if (g_manual) {
        g_manualNow += duration.count();
    } else {
        std::this_thread::sleep_for(duration);
    }
}

uint64_t ReadTimeStampCounter() {
#if defined(__x86_64__)
    return __builtin_ia32_rdtsc();
#else
    return SteadyNow().count();
#endif
}

ManualClock::ManualClock() {
    // Starting on a whole second makes the calendar tick at predictable steps.
    g_manualNow = Duration(std::chrono::ceil<std::chrono::seconds>(Now())).count();
    g_manual = true;
    SetCalendarTime(std::time(nullptr));
}

ManualClock::~ManualClock() {
    g_lead = g_manualNow - SteadyNow().count();
    g_manual = false;
}

void ManualClock::Advance(std::chrono::duration<double> step) {
    g_manualNow += std::chrono::round<Duration>(step).count();
}

void ManualClock::SetCalendarTime(int64_t calendarTime) {
    g_manualCalendarOffset = calendarTime - WholeSeconds(Now());
}

}  // namespace platform
