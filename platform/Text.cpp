#include "platform/Text.h"

#include <cerrno>
#include <cstdio>
#include <mutex>

#include <iconv.h>

#include "platform/Gbk.h"

namespace platform {
namespace {

struct Encoding {
    const char* name;
    // How many bytes to drop when the text at hand does not convert.
    size_t (*badCharSize)(std::string_view rest);
};

size_t BadGbkSize(std::string_view rest) {
    // A lead byte before a digit or a control character is a stray one: keep what follows it.
    return rest.size() > 1 && static_cast<unsigned char>(rest[1]) >= 0x40 ? gbk::CharSize(rest, 0) : 1;
}

size_t BadUtf8Size(std::string_view rest) {
    size_t size = 1;
    while (size < rest.size() && (rest[size] & 0xC0) == 0x80) ++size;
    return size;
}

size_t BadUtf16Size(std::string_view rest) {
    const bool surrogatePair = rest.size() >= 4 && (rest[1] & 0xFC) == 0xD8 && (rest[3] & 0xFC) == 0xDC;
    return surrogatePair ? 4 : 2;
}

constexpr Encoding kGbk{"GBK", BadGbkSize};
constexpr Encoding kGb18030{"GB18030", BadGbkSize};
constexpr Encoding kUtf8{"UTF-8", BadUtf8Size};
constexpr Encoding kUtf16{"UTF-16LE", BadUtf16Size};

template <const Encoding& From, const Encoding& To, class Out, class In>
std::basic_string<Out> Convert(std::basic_string_view<In> text) {
    if (std::all_of(text.begin(), text.end(), [](In c) { return (c & ~0x7F) == 0; })) return {text.begin(), text.end()};

    // Never closed: the log converts text until the process ends.
    static const iconv_t converter = iconv_open(To.name, From.name);
    static std::mutex mutex;
    const std::lock_guard lock(mutex);

    // No character grows beyond three units for each one of its source, or four for a single UTF-16 unit.
    std::basic_string<Out> result(text.size() * 4, 0);
    char* in = const_cast<char*>(reinterpret_cast<const char*>(text.data()));
    char* out = reinterpret_cast<char*>(result.data());
    size_t inLeft = text.size() * sizeof(In);
    size_t outLeft = result.size() * sizeof(Out);
    while (inLeft > 0 && iconv(converter, &in, &inLeft, &out, &outLeft) == static_cast<size_t>(-1)) {
        if (errno != EILSEQ && errno != EINVAL) break;
        const size_t skipped = From.badCharSize({in, inLeft});
        in += skipped;
        inLeft -= skipped;
        *reinterpret_cast<Out*>(out) = '?';
        out += sizeof(Out);
        outLeft -= sizeof(Out);
    }
    result.resize(result.size() - outLeft / sizeof(Out));
    return result;
}

}  // namespace

std::string GbkToUtf8(std::string_view gbk) {
    return Convert<kGbk, kUtf8, char>(gbk);
}

std::string Utf8ToGbk(std::string_view utf8) {
    return Convert<kUtf8, kGbk, char>(utf8);
}

std::u16string GbkToUtf16(std::string_view gbk) {
    return Convert<kGbk, kUtf16, char16_t>(gbk);
}

std::string Utf16ToGbk(std::u16string_view utf16) {
    return Convert<kUtf16, kGbk, char>(utf16);
}

std::u16string Utf8ToUtf16(std::string_view utf8) {
    return Convert<kUtf8, kUtf16, char16_t>(utf8);
}

std::string Utf16ToUtf8(std::u16string_view utf16) {
    return Convert<kUtf16, kUtf8, char>(utf16);
}

std::string NameToUtf8(std::string_view name) {
    return Convert<kGb18030, kUtf8, char>(name);
}

std::string Utf8ToName(std::string_view utf8) {
    return Convert<kUtf8, kGb18030, char>(utf8);
}

std::string Printf(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    std::string text = VPrintf(format, arguments);
    va_end(arguments);
    return text;
}

std::string VPrintf(const char* format, va_list arguments) {
    char buffer[256];
    va_list copy;
    va_copy(copy, arguments);
    const int size = std::vsnprintf(buffer, sizeof buffer, format, copy);
    va_end(copy);
    if (size < static_cast<int>(sizeof buffer)) return std::string(buffer, std::max(size, 0));

    std::string text(size, '\0');
    std::vsnprintf(text.data(), text.size() + 1, format, arguments);
    return text;
}

}  // namespace platform
