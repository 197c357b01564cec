#include "platform/Gbk.h"

#include <algorithm>

namespace platform::gbk {
namespace {

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

char Upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

std::string MapSingleBytes(std::string_view text, char (*map)(char)) {
    std::string result(text);
    for (Char c : Chars(text)) {
        if (!c.IsDoubleByte()) result[c.position] = map(c.bytes[0]);
    }
    return result;
}

bool IsOneOf(Char c, std::string_view asciiSet) {
    return !c.IsDoubleByte() && asciiSet.find(c.bytes[0]) != npos;
}

}  // namespace

size_t CeilBoundary(std::string_view text, size_t position) {
    size_t boundary = 0;
    while (boundary < std::min(position, text.size())) boundary += CharSize(text, boundary);
    return boundary;
}

size_t FloorBoundary(std::string_view text, size_t position) {
    const size_t boundary = CeilBoundary(text, position);
    return boundary > position ? boundary - 2 : boundary;
}

std::string_view Truncate(std::string_view text, size_t maxBytes) {
    return text.size() <= maxBytes ? text : text.substr(0, FloorBoundary(text, maxBytes));
}

size_t Find(std::string_view text, std::string_view pattern, size_t from) {
    if (from > text.size()) return npos;
    if (pattern.empty()) return from;
    for (Char c : Chars(text.substr(from))) {
        if (text.substr(from + c.position).starts_with(pattern)) return from + c.position;
    }
    return npos;
}

size_t FindFirstOf(std::string_view text, std::string_view asciiSet, size_t from) {
    if (from > text.size()) return npos;
    for (Char c : Chars(text.substr(from))) {
        if (IsOneOf(c, asciiSet)) return from + c.position;
    }
    return npos;
}

size_t FindLastOf(std::string_view text, std::string_view asciiSet) {
    size_t last = npos;
    for (Char c : Chars(text)) {
        if (IsOneOf(c, asciiSet)) last = c.position;
    }
    return last;
}

std::vector<std::string_view> Split(std::string_view text, std::string_view asciiSeparators) {
    std::vector<std::string_view> pieces;
    size_t start = 0;
    for (size_t end; (end = FindFirstOf(text, asciiSeparators, start)) != npos; start = end + 1) {
        pieces.push_back(text.substr(start, end - start));
    }
    pieces.push_back(text.substr(start));
    return pieces;
}

size_t Replace(std::string& text, std::string_view pattern, std::string_view replacement) {
    if (pattern.empty()) return 0;
    std::string result;
    size_t count = 0;
    size_t start = 0;
    for (size_t match; (match = Find(text, pattern, start)) != npos; start = match + pattern.size(), ++count) {
        result.append(text, start, match - start).append(replacement);
    }
    if (count > 0) text = result.append(text, start);
    return count;
}

std::string ToLower(std::string_view text) {
    return MapSingleBytes(text, Lower);
}

std::string ToUpper(std::string_view text) {
    return MapSingleBytes(text, Upper);
}

bool EqualNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (Char c : Chars(a)) {
        const bool equal =
            c.IsDoubleByte() ? c.bytes == b.substr(c.position, 2) : Lower(c.bytes[0]) == Lower(b[c.position]);
        if (!equal) return false;
    }
    return true;
}

}  // namespace platform::gbk
