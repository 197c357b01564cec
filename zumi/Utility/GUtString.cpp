#include "zumi/Utility/GUtString.h"

#include <algorithm>
#include <cstdarg>
#include <ostream>

#include "platform/FileSystem.h"
#include "platform/Gbk.h"
#include "platform/Text.h"
#include "zumi/Utility/GUtAssert.h"

namespace gbk = platform::gbk;

namespace {

int ToIndex(size_t position) {
    return position == gbk::npos ? -1 : static_cast<int>(position);
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

int HexValue(char c) {
    if (IsDigit(c)) return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return 0;
}

struct SignedText {
    std::string_view rest;
    bool hasSign = false;
    bool negative = false;
};

SignedText SkipBlanksAndSign(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    if (!text.starts_with('+') && !text.starts_with('-')) return {text};
    return {text.substr(1), true, text[0] == '-'};
}

[[gnu::format(printf, 1, 0)]] std::string FormatWithinLimit(const char* format, va_list arguments) {
    std::string text = platform::VPrintf(format, arguments);
    if (text.size() > GUtString::kMaxFormatLength) {
        GUtAssert("size < 1023");
        text.resize(gbk::FloorBoundary(text, GUtString::kMaxFormatLength));
    }
    return text;
}

// Zero when the character has no full-width form.
int FullWidthCode(char c) {
    if (IsDigit(c)) return 0xA2AF + (c - '0');
    if (c >= 'A' && c <= 'Z') return 0xA2CF + (c - 'A');
    if (c >= 'a' && c <= 'v') return 0xA2E9 + (c - 'a');
    if (c >= 'w' && c <= 'z') return 0xA340 + (c - 'w');
    if (c == ' ') return 0xA140;
    if (c == '+') return 0xA1CF;
    if (c == '-') return 0xA277;
    return 0;
}

}  // namespace

GUtString::GUtString(const char* text, int minCapacity) : GUtString(text) {
    m_text.reserve(std::max(minCapacity, 0));
}

GUtString::GUtString(int value, int width) : m_text(std::to_string(value)) {
    if (width > Length()) m_text.insert(0, width - Length(), '0');
}

GUtString::GUtString(float value, const char* format) : m_text(platform::Printf(format ? format : "%f", value)) {}

void GUtString::CopyTo(char* buffer, size_t size) const {
    if (buffer && size > 0) buffer[gbk::Truncate(m_text, size - 1).copy(buffer, size - 1)] = '\0';
}

GUtString& GUtString::operator+=(std::string_view text) {
    m_text += text;
    return *this;
}

GUtString& GUtString::operator+=(char character) {
    m_text += character;
    return *this;
}

int GUtString::Format(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    m_text = FormatWithinLimit(format, arguments);
    va_end(arguments);
    return Length();
}

int GUtString::AppendFormat(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    const std::string text = FormatWithinLimit(format, arguments);
    va_end(arguments);
    m_text += text;
    return static_cast<int>(text.size());
}

int GUtString::Find(std::string_view pattern, bool caseSensitive, int start, bool doubleByte) const {
    if (pattern.empty() || start < 0) return -1;
    if (!caseSensitive) return GetUpper().Find(gbk::ToUpper(pattern), true, start, doubleByte);
    return ToIndex(doubleByte ? gbk::Find(m_text, pattern, start) : m_text.find(pattern, start));
}

int GUtString::FindChar(char character, int start, bool backwards) const {
    if (start < 0 || start >= Length()) return -1;
    const std::string_view text = m_text;
    const std::string_view wanted(&character, 1);
    return ToIndex(backwards ? gbk::FindLastOf(text.substr(0, start + 1), wanted)
                             : gbk::FindFirstOf(text, wanted, gbk::CeilBoundary(text, start)));
}

GUtString GUtString::SubString(int start, int count, bool doubleByte) const {
    if (start < 0 || count <= 0 || count > Length() - start) return {};
    if (!doubleByte) return m_text.substr(start, count);
    const std::string_view rest = std::string_view(m_text).substr(gbk::CeilBoundary(m_text, start));
    return GUtString(gbk::Truncate(rest, count));
}

void GUtString::DeleteLeft(int count, bool doubleByte) {
    if (count > 0) m_text.erase(0, doubleByte ? gbk::CeilBoundary(m_text, count) : count);
}

void GUtString::DeleteRight(int count, bool doubleByte) {
    if (count <= 0) return;
    const size_t kept = std::max(Length() - count, 0);
    m_text.resize(doubleByte ? gbk::FloorBoundary(m_text, kept) : kept);
}

int GUtString::ReplaceChar(char from, char to) {
    return Replace({&from, 1}, {&to, 1});
}

int GUtString::Replace(std::string_view pattern, std::string_view replacement, bool caseSensitive) {
    const GUtString searched = caseSensitive ? *this : GetUpper();
    const std::string wanted = caseSensitive ? std::string(pattern) : gbk::ToUpper(pattern);
    std::string result;
    int count = 0;
    int start = 0;
    for (int match; (match = searched.Find(wanted, true, start)) >= 0; ++count) {
        result.append(m_text, start, match - start).append(replacement);
        start = match + static_cast<int>(wanted.size());
    }
    m_text = result.append(m_text, start);
    return count;
}

int GUtString::ToUpper() {
    return Assign(gbk::ToUpper(m_text));
}

int GUtString::ToLower() {
    return Assign(gbk::ToLower(m_text));
}

// Takes a text of the same length and counts the bytes that differ.
int GUtString::Assign(std::string changed) {
    int count = 0;
    for (size_t i = 0; i < changed.size(); ++i) count += changed[i] != m_text[i];
    m_text = std::move(changed);
    return count;
}

void GUtString::Remove(std::string_view pattern) {
    if (const int match = Find(pattern); match >= 0) m_text.erase(match, pattern.size());
}

void GUtString::Insert(int position, std::string_view text) {
    m_text.insert(std::clamp(position, 0, Length()), text);
}

void GUtString::Reverse() {
    std::reverse(m_text.begin(), m_text.end());
}

void GUtString::XorWithKey(std::string_view key) {
    if (key.empty()) return;
    size_t index = key.size() / 2;
    for (char& byte : m_text) byte ^= key[index++ % key.size()];
}

GUtString GUtString::GetUpper() const {
    return gbk::ToUpper(m_text);
}

GUtString GUtString::GetLower() const {
    return gbk::ToLower(m_text);
}

GUtString GUtString::ToFullWidth() const {
    std::string result;
    for (gbk::Char c : gbk::Chars(m_text)) {
        if (const int code = FullWidthCode(c.bytes[0])) {
            result += {static_cast<char>(code >> 8), static_cast<char>(code)};
        } else {
            result += c.bytes;
        }
    }
    return result;
}

int64_t GUtString::ToLongLong() const {
    const auto [digits, hasSign, negative] = SkipBlanksAndSign(m_text);
    uint64_t value = 0;
    if (!hasSign && (digits.starts_with("0x") || digits.starts_with("0X"))) {
        for (char c : digits.substr(2)) value = value * 16 + HexValue(c);
    } else {
        for (size_t i = 0; i < digits.size() && IsDigit(digits[i]); ++i) value = value * 10 + (digits[i] - '0');
    }
    return static_cast<int64_t>(negative ? 0 - value : value);
}

float GUtString::ToFloat() const {
    const auto [digits, hasSign, negative] = SkipBlanksAndSign(m_text);
    double value = 0;
    size_t i = 0;
    for (; i < digits.size() && IsDigit(digits[i]); ++i) value = value * 10 + (digits[i] - '0');
    if (i < digits.size() && digits[i] == '.') {
        for (double weight = 0.1; ++i < digits.size() && IsDigit(digits[i]); weight /= 10) {
            value += (digits[i] - '0') * weight;
        }
    }
    return static_cast<float>(negative ? -value : value);
}

bool GUtString::IsNumber() const {
    const std::string_view digits = SkipBlanksAndSign(m_text).rest;
    return !digits.empty() && IsDigit(digits[0]) && digits.find_first_not_of("0123456789 .") == gbk::npos &&
           std::count(digits.begin(), digits.end(), '.') <= 1;
}

int GUtString::WriteTo(platform::File& file, bool withLength) const {
    const int32_t length = Length();
    return (!withLength || file.Write(&length, sizeof length)) && file.Write(m_text) ? length : 0;
}

int GUtString::ReadFrom(platform::File& file, bool append) {
    int32_t length = 0;
    const auto status = file.Status();
    if (!status || file.Read(&length, sizeof length) != sizeof length) return 0;
    if (length < 1 || length > status->size - file.Tell()) return 0;
    std::string text(length, '\0');
    if (file.Read(text.data(), text.size()) != text.size()) return 0;
    m_text = append ? m_text + text : std::move(text);
    return length;
}

std::ostream& operator<<(std::ostream& stream, const GUtString& text) {
    return stream << text.Str();
}
