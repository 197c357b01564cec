#include "engine/basic/NumberScanner.h"

#include <charconv>
#include <limits>

#include "engine/basic/String.h"

namespace X7 {
namespace {

uint32_t DigitValue(char c) {
    if (IsDigit(c)) return c - '0';
    c = ToLowerAscii(c);
    return c >= 'a' && c <= 'f' ? c - 'a' + 10 : std::numeric_limits<uint32_t>::max();
}

}  // namespace

bool NumberScanner::_SkipSpaceAndSign() {
    m_rest.remove_prefix(std::min(m_rest.find_first_not_of(" \t\n\v\f\r"), m_rest.size()));
    const bool negative = m_rest.starts_with('-');
    if (negative || m_rest.starts_with('+')) m_rest.remove_prefix(1);
    return negative;
}

bool NumberScanner::_ReadInteger(uint32_t& out, uint32_t base) {
    const bool negative = _SkipSpaceAndSign();
    uint32_t value = 0;
    size_t length = 0;
    for (; length < m_rest.size() && DigitValue(m_rest[length]) < base; ++length)
        value = value * base + DigitValue(m_rest[length]);
    if (length == 0) return false;
    m_rest.remove_prefix(length);
    out = negative ? 0 - value : value;
    return true;
}

bool NumberScanner::Read(int32_t& out) {
    uint32_t bits = 0;
    if (!Read(bits)) return false;
    out = static_cast<int32_t>(bits);
    return true;
}

bool NumberScanner::ReadHex(uint32_t& out) {
    if (!m_rest.starts_with("0x")) return false;
    m_rest.remove_prefix(2);
    return _ReadInteger(out, 16);
}

bool NumberScanner::Read(double& out) {
    const bool negative = _SkipSpaceAndSign();
    if (m_rest.empty() || !(IsDigit(m_rest[0]) || m_rest[0] == '.')) return false;
    double value = 0.0;
    const auto [end, error] = std::from_chars(m_rest.data(), m_rest.data() + m_rest.size(), value);
    if (error == std::errc::invalid_argument) return false;

    const std::string_view number(m_rest.data(), end);
    if (error == std::errc::result_out_of_range) {
        const bool tiny = number.find('-') != number.npos || number.starts_with("0.") || number.starts_with('.');
        value = tiny ? 0.0 : std::numeric_limits<double>::infinity();
    }
    m_rest.remove_prefix(number.size());
    out = negative ? -value : value;
    return true;
}

bool NumberScanner::Read(float& out) {
    double value = 0.0;
    if (!Read(value)) return false;
    out = static_cast<float>(value);
    return true;
}

}  // namespace X7
