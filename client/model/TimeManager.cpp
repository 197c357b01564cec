#include "client/model/TimeManager.h"

#include "zumi/Utility/GUtTime.h"

namespace X7 {
namespace {

constexpr int kGameDaysPerRealDay = 4;
constexpr int kRealHoursPerGameDay = 24 / kGameDaysPerRealDay;
constexpr int kRealSecondsPerGameMinute = 60 / kGameDaysPerRealDay;
constexpr int kDaysPerWeek = 7;
constexpr int kMinutesPerHour = 60;

GUtString NameOf(const std::vector<GUtString>& names, size_t index) {
    return index < names.size() ? names[index] : "null";
}

}  // namespace

TimeManager& TimeManager::Shared() {
    static TimeManager shared;
    return shared;
}

int64_t TimeManager::SetNow() {
    return m_llWorldTime = GUtGetTime() * kTicksPerSecond;
}

std::tm TimeManager::GetLocalTime() const {
    return GUtGetLocalTimeOf(m_llWorldTime / kTicksPerSecond);
}

int TimeManager::GetGameDay() const {
    const std::tm now = GetLocalTime();
    return (now.tm_wday * kGameDaysPerRealDay + now.tm_hour / kRealHoursPerGameDay) % kDaysPerWeek;
}

int TimeManager::GetGameMinuteOfDay() const {
    const std::tm now = GetLocalTime();
    return (now.tm_hour % kRealHoursPerGameDay * 3600 + now.tm_min * 60 + now.tm_sec) / kRealSecondsPerGameMinute;
}

int TimeManager::GetGameHour() const {
    return GetGameMinuteOfDay() / kMinutesPerHour;
}

int TimeManager::GetGameMinute() const {
    return GetGameMinuteOfDay() % kMinutesPerHour;
}

int TimeManager::GetQuarterIndex() const {
    const std::tm now = GetLocalTime();
    return now.tm_yday * kGameDaysPerRealDay + now.tm_hour / kRealHoursPerGameDay;
}

void TimeManager::Format(GUtString& text) const {
    text.Replace("dd", GUtString(GetGameDay()));
    text.Replace("hh", GUtString(GetGameHour()));
    text.Replace("mm", GUtString(GetGameMinute()));
    text.Replace("DD", NameOf(m_dayNames, GetGameDay()));
    text.Replace("HH", NameOf(m_hourNames, GetGameHour()));
}

}  // namespace X7
