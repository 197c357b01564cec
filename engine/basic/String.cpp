#include "engine/basic/String.h"

#include <algorithm>
#include <cstring>
#include <ostream>

#include "engine/basic/NumberScanner.h"
#include "engine/basic/WideFormat.h"
#include "platform/FileSystem.h"
#include "platform/Gbk.h"
#include "platform/Text.h"

namespace X7 {
namespace {

// What differs between the two widths.
size_t CharSize(std::string_view text, size_t position) {
    return platform::gbk::CharSize(text, position);
}
size_t CharSize(std::u16string_view, size_t) {
    return 1;
}
size_t NextBoundary(std::string_view text, size_t position) {
    return platform::gbk::CeilBoundary(text, position);
}
size_t NextBoundary(std::u16string_view, size_t position) {
    return position;
}
std::string_view Narrow(std::string_view text) {
    return text;
}
std::string Narrow(std::u16string_view text) {
    return platform::Utf16ToGbk(text);
}
std::string OtherWidth(std::u16string_view text) {
    return platform::Utf16ToGbk(text);
}
std::u16string OtherWidth(std::string_view text) {
    return platform::GbkToUtf16(text);
}
[[gnu::format(printf, 1, 0)]] std::string VFormat(const char* format, va_list arguments) {
    return platform::VPrintf(format ? format : "", arguments);
}
std::u16string VFormat(const char16_t* format, va_list arguments) {
    return FormatWide(format ? format : u"", arguments);
}

template <class Char>
bool IsBlank(Char c) {
    return static_cast<std::make_unsigned_t<Char>>(c) <= ' ';
}

template <class Char>
bool IsHexDigit(Char c) {
    return IsDigit(c) || (ToLowerAscii(c) >= 'a' && ToLowerAscii(c) <= 'f');
}

template <class View>
View TrimEnd(View text) {
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

template <class View>
bool MatchNoCase(View a, View b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (ToLowerAscii(a[i]) != ToLowerAscii(b[i])) return false;
        // The second byte of a character may look like a letter, but has no case.
        if (CharSize(a, i) == 2 && (++i, a[i] != b[i])) return false;
    }
    return true;
}

// `from` is a character boundary. A zero ends the search.
template <class View>
size_t FindFrom(View text, View pattern, bool caseSensitive, size_t from) {
    for (size_t i = from; i + pattern.size() <= text.size() && text[i] != 0; i += CharSize(text, i)) {
        const View candidate = text.substr(i, pattern.size());
        if (caseSensitive ? candidate == pattern : MatchNoCase(candidate, pattern)) return i;
    }
    return View::npos;
}

template <class View>
View SkipDigits(View text) {
    while (!text.empty() && IsDigit(text[0])) text.remove_prefix(1);
    return text;
}

template <class View>
bool StartsLikeNumber(View text) {
    return !text.empty() && (text[0] == '-' || IsDigit(text[0]));
}

}  // namespace

template <class Char>
BasicString<Char>::BasicString(const OtherChar* text) : BasicString(BasicString<OtherChar>(text)) {}

template <class Char>
BasicString<Char>::BasicString(const BasicString<OtherChar>& text) : m_text(OtherWidth(text.View())) {}

template <class Char>
BasicString<Char> BasicString<Char>::Formatted(const Char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    BasicString text = VFormat(format, arguments);
    va_end(arguments);
    return text;
}

template <class Char>
BasicString<Char>& BasicString<Char>::Format(const Char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    m_text = VFormat(format, arguments);
    va_end(arguments);
    return *this;
}

template <class Char>
BasicString<Char>& BasicString<Char>::AppendFormat(const Char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    m_text += VFormat(format, arguments);
    va_end(arguments);
    return *this;
}

template <class Char>
bool BasicString<Char>::EqualsNoCase(ViewType text) const {
    return MatchNoCase(View(), text);
}

template <class Char>
bool BasicString<Char>::StartsWithNoCase(ViewType text) const {
    return !text.empty() && MatchNoCase(View().substr(0, text.size()), text);
}

template <class Char>
bool BasicString<Char>::EndsWithNoCase(ViewType text) const {
    if (text.empty() || text.size() > GetLength()) return false;
    return MatchNoCase(View().substr(NextBoundary(View(), GetLength() - text.size())), text);
}

template <class Char>
size_t BasicString<Char>::Find(ViewType text, bool caseSensitive, size_t start, size_t end, bool backwards) const {
    size_t result = GetLength();
    if (text.empty() || start >= GetLength()) return result;
    const ViewType range = View().substr(0, end);
    // Only a walk from the front knows where the characters start, so the last match is found forwards too.
    for (size_t at = NextBoundary(View(), start); (at = FindFrom(range, text, caseSensitive, at)) != kEnd;
         at += CharSize(range, at)) {
        result = at;
        if (!backwards) break;
    }
    return result;
}

template <class Char>
size_t BasicString<Char>::Replace(ViewType pattern, ViewType replacement, bool caseSensitive) {
    if (pattern.empty() || replacement.empty()) return 0;
    std::basic_string<Char> result;
    size_t count = 0;
    size_t done = 0;
    for (size_t found; (found = FindFrom(View(), pattern, caseSensitive, done)) != kEnd; ++count) {
        result.append(m_text, done, found - done).append(replacement);
        done = found + pattern.size();
    }
    if (count > 0) m_text = std::move(result.append(m_text, done));
    return count;
}

template <class Char>
size_t BasicString<Char>::CountChar(Char character) const {
    size_t count = 0;
    for (size_t i = 0; i < GetLength(); i += CharSize(View(), i)) count += m_text[i] == character;
    return count;
}

template <class Char>
bool BasicString<Char>::Erase(size_t start, size_t end) {
    end = std::min(end, GetLength());
    if (start >= end) return false;
    m_text.erase(start, end - start);
    return true;
}

template <class Char>
size_t BasicString<Char>::StripColorCodes() {
    constexpr size_t kTagLength = 8;
    for (size_t i = 0; i + kTagLength <= GetLength();) {
        const ViewType tag = View().substr(i, kTagLength);
        if (tag.front() == '[' && tag.back() == ']' && std::all_of(tag.begin() + 1, tag.end() - 1, IsHexDigit<Char>)) {
            m_text.erase(i, kTagLength);
        } else {
            i += CharSize(View(), i);
        }
    }
    return GetLength();
}

template <class Char>
auto BasicString<Char>::_Range(size_t from, size_t to) const -> ViewType {
    const size_t end = std::min(std::max(from, to), GetLength());
    const size_t start = std::min({from, to, end});
    return View().substr(start, end - start);
}

template <class Char>
bool BasicString<Char>::SubString(BasicString& out, size_t from, size_t to) const {
    out = _Range(from, to);
    return out.GetLength() > 0;
}

template <class Char>
bool BasicString<Char>::SubStringTrimmed(BasicString& out, size_t from, size_t to) const {
    ViewType range = TrimEnd(_Range(from, to));
    while (!range.empty() && IsBlank(range.front())) range.remove_prefix(1);
    out = range;
    return out.GetLength() > 0;
}

template <class Char>
size_t BasicString<Char>::SubStringWrapped(BasicString& out, size_t start, size_t end) const {
    size_t cut = end;
    size_t next = end;
    if (end < GetLength()) {
        // A blank is dropped at the cut; a double-byte character starts the next piece.
        for (size_t i = start; i <= end; i += CharSize(View(), i)) {
            const bool blank = IsBlank(m_text[i]);
            if (i == start || !(blank || CharSize(View(), i) == 2)) continue;
            cut = i;
            next = blank ? i + 1 : i;
        }
    }
    SubString(out, start, cut);
    return next;
}

template <class Char>
size_t BasicString<Char>::_TakeRun(BasicString& out, size_t from, size_t to, bool (*continues)(Char)) const {
    const ViewType range = _Range(from, to);
    size_t start = 0;
    while (start < range.size() && range[start] != 0 && !IsPrintable(range[start])) start += CharSize(range, start);
    if (start == range.size() || range[start] == 0) return GetLength();

    const size_t end = std::find_if_not(range.begin() + start, range.end(), continues) - range.begin();
    out = TrimEnd(range.substr(start, end - start));
    return std::min(from, to) + end;
}

template <class Char>
size_t BasicString<Char>::GetLine(BasicString& out, size_t from, size_t to) const {
    return _TakeRun(out, from, to, [](Char c) { return c != '\r' && c != '\n'; });
}

template <class Char>
size_t BasicString<Char>::GetWord(BasicString& out, size_t from, size_t to) const {
    return _TakeRun(out, from, to, IsPrintable<Char>);
}

template <class Char>
bool BasicString<Char>::Split(BasicString& before, Char separator, BasicString& after) const {
    const size_t at = FindFrom(View(), ViewType(&separator, 1), true, 0);
    if (at == kEnd) return false;
    // Either output may be this string.
    BasicString tail = View().substr(at + 1);
    before = View().substr(0, at);
    after = std::move(tail);
    return true;
}

template <class Char>
bool BasicString<Char>::IsInteger() const {
    return StartsLikeNumber(View()) && SkipDigits(View().substr(1)).empty();
}

template <class Char>
bool BasicString<Char>::IsNumber() const {
    if (!StartsLikeNumber(View())) return false;
    ViewType rest = SkipDigits(View().substr(1));
    if (rest.starts_with('.')) rest = SkipDigits(rest.substr(1));
    if (rest.size() > 2 && rest[0] == 'e' && (rest[1] == '-' || rest[1] == '+')) rest = SkipDigits(rest.substr(2));
    return rest.empty();
}

template <class Char>
bool BasicString<Char>::ToBool(bool& out) const {
    const String text = Narrow(View());
    out = text == "1" || text == "true";
    return true;
}

template <class Char>
bool BasicString<Char>::_ScanInt(int32_t& out) const {
    return NumberScanner(Narrow(View())).Read(out);
}

template <class Char>
bool BasicString<Char>::ToFloat(float& out) const {
    return NumberScanner(Narrow(View())).Read(out);
}

template <class Char>
bool BasicString<Char>::ToDouble(double& out) const {
    return NumberScanner(Narrow(View())).Read(out);
}

template <class Char>
bool BasicString<Char>::LoadFile(ViewType path) {
    const std::optional<std::string> bytes = platform::ReadFile(Narrow(path));
    if (!bytes) return false;
    const size_t length = bytes->size() / sizeof(Char);
    std::memcpy(SetLength(length), bytes->data(), length * sizeof(Char));
    return true;
}

template <class Char>
bool BasicString<Char>::SaveFile(ViewType path) const {
    return IsNotEmpty() &&
           platform::WriteFile(Narrow(path), {reinterpret_cast<const char*>(c_str()), GetLength() * sizeof(Char)});
}

template class BasicString<char>;
template class BasicString<char16_t>;

String WideToAnsi(std::u16string_view text) {
    return OtherWidth(text);
}
WString AnsiToWide(std::string_view text) {
    return OtherWidth(text);
}

String FormatThousands(uint32_t number) {
    if (number < 1000) return std::to_string(number);
    return FormatThousands(number / 1000).AppendFormat(",%03u", number % 1000);
}

uint32_t StringHash(std::string_view text) {
    constexpr uint32_t kStartWord = 0x9E3779B9;
    // The low five bits of a letter are the same in both cases.
    constexpr uint32_t kCaselessBits = 0x1F;
    uint32_t mixer = kStartWord;
    uint32_t sum = 0;
    for (uint32_t i = 0; i < text.size(); ++i) {
        sum += ((text[i] & kCaselessBits) ^ mixer) + ((mixer >> 15) & i);
        mixer = ((~mixer >> 7) | (mixer << 25)) ^ sum;
    }
    return sum;
}

std::ostream& operator<<(std::ostream& stream, const String& text) {
    return stream << platform::GbkToUtf8(text);
}

}  // namespace X7
