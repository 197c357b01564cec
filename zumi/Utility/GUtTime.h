// The local calendar time, and its texts for log lines and file names.
#pragma once

#include <cstdint>
#include <ctime>

#include "zumi/Utility/GUtString.h"

// Seconds since 1970.
int64_t GUtGetTime();
std::tm GUtGetLocalTime();
std::tm GUtGetLocalTimeOf(int64_t time);
// 0 is Sunday.
int GUtGetWeekday();

// "2009-3-7 9:9:0"
void GUtGetTimeString(GUtString& out, bool append = false);
void GUtGetTimeStringOf(GUtString& out, int64_t time, bool append = false);
// "2009-3-7 "
void GUtGetDateString(GUtString& out, bool append = false);
// "090307"
void GUtGetDateCode(GUtString& out);

struct GUtTimeStampFields {
    bool year = true, month = true, day = true, separator = true, hour = true, minute = true, second = true;
};
// "20090307-090900"
void GUtGetTimeStamp(GUtString& out, bool append = false, GUtTimeStampFields fields = {});

// 1 (from 21 March) to 12.
int GUtGetStarSign(int month, int day);

// The calendar time of a local date from 1970 to 2038, or -1. The year counts from 1900, month and day from 0, and
// larger values carry over. `daylight` is 1, 0, or -1 to decide by the United States' rules.
int64_t GUtMakeTime(int year, int month, int day, int hour, int minute, int second, int daylight);
