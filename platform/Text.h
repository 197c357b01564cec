// Conversions between the program's GBK, its wide strings and the system's UTF-8. None depends on the locale, and
// none fails: what the target cannot hold becomes '?'.
#pragma once

#include <algorithm>
#include <cstdarg>
#include <string>
#include <string_view>

namespace platform {

std::string GbkToUtf8(std::string_view gbk);
std::string Utf8ToGbk(std::string_view utf8);
std::u16string GbkToUtf16(std::string_view gbk);
std::string Utf16ToGbk(std::u16string_view utf16);
std::u16string Utf8ToUtf16(std::string_view utf8);
std::string Utf16ToUtf8(std::u16string_view utf16);

// For file names and arguments. These use GB18030, which extends GBK, so that any folder name survives the round trip.
std::string NameToUtf8(std::string_view name);
std::string Utf8ToName(std::string_view utf8);

// printf into a string of whatever length it takes.
[[gnu::format(printf, 1, 2)]] std::string Printf(const char* format, ...);
[[gnu::format(printf, 1, 0)]] std::string VPrintf(const char* format, va_list arguments);

template <size_t N>
struct Utf8Literal {
    constexpr Utf8Literal(const char (&text)[N]) { std::copy_n(text, N, bytes); }
    char bytes[N];
};

}  // namespace platform

// "消息提示"_gbk: a UTF-8 source literal as GBK bytes, converted once and valid until the process ends.
template <platform::Utf8Literal Literal>
const char* operator""_gbk() {
    static const std::string* const converted = new std::string(platform::Utf8ToGbk(Literal.bytes));
    return converted->c_str();
}
