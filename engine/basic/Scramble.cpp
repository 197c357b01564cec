#include "engine/basic/Scramble.h"

#include <vector>

#include "engine/basic/Random.h"

namespace X7 {

void ScrambleData(void* data, size_t size, uint32_t seed, uint32_t keyLength) {
    // Every scrambled data file depends on this range.
    constexpr uint32_t kFirstKeyByte = '!';
    constexpr uint32_t kKeyByteCount = '~' - '!' + 1;
    if (!data || keyLength == 0) return;

    Random random;
    random.SetSeed(seed);
    std::vector<uint8_t> key(keyLength);
    for (uint8_t& byte : key) byte = static_cast<uint8_t>(kFirstKeyByte + random.GenerateUint() % kKeyByteCount);

    size_t next = keyLength > 1 ? random.GenerateUint() % (keyLength - 1) : 0;
    for (size_t i = 0; i < size; ++i) {
        static_cast<uint8_t*>(data)[i] ^= key[next];
        if (++next == keyLength) next = 0;
    }
}

}  // namespace X7
