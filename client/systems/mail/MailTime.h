// The times that mails carry as text, such as "2009-3-7 9:9:0".
#pragma once

#include <cstdint>

#include "zumi/Utility/GUtString.h"

namespace X7::mail {

// Whole days, and never below 0. A text that names no time leaves none.
int32_t CountDaysLeft(const GUtString& since, int32_t keepDays);
// "09:09 09-03-07"
GUtString FormatListTime(const GUtString& time);

}  // namespace X7::mail
