#include "zumi/Utility/GUtTime.h"

#include <chrono>

#include "platform/Clock.h"

namespace {

using namespace std::chrono;

// From two o'clock on April's first Sunday (its last before 1987) to two o'clock on October's last.
bool IsUsDaylightTime(sys_seconds localTime) {
    const year y = year_month_day(floor<days>(localTime)).year();
    const sys_days begin = y < 1987y ? sys_days(y / April / Sunday[last]) : sys_days(y / April / Sunday[1]);
    const sys_days end(y / October / Sunday[last]);
    return localTime >= begin + 2h && localTime < end + 2h;
}

}  // namespace

int64_t GUtGetTime() {
    return platform::CalendarTime();
}

std::tm GUtGetLocalTime() {
    return GUtGetLocalTimeOf(GUtGetTime());
}

std::tm GUtGetLocalTimeOf(int64_t time) {
    return platform::LocalTime(time);
}

int GUtGetWeekday() {
    return GUtGetLocalTime().tm_wday;
}

void GUtGetTimeString(GUtString& out, bool append) {
    GUtGetTimeStringOf(out, GUtGetTime(), append);
}

void GUtGetTimeStringOf(GUtString& out, int64_t time, bool append) {
    const std::tm t = GUtGetLocalTimeOf(time);
    if (!append) out.Empty();
    out.AppendFormat("%ld-%d-%d %d:%d:%d", t.tm_year + 1900L, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec);
}

void GUtGetDateString(GUtString& out, bool append) {
    const std::tm t = GUtGetLocalTime();
    if (!append) out.Empty();
    out.AppendFormat("%d-%d-%d ", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday);
}

void GUtGetDateCode(GUtString& out) {
    const std::tm t = GUtGetLocalTime();
    out.Format("%02d%02d%02d", t.tm_year - 100, t.tm_mon + 1, t.tm_mday);
}

void GUtGetTimeStamp(GUtString& out, bool append, GUtTimeStampFields fields) {
    const std::tm t = GUtGetLocalTime();
    if (!append) out.Empty();
    if (fields.year) out += GUtString(t.tm_year + 1900, 2);
    if (fields.month) out += GUtString(t.tm_mon + 1, 2);
    if (fields.day) out += GUtString(t.tm_mday, 2);
    if (fields.separator) out += '-';
    if (fields.hour) out += GUtString(t.tm_hour, 2);
    if (fields.minute) out += GUtString(t.tm_min, 2);
    if (fields.second) out += GUtString(t.tm_sec, 2);
}

int GUtGetStarSign(int month, int day) {
    // The last day of each sign, as month * 100 + day, beginning with sign 10.
    static constexpr int kLastDays[] = {120, 219, 320, 420, 521, 621, 722, 823, 923, 1023, 1122, 1221};
    int passed = 0;
    for (int lastDay : kLastDays) passed += month * 100 + day > lastDay;
    return (9 + passed) % 12 + 1;
}

int64_t GUtMakeTime(int year, int month, int day, int hour, int minute, int second, int daylight) {
    if (year <= 69 || year >= 139) return -1;
    const sys_days firstOfMonth((std::chrono::year(1900 + year) / January + months(month)) / 1);
    const sys_seconds local = firstOfMonth + days(day) + hours(hour) + minutes(minute) + seconds(second);

    const platform::TimeZone zone = platform::LocalTimeZone();
    const bool inDaylightTime = daylight == 1 || (daylight == -1 && zone.hasDaylightTime && IsUsDaylightTime(local));
    const int64_t time = local.time_since_epoch().count() + zone.secondsWest - (inDaylightTime ? 3600 : 0);
    return time > 0 ? time : -1;
}
