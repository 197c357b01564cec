// The scrambling of the engine's data files. It is a file format, not a protection: the seed stands in the file.
#pragma once

#include <cstddef>
#include <cstdint>

namespace X7 {

// Its own inverse.
void ScrambleData(void* data, size_t size, uint32_t seed, uint32_t keyLength);

}  // namespace X7
