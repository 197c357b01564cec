// The engine's random generator, xorshift128. Each new generator gives a sequence of its own.
#pragma once

#include <atomic>
#include <cstdint>

namespace X7 {

class Random {
public:
    Random() : m_uX(s_uGeneratorCount++) {}

    void SetSeed(uint32_t seed) {
        m_uX = seed;
        m_uY = kInitialY;
        m_uZ = kInitialZ;
        m_uW = kInitialW;
    }

    uint32_t GenerateUint() {
        const uint32_t t = m_uX ^ (m_uX << 11);
        m_uX = m_uY;
        m_uY = m_uZ;
        m_uZ = m_uW;
        return m_uW = m_uW ^ (m_uW >> 19) ^ t ^ (t >> 8);
    }
    // From 0 to 1.
    float GenerateFloat() { return static_cast<float>(GenerateUint()) * 0x1p-32f; }
    double GenerateDouble() { return GenerateUint() * (0x1p-32 + 0x1p-64); }
    // From -1 to 1.
    float GenerateRangeFloat() { return static_cast<float>(static_cast<int32_t>(GenerateUint())) * 0x1p-31f; }
    double GenerateRangeDouble() { return static_cast<int32_t>(GenerateUint()) * (0x1p-31 + 0x1p-63); }

private:
    // Every scrambled data file depends on these three.
    static constexpr uint32_t kInitialY = 362436069;
    static constexpr uint32_t kInitialZ = 521288629;
    static constexpr uint32_t kInitialW = 88675123;
    static inline std::atomic<uint32_t> s_uGeneratorCount = 0;

    uint32_t m_uX;
    uint32_t m_uY = kInitialY;
    uint32_t m_uZ = kInitialZ;
    uint32_t m_uW = kInitialW;
};

}  // namespace X7
