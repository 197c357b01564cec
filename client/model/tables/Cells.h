// The syntax of the table cells that hold more than a number or a text. A cell that gives no value leaves the outputs
// as they were.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "client/model/tables/TimeWindow.h"
#include "zumi/Utility/GUtString.h"

namespace X7 {

// A list this long is reported, and read all the same.
inline constexpr int Table_MaxStrLen = 1024;

// From the first address to the last, the first part of each in the top byte.
using IpRanges = std::map<int32_t, int32_t>;

// "1", "true", "0" or "false".
void ReadCellBool(const GUtString& cell, bool& flag);
// "3-8", "3:8" or "3 to 8". Whatever lies between two numbers separates them, so only a first one can be negative.
// Answers how many of the two the cell gave.
int ReadCellIntPair(const GUtString& cell, int32_t& first, int32_t& second);
// "1,2;3". A text without digits is one 0. Past the first number a line feed ends the list.
void ReadCellIntList(const GUtString& cell, std::vector<int32_t>& numbers);

// Two separators in a row end the list. With a separator other than ";:.-," the pieces are runs of letters and digits.
std::vector<GUtString> SplitCell(const GUtString& cell, char separator);

// "10.0.0.1:10.0.0.255"
void ReadCellIpRange(const GUtString& cell, int32_t& first, int32_t& last);
// Ranges or single addresses, separated by ','.
void ReadCellIpRangeList(const GUtString& cell, IpRanges& ranges);

// "2009-10-01 20:30" or "09/10/01 20:30", in local time. True when it gave a time.
bool ReadCellDateTime(const GUtString& cell, int64_t& time);
// Two times, separated by ','.
void ReadCellTimeRange(const GUtString& cell, int64_t& begin, int64_t& end);
// Ranges, separated by ';'.
void ReadCellTimeRangeList(const GUtString& cell, TimeRanges& ranges);

}  // namespace X7
