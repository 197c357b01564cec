#include "engine/basic/WideFormat.h"

#include "engine/basic/NumberScanner.h"
#include "engine/basic/String.h"
#include "platform/Text.h"

namespace X7 {
namespace {

// One "%..." of a format, in the narrow printf's spelling.
struct Conversion {
    std::string layout;  // flags, width and precision
    std::string size;
    char type = 0;
};

Conversion TakeConversion(std::u16string_view& format, va_list& arguments) {
    const auto nextIsOneOf = [&](std::u16string_view set) {
        return !format.empty() && set.find(format[0]) != set.npos;
    };
    const auto take = [&] {
        const char16_t next = format[0];
        format.remove_prefix(1);
        return static_cast<char>(next);
    };
    Conversion conversion;
    while (nextIsOneOf(u"-+ #.*0123456789")) {
        const char next = take();
        conversion.layout += next == '*' ? std::to_string(va_arg(arguments, int)) : std::string(1, next);
    }
    while (nextIsOneOf(u"hlz")) conversion.size += take();
    if (nextIsOneOf(u"%csSdiouxXeEfgGp")) conversion.type = take();
    return conversion;
}

std::u16string LayOutText(std::u16string text, const std::string& layout) {
    const size_t dot = layout.find('.');
    if (dot != layout.npos) {
        uint32_t precision = 0;
        NumberScanner(std::string_view(layout).substr(dot + 1)).Read(precision);
        if (precision < text.size()) text.resize(precision);
    }
    int32_t width = 0;
    NumberScanner(layout).Read(width);
    const size_t length = static_cast<size_t>(std::abs(int64_t{width}));
    if (length > text.size()) text.insert(width < 0 ? text.size() : 0, length - text.size(), u' ');
    return text;
}

std::u16string Convert(const Conversion& conversion, va_list& arguments) {
    const auto number = [&](auto value) {
        const std::string format = '%' + conversion.layout + conversion.size + conversion.type;
        return platform::GbkToUtf16(platform::Printf(format.c_str(), value));
    };
    switch (conversion.type) {
        case 0:
        case '%': return u"%";
        case 'c': return LayOutText({static_cast<char16_t>(va_arg(arguments, int))}, conversion.layout);
        case 's':
        case 'S': {
            const bool narrow = conversion.type == 'S' || conversion.size == "h";
            const WString text =
                narrow ? WString(va_arg(arguments, const char*)) : WString(va_arg(arguments, const char16_t*));
            return LayOutText(text.Str(), conversion.layout);
        }
        case 'e':
        case 'E':
        case 'f':
        case 'g':
        case 'G': return number(va_arg(arguments, double));
        case 'p': return number(va_arg(arguments, void*));
        default: {
            const bool isLong = !conversion.size.empty() && conversion.size[0] != 'h';
            return isLong ? number(va_arg(arguments, long long)) : number(va_arg(arguments, int));
        }
    }
}

}  // namespace

std::u16string FormatWide(std::u16string_view format, va_list arguments) {
    va_list rest;
    va_copy(rest, arguments);
    std::u16string text;
    for (size_t mark; (mark = format.find(u'%')) != format.npos;) {
        text += format.substr(0, mark);
        format.remove_prefix(mark + 1);
        text += Convert(TakeConversion(format, rest), rest);
    }
    va_end(rest);
    return text += format;
}

}  // namespace X7
