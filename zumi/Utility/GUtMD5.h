// The MD5 message digest of RFC 1321.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "zumi/Utility/GUtString.h"

using MD5Digest = std::array<uint8_t, 16>;

struct MD5Context {
    std::array<uint32_t, 4> state;
    uint64_t bitCount;
    std::array<uint8_t, 64> block;
};

void MD5Init(MD5Context& context);
void MD5Update(MD5Context& context, const void* bytes, size_t length);
// The context needs MD5Init before it is used again.
void MD5Final(MD5Digest& digest, MD5Context& context);

MD5Digest GUtMD5(const void* bytes, size_t length);
// 32 lower-case hexadecimal digits.
GUtString GUtMD5Text(std::string_view text);
