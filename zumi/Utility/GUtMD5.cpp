#include "zumi/Utility/GUtMD5.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace {

static_assert(std::endian::native == std::endian::little, "words are copied from and to bytes as they are");

constexpr size_t kBlockSize = 64;
constexpr int kStepCount = 64;
constexpr int kStepsPerRound = 16;

// floor(|sin(step + 1)| * 2^32)
constexpr uint32_t kSines[kStepCount] = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391,
};
constexpr int kRotations[4][4] = {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};

size_t BytesInBlock(const MD5Context& context) {
    return context.bitCount / 8 % kBlockSize;
}

void Transform(MD5Context& context) {
    const auto words = std::bit_cast<std::array<uint32_t, 16>>(context.block);
    auto [a, b, c, d] = context.state;
#pragma GCC unroll 64
    for (int step = 0; step < kStepCount; ++step) {
        const int round = step / kStepsPerRound;
        uint32_t mixed = a + kSines[step];
        switch (round) {
            case 0: mixed += ((b & c) | (~b & d)) + words[step]; break;
            case 1: mixed += ((d & b) | (~d & c)) + words[(5 * step + 1) % 16]; break;
            case 2: mixed += (b ^ c ^ d) + words[(3 * step + 5) % 16]; break;
            default: mixed += (c ^ (b | ~d)) + words[7 * step % 16]; break;
        }
        a = d;
        d = c;
        c = b;
        b += std::rotl(mixed, kRotations[round][step % 4]);
    }
    context.state = {context.state[0] + a, context.state[1] + b, context.state[2] + c, context.state[3] + d};
}

}  // namespace

void MD5Init(MD5Context& context) {
    context = {.state = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476}, .bitCount = 0, .block = {}};
}

void MD5Update(MD5Context& context, const void* bytes, size_t length) {
    const auto* next = static_cast<const uint8_t*>(bytes);
    while (length > 0) {
        const size_t filled = BytesInBlock(context);
        const size_t taken = std::min(length, kBlockSize - filled);
        std::memcpy(context.block.data() + filled, next, taken);
        context.bitCount += taken * 8;
        next += taken;
        length -= taken;
        if (filled + taken == kBlockSize) Transform(context);
    }
}

void MD5Final(MD5Digest& digest, MD5Context& context) {
    static constexpr uint8_t kPadding[kBlockSize] = {0x80};
    const uint64_t bitCount = context.bitCount;
    const size_t zeros = kBlockSize - 1 - (BytesInBlock(context) + sizeof bitCount) % kBlockSize;
    MD5Update(context, kPadding, 1 + zeros);
    MD5Update(context, &bitCount, sizeof bitCount);
    digest = std::bit_cast<MD5Digest>(context.state);
}

MD5Digest GUtMD5(const void* bytes, size_t length) {
    MD5Context context;
    MD5Init(context);
    MD5Update(context, bytes, length);
    MD5Digest digest;
    MD5Final(digest, context);
    return digest;
}

GUtString GUtMD5Text(std::string_view text) {
    GUtString digits;
    for (const uint8_t byte : GUtMD5(text.data(), text.size())) digits.AppendFormat("%02x", byte);
    return digits;
}
