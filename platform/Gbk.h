// Walking GBK text by whole characters. The second byte of a character can be '\', '[', '{' or a letter, so whatever
// searches, splits, cuts or folds case goes through here. Positions and lengths count bytes.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace platform::gbk {

inline constexpr size_t npos = std::string_view::npos;

constexpr bool IsLeadByte(char byte) {
    return static_cast<unsigned char>(byte) >= 0x80;
}

// The size of the character that starts at `position`. A lead byte at the very end stands alone.
constexpr size_t CharSize(std::string_view text, size_t position) {
    return IsLeadByte(text[position]) && position + 1 < text.size() ? 2 : 1;
}

struct Char {
    size_t position;
    std::string_view bytes;

    bool IsDoubleByte() const { return bytes.size() == 2; }
    bool Is(char ascii) const { return !IsDoubleByte() && bytes[0] == ascii; }
};

// The characters of a text: `for (gbk::Char c : gbk::Chars(text))`.
class Chars {
public:
    struct Iterator {
        std::string_view text;
        size_t position;

        Char operator*() const { return {position, text.substr(position, CharSize(text, position))}; }
        void operator++() { position += CharSize(text, position); }
        bool operator!=(const Iterator& other) const { return position != other.position; }
    };

    explicit Chars(std::string_view text) : m_text(text) {}
    Iterator begin() const { return {m_text, 0}; }
    Iterator end() const { return {m_text, m_text.size()}; }

private:
    std::string_view m_text;
};

// The nearest character boundary at or before, and at or after, `position`; at most the text's size.
size_t FloorBoundary(std::string_view text, size_t position);
size_t CeilBoundary(std::string_view text, size_t position);

// The whole characters that fit into `maxBytes`.
std::string_view Truncate(std::string_view text, size_t maxBytes);

// These match only where a character starts, and give npos when nothing does. `from` is a boundary.
size_t Find(std::string_view text, std::string_view pattern, size_t from = 0);
size_t FindFirstOf(std::string_view text, std::string_view asciiSet, size_t from = 0);
size_t FindLastOf(std::string_view text, std::string_view asciiSet);

// The pieces between separators, empty ones included.
std::vector<std::string_view> Split(std::string_view text, std::string_view asciiSeparators);

// Replaces every occurrence from left to right and returns their number. An empty pattern occurs nowhere.
size_t Replace(std::string& text, std::string_view pattern, std::string_view replacement);

// Only ASCII letters have a case.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualNoCase(std::string_view a, std::string_view b);

}  // namespace platform::gbk
