// The engine's strings: String holds GBK bytes and WString UTF-16 units, and positions count those. Equality ignores
// the case of ASCII letters, so that it suits names; ordering does not. Compare View()s where case matters.
#pragma once

#include <concepts>
#include <cstdarg>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

namespace X7 {

template <class Char>
constexpr bool IsDigit(Char c) {
    return c >= '0' && c <= '9';
}
template <class Char>
constexpr bool IsPrintable(Char c) {
    return c >= '!' && c <= 'z';
}
template <class Char>
constexpr Char ToLowerAscii(Char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<Char>(c - 'A' + 'a') : c;
}

// A standard string, a view or the like; not C text, which may be null.
template <class Text, class Char>
concept StringLike =
    std::convertible_to<const Text&, std::basic_string_view<Char>> && !std::convertible_to<const Text&, const Char*>;

template <class Char>
class BasicString {
public:
    using ViewType = std::basic_string_view<Char>;
    using OtherChar = std::conditional_t<std::is_same_v<Char, char>, char16_t, char>;
    static constexpr size_t kEnd = ViewType::npos;

    BasicString() = default;
    BasicString(const Char* text) : m_text(_ViewOf(text)) {}
    BasicString(const Char* text, size_t length) : m_text(text, length) {}
    BasicString(std::basic_string<Char>&& text) : m_text(std::move(text)) {}
    template <StringLike<Char> Text>
    BasicString(const Text& text) : m_text(ViewType(text)) {}
    // From the other width, through GBK.
    explicit BasicString(const OtherChar* text);
    explicit BasicString(const BasicString<OtherChar>& text);

    // printf without a length limit. In a wide format "%s" takes wide text and "%S" narrow.
    static BasicString Formatted(const Char* format, ...);
    BasicString& Format(const Char* format, ...);
    BasicString& AppendFormat(const Char* format, ...);

    size_t GetLength() const { return m_text.size(); }
    bool IsEmpty() const { return m_text[0] == 0; }
    bool IsNotEmpty() const { return !IsEmpty(); }
    const Char* c_str() const { return m_text.c_str(); }
    const Char* GetBuffer() const { return m_text.c_str(); }
    Char* GetBuffer() { return m_text.data(); }
    const std::basic_string<Char>& Str() const { return m_text; }
    ViewType View() const { return m_text; }
    operator ViewType() const { return m_text; }
    Char operator[](size_t index) const { return m_text[index]; }
    Char& operator[](size_t index) { return m_text[index]; }

    void Clear() { m_text.clear(); }
    void Reserve(size_t length) { m_text.reserve(length); }
    // Returns the buffer for the caller to fill.
    Char* SetLength(size_t length) {
        m_text.resize(length);
        return m_text.data();
    }
    BasicString& Assign(BasicString text) { return *this = std::move(text); }
    BasicString& Append(ViewType text) {
        m_text.append(text);
        return *this;
    }
    BasicString& Append(const Char* text) { return Append(_ViewOf(text)); }
    BasicString& operator+=(ViewType text) { return Append(text); }
    BasicString& operator+=(const Char* text) { return Append(text); }
    BasicString& operator+=(Char character) { return Append(ViewType(&character, 1)); }
    static BasicString Concat(BasicString first, const BasicString& second) { return std::move(first += second); }
    friend BasicString operator+(BasicString first, const BasicString& second) {
        return Concat(std::move(first), second);
    }

    bool EqualsNoCase(ViewType text) const;
    bool EqualsNoCase(const Char* text) const { return EqualsNoCase(_ViewOf(text)); }
    bool operator==(const BasicString& text) const { return EqualsNoCase(text.View()); }
    bool operator==(const Char* text) const { return EqualsNoCase(text); }
    template <StringLike<Char> Text>
    bool operator==(const Text& text) const {
        return EqualsNoCase(ViewType(text));
    }
    bool operator<(const BasicString& text) const { return m_text < text.m_text; }
    // False for empty text.
    bool StartsWithNoCase(ViewType text) const;
    bool EndsWithNoCase(ViewType text) const;

    // The string's length when there is no match. Matches start only where a character does.
    size_t Find(ViewType text, bool caseSensitive = true, size_t start = 0, size_t end = kEnd,
                bool backwards = false) const;
    // Returns the number of replacements. Does nothing when either text is empty.
    size_t Replace(ViewType pattern, ViewType replacement, bool caseSensitive = true);
    size_t CountChar(Char character) const;
    bool Erase(size_t start, size_t end = kEnd);
    // Removes the font's colour tags, "[RRGGBB]", and returns the length left.
    size_t StripColorCodes();

    // Ranges are two positions in either order. These are false, with `out` cleared, when nothing is in the range.
    bool SubString(BasicString& out, size_t from, size_t to = kEnd) const;
    bool SubStringTrimmed(BasicString& out, size_t from = 0, size_t to = kEnd) const;
    // These return where to go on; GetLine and GetWord the length when there is no more.
    size_t SubStringWrapped(BasicString& out, size_t start, size_t end) const;
    size_t GetLine(BasicString& out, size_t from = 0, size_t to = kEnd) const;
    size_t GetWord(BasicString& out, size_t from = 0, size_t to = kEnd) const;
    bool Split(BasicString& before, Char separator, BasicString& after) const;

    // A lone "-" passes both.
    bool IsInteger() const;
    bool IsNumber() const;
    // Always succeeds: whatever is not "1" or "true" is false.
    bool ToBool(bool& out) const;
    // These read the number at the start and leave `out` alone without one. An integer keeps its low bits.
    template <std::integral Integer>
    bool ToInt(Integer& out) const {
        int32_t value = 0;
        if (!_ScanInt(value)) return false;
        out = static_cast<Integer>(value);
        return true;
    }
    template <std::unsigned_integral Integer>
    bool ToUInt(Integer& out) const {
        uint32_t value = 0;
        if (!ToInt(value)) return false;
        out = static_cast<Integer>(value);
        return true;
    }
    bool ToFloat(float& out) const;
    bool ToDouble(double& out) const;

    // The file holds the characters' bytes and nothing else. An empty string is not saved.
    bool LoadFile(ViewType path);
    bool SaveFile(ViewType path) const;

private:
    static ViewType _ViewOf(const Char* text) { return text ? ViewType(text) : ViewType(); }
    ViewType _Range(size_t from, size_t to) const;
    size_t _TakeRun(BasicString& out, size_t from, size_t to, bool (*continues)(Char)) const;
    bool _ScanInt(int32_t& out) const;

    std::basic_string<Char> m_text;
};

using String = BasicString<char>;
using WString = BasicString<char16_t>;
extern template class BasicString<char>;
extern template class BasicString<char16_t>;

String WideToAnsi(std::u16string_view text);
WString AnsiToWide(std::string_view text);

// "1,002,003"
String FormatThousands(uint32_t number);

// Equal for names that are equal, whatever their case.
uint32_t StringHash(std::string_view text);
inline uint32_t StringHash(const char* text) {
    return text ? StringHash(std::string_view(text)) : 0;
}

std::ostream& operator<<(std::ostream& stream, const String& text);

}  // namespace X7

template <>
struct std::hash<X7::String> {
    size_t operator()(const X7::String& text) const { return X7::StringHash(text.View()); }
};
