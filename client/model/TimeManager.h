// The game calendar on top of the world clock. A real day holds four game days, so a game minute lasts 15 seconds.
#pragma once

#include <ctime>
#include <vector>

#include "serverframework/ESvTimeManager.h"
#include "zumi/Utility/GUtString.h"

namespace X7 {

class TimeManager : public ESvTimeManager {
public:
    // The one that all stages share.
    static TimeManager& Shared();

    int64_t SecondsToTicks(float seconds) const { return ToTicks(seconds); }
    int64_t GetTicks() const { return m_llWorldTime; }
    // Sets the clock to this machine's calendar, and returns the ticks.
    int64_t SetNow();

    // These go by the local time. The days run from 0 to 6.
    int GetGameDay() const;
    int GetGameMinuteOfDay() const;
    int GetGameHour() const;
    int GetGameMinute() const;
    // The game days since the start of the real year.
    int GetQuarterIndex() const;

    // Replaces "dd", "hh" and "mm" by the game day, hour and minute, and "DD" and "HH" by the names of the first two.
    void Format(GUtString& text) const;

    std::vector<GUtString> m_dayNames;
    std::vector<GUtString> m_hourNames;
    std::vector<GUtString> m_minuteNames;

private:
    std::tm GetLocalTime() const;
};

}  // namespace X7
