#include "client/model/tables/Cells.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <utility>

#include "zumi/Utility/GUtAssert.h"

namespace X7 {

namespace {

constexpr std::string_view kDigits = "0123456789";
constexpr std::string_view kLettersAndDigits = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
constexpr std::string_view kSeparators = ";:.-,";
constexpr int32_t kNoAddress = -1;
// A shorter cell, such as "0", stands for no list.
constexpr int kMinRangeListLength = 2;

void CheckLength(const GUtString& cell) {
    GUtCheck(cell.Length() < Table_MaxStrLen, "str.Length()<Table_MaxStrLen");
}

std::string_view FirstLine(std::string_view text) {
    return text.substr(0, text.find('\n'));
}

// The first piece and what follows its separator. Nothing follows an empty piece.
std::pair<std::string_view, std::string_view> Cut(std::string_view text, char separator) {
    const bool known = kSeparators.find(separator) != std::string_view::npos;
    const size_t end = known ? text.find(separator) : text.find_first_not_of(kLettersAndDigits);
    if (end == 0 || end == std::string_view::npos) return {text.substr(0, end), {}};
    return {text.substr(0, end), FirstLine(text.substr(end + 1))};
}

bool ReadAddress(std::string_view text, int32_t& address) {
    int parts[] = {-1, -1, -1, -1};
    std::sscanf(std::string(text).c_str(), "%d.%d.%d.%d", &parts[0], &parts[1], &parts[2], &parts[3]);
    uint32_t packed = 0;
    for (const int part : parts) {
        if (part < 0) return false;
        packed = packed << 8 | static_cast<uint32_t>(part);
    }
    address = static_cast<int32_t>(packed);
    return true;
}

}  // namespace

void ReadCellBool(const GUtString& cell, bool& flag) {
    if (cell == "1" || cell == "true") flag = true;
    if (cell == "0" || cell == "false") flag = false;
}

int ReadCellIntPair(const GUtString& cell, int32_t& first, int32_t& second) {
    return std::max(std::sscanf(cell.c_str(), "%d%*[^0-9]%d", &first, &second), 0);
}

void ReadCellIntList(const GUtString& cell, std::vector<int32_t>& numbers) {
    CheckLength(cell);
    std::string text = cell.Str();
    for (size_t start = 0; start < text.size();) {
        char* end = nullptr;
        numbers.push_back(static_cast<int32_t>(std::strtoll(text.c_str() + start, &end, 10)));
        if (end == text.c_str() + start) return;
        start = text.find_first_of(kDigits, end - text.c_str());
        // Past the first number and its separators, the list ends with its line.
        if (start != std::string::npos) text.resize(std::min(text.size(), text.find('\n', start)));
    }
}

std::vector<GUtString> SplitCell(const GUtString& cell, char separator) {
    CheckLength(cell);
    std::vector<GUtString> pieces;
    for (std::string_view text = cell; !text.empty();) {
        const auto [head, rest] = Cut(text, separator);
        if (!head.empty() || pieces.empty()) pieces.emplace_back(head);
        text = rest;
    }
    return pieces;
}

void ReadCellIpRange(const GUtString& cell, int32_t& first, int32_t& last) {
    const auto [firstText, lastText] = Cut(cell, ':');
    if (ReadAddress(firstText, first)) ReadAddress(lastText, last);
}

void ReadCellIpRangeList(const GUtString& cell, IpRanges& ranges) {
    if (cell.Length() < kMinRangeListLength) return;
    for (const GUtString& piece : SplitCell(cell, ',')) {
        int32_t first = kNoAddress;
        int32_t last = kNoAddress;
        ReadCellIpRange(piece, first, last);
        if (first == kNoAddress) return;
        ranges[first] = last == kNoAddress ? first : last;
    }
}

bool ReadCellDateTime(const GUtString& cell, int64_t& time) {
    // A minute that is missing, and one that reads as -1, give no time.
    constexpr int kNoMinute = -1;
    int year = 0;
    int month = 0;
    std::tm date{};
    date.tm_min = kNoMinute;
    std::sscanf(cell.c_str(), "%d%*c%d%*c%d%*[^0-9]%d:%d", &year, &month, &date.tm_mday, &date.tm_hour, &date.tm_min);
    if (date.tm_min == kNoMinute) return false;
    date.tm_year = year < 100 ? year + 100 : year - 1900;
    date.tm_mon = static_cast<int>(int64_t{month} - 1);
    date.tm_isdst = -1;
    time = std::mktime(&date);
    return true;
}

void ReadCellTimeRange(const GUtString& cell, int64_t& begin, int64_t& end) {
    const auto [beginText, endText] = Cut(cell, ',');
    ReadCellDateTime(GUtString(beginText), begin);
    ReadCellDateTime(GUtString(endText), end);
}

void ReadCellTimeRangeList(const GUtString& cell, TimeRanges& ranges) {
    if (cell.Length() < kMinRangeListLength) return;
    for (const GUtString& piece : SplitCell(cell, ';')) {
        int64_t begin = 0;
        int64_t end = 0;
        ReadCellTimeRange(piece, begin, end);
        if (begin == 0) return;
        ranges[begin] = end;
    }
}

}  // namespace X7
