// The R250 random generator of Kirkpatrick and Stoll: x(n) = x(n-103) xor x(n-250).
#pragma once

#include <array>
#include <cstdint>

class GUtR250 {
public:
    explicit GUtR250(uint32_t seed = 0);

    uint32_t Next();

private:
    static constexpr int kWordCount = 250;
    static constexpr int kLag = 103;

    int m_iFirst = 0;
    std::array<uint32_t, kWordCount> m_words;
};
