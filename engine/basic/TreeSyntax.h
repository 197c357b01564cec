// The byte classes of the property tree's text form. Outside quotes, bytes from 0x80 up count as control characters.
#pragma once

#include <algorithm>
#include <functional>
#include <string_view>

#include "engine/basic/String.h"

namespace X7::syntax {

constexpr bool IsLow(char byte) {
    return static_cast<signed char>(byte) < ' ';
}
constexpr bool IsBlank(char byte) {
    return IsLow(byte) || byte == ' ';
}
constexpr bool IsWord(char byte) {
    return IsPrintable(byte);
}
constexpr bool IsLineBreak(char byte) {
    return byte == '\r' || byte == '\n';
}

// The first position from `from` on whose byte passes the test, or the text's size.
template <class Test>
size_t FindIf(std::string_view text, size_t from, Test test) {
    return std::find_if(text.begin() + from, text.end(), test) - text.begin();
}

template <class Test>
size_t SkipWhile(std::string_view text, size_t from, Test test) {
    return FindIf(text, from, std::not_fn(test));
}

inline void Indent(String& out, unsigned depth) {
    out += std::string(depth, '\t');
}

}  // namespace X7::syntax
