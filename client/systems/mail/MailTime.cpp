#include "client/systems/mail/MailTime.h"

#include <algorithm>
#include <cstdio>
#include <limits>

#include "platform/Text.h"
#include "zumi/Utility/GUtTime.h"

namespace X7::mail {

namespace {

constexpr int64_t kSecondsPerDay = 86400;
constexpr int kFirstCalendarYear = 1900;

// What the text lacks stays 0.
struct TimeFields {
    explicit TimeFields(const GUtString& text) {
        // Nine digits always fit an int.
        std::sscanf(text.c_str(), "%9d-%9d-%9d %9d:%9d:%9d", &year, &month, &day, &hour, &minute, &second);
    }

    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
};

}  // namespace

int32_t CountDaysLeft(const GUtString& since, int32_t keepDays) {
    const TimeFields fields(since);
    std::tm local{};
    local.tm_year = fields.year - kFirstCalendarYear;
    local.tm_mon = fields.month - 1;
    local.tm_mday = fields.day;
    local.tm_hour = fields.hour;
    local.tm_min = fields.minute;
    local.tm_sec = fields.second;
    // Daylight time is that of the mail's day, not of today.
    local.tm_isdst = -1;

    const int64_t start = std::mktime(&local);
    if (keepDays == 0 || start <= 0) return 0;
    const int64_t daysLeft = keepDays - (GUtGetTime() - start) / kSecondsPerDay;
    return static_cast<int32_t>(std::clamp<int64_t>(daysLeft, 0, std::numeric_limits<int32_t>::max()));
}

GUtString FormatListTime(const GUtString& time) {
    const TimeFields at(time);
    return platform::Printf("%02d:%02d %02d-%02d-%02d", at.hour, at.minute, at.year % 100, at.month, at.day).c_str();
}

}  // namespace X7::mail
