// Reads numbers from the front of a text as scanf does: white space before each is skipped, and what follows the last
// is ignored. Unlike scanf it knows no locale, and no "inf", "nan" or hexadecimal floats, which would turn file names
// such as "info.png" into numbers.
#pragma once

#include <cstdint>
#include <string_view>

namespace X7 {

class NumberScanner {
public:
    explicit NumberScanner(std::string_view text) : m_rest(text) {}

    // Each leaves `out` alone without a number. Integers wrap to 32 bits, and may carry a sign whatever their type.
    bool Read(uint32_t& out) { return _ReadInteger(out, 10); }
    bool Read(int32_t& out);
    bool Read(float& out);
    bool Read(double& out);
    // "0x" and digits, at the very front.
    bool ReadHex(uint32_t& out);

private:
    // True for a minus sign.
    bool _SkipSpaceAndSign();
    bool _ReadInteger(uint32_t& out, uint32_t base);

    std::string_view m_rest;
};

}  // namespace X7
