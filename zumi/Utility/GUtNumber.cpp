#include "zumi/Utility/GUtNumber.h"

#include <charconv>
#include <cstdlib>

#include "platform/Text.h"

GUtString& GUtLongLong::ToPaddedString(GUtString& out, int width) const {
    std::string text = std::to_string(m_iValue);
    if (const int missing = width - static_cast<int>(text.size()); missing > 0) text.insert(0, missing, '0');
    return out = std::move(text);
}

GUtString& GUtInteger::ToRadixString(GUtString& out, int radix) const {
    if (radix == 10) return ToString(out);
    char digits[32];
    char* end = digits;
    if (radix >= 2 && radix <= 36)
        end = std::to_chars(digits, std::end(digits), static_cast<uint32_t>(m_iValue), radix).ptr;
    return out = std::string(digits, end);
}

GUtFloat::GUtFloat(const GUtString& text) : m_fValue(std::strtof(text.c_str(), nullptr)) {}

GUtString& GUtFloat::ToString(GUtString& out, const char* format) const {
    return GUtDouble(m_fValue).ToString(out, format ? format : "%f");
}

GUtDouble::GUtDouble(const GUtString& text) : m_dValue(std::strtod(text.c_str(), nullptr)) {}

GUtString& GUtDouble::ToString(GUtString& out, const char* format) const {
    return out = platform::Printf(format ? format : "%e", m_dValue);
}

void GUtFlag::Set(int index, bool on) {
    if (Has(index)) m_flags[index] = on;
}

GUtString& GUtFlag::ToString(GUtString& out) const {
    out.Empty();
    for (auto flag = m_flags.rbegin(); flag != m_flags.rend(); ++flag) out += *flag ? '1' : '0';
    return out;
}
