#include "zumi/Utility/GUtR250.h"

#include <bit>

namespace {

constexpr int kWordBits = 32;
constexpr uint32_t kFeedbackTaps = 0b1010'1111;

uint32_t StepRegister(uint32_t value) {
    return (std::rotr(value, 1) & ~1u) | (std::popcount(value & kFeedbackTaps) & 1);
}

}  // namespace

GUtR250::GUtR250(uint32_t seed) {
    for (int index = kWordCount - 1; index >= 0; --index) {
        for (int step = 0; step < kWordBits; ++step) seed = StepRegister(seed);
        m_words[index] = seed;
    }
    // A triangle of bits makes 32 of the words linearly independent, whatever the seed.
    for (int k = 0; k < kWordBits; ++k) {
        uint32_t& word = m_words[3 + 7 * k];
        word = (word & (~0u >> k)) | (0x80000000u >> k);
    }
}

uint32_t GUtR250::Next() {
    const uint32_t value = m_words[m_iFirst] ^= m_words[(m_iFirst + kLag) % kWordCount];
    m_iFirst = (m_iFirst + 1) % kWordCount;
    return value;
}
