// The base library's string of GBK bytes. Lengths and positions count bytes; -1 means "not found".
#pragma once

#include <compare>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

namespace platform {
class File;
}

class GUtString {
public:
    static constexpr int kMaxFormatLength = 1022;

    GUtString() = default;
    GUtString(const char* text) : m_text(text ? text : "") {}
    GUtString(std::string text) : m_text(std::move(text)) {}
    explicit GUtString(std::string_view text) : m_text(text) {}
    explicit GUtString(char character) : m_text(1, character) {}
    GUtString(const char* text, int minCapacity);
    // Zeros fill the text up to `width`, in front of a minus sign too.
    explicit GUtString(int value, int width = 0);
    GUtString(float value, const char* format);

    int Length() const { return static_cast<int>(m_text.size()); }
    bool IsEmpty() const { return m_text.empty(); }
    const char* c_str() const { return m_text.c_str(); }
    const std::string& Str() const { return m_text; }
    operator std::string_view() const { return m_text; }
    // Zero outside the text.
    char GetAt(int index) const { return index >= 0 && index < Length() ? m_text[index] : '\0'; }
    // Copies the whole characters that fit, and a terminating zero.
    void CopyTo(char* buffer, size_t size) const;

    GUtString& operator+=(std::string_view text);
    GUtString& operator+=(char character);
    friend GUtString operator+(GUtString left, const GUtString& right) { return left += right; }
    friend GUtString operator+(GUtString left, char right) { return left += right; }

    // Both return the length of the formatted text. One beyond kMaxFormatLength is reported and cut.
    [[gnu::format(printf, 2, 3)]] int Format(const char* format, ...);
    [[gnu::format(printf, 2, 3)]] int AppendFormat(const char* format, ...);

    friend bool operator==(const GUtString&, const GUtString&) = default;
    friend std::strong_ordering operator<=>(const GUtString&, const GUtString&) = default;
    bool operator==(const char* text) const { return text && m_text == text; }
    bool operator==(char character) const { return Length() == 1 && m_text[0] == character; }

    // With `doubleByte`, a match starts and a cut falls between whole characters only.
    int Find(std::string_view pattern, bool caseSensitive = true, int start = 0, bool doubleByte = true) const;
    int FindChar(char character, int start = 0, bool backwards = false) const;
    GUtString SubString(int start, int count, bool doubleByte = false) const;
    void DeleteLeft(int count, bool doubleByte = false);
    void DeleteRight(int count, bool doubleByte = false);

    // These return how many places they changed.
    int ReplaceChar(char from, char to);
    int Replace(std::string_view pattern, std::string_view replacement, bool caseSensitive = true);
    int ToUpper();
    int ToLower();

    // Removes the first occurrence.
    void Remove(std::string_view pattern);
    void Insert(int position, std::string_view text);
    void Empty() { m_text.clear(); }
    void Reverse();
    // Its own inverse.
    void XorWithKey(std::string_view key);

    GUtString GetUpper() const;
    GUtString GetLower() const;
    // Digits, letters, blanks and signs as their full-width Big5 codes.
    GUtString ToFullWidth() const;

    // Decimal up to the first other byte, or hexadecimal after "0x" to the end of the text. Overflow wraps.
    int32_t ToInt() const { return static_cast<int32_t>(ToLongLong()); }
    int64_t ToLongLong() const;
    // No exponent.
    float ToFloat() const;
    bool IsNumber() const;

    // An optional 32-bit length, then the bytes. Both return the number of text bytes.
    int WriteTo(platform::File& file, bool withLength = true) const;
    int ReadFrom(platform::File& file, bool append = false);

private:
    int Assign(std::string changed);

    std::string m_text;
};

std::ostream& operator<<(std::ostream& stream, const GUtString& text);

template <>
struct std::hash<GUtString> : std::hash<std::string_view> {};
