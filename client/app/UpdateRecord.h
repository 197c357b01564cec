// What the client and the patcher share: a named block of memory with one record for each running patcher.
#pragma once

#include <atomic>
#include <cstdint>
#include <span>

namespace X7 {

inline constexpr const char* kUpdateMemoryName = "Mem_UpdateInfo";
inline constexpr int kUpdateChannelCount = 10;
inline constexpr int32_t kUpdateFinished = 100;

struct UpdateRecord {
    std::atomic<int32_t> gameID;
    // In percent.
    std::atomic<int32_t> progress;
    // The client sets it when it has stopped listening.
    std::atomic<uint8_t> released;
    std::atomic<uint8_t> failed;
    uint8_t unused[2];
};
static_assert(sizeof(UpdateRecord) == 12 && std::atomic<int32_t>::is_always_lock_free);

inline constexpr size_t kUpdateMemorySize = kUpdateChannelCount * sizeof(UpdateRecord);

inline UpdateRecord& UpdateRecordOf(std::span<std::byte> memory, int channel) {
    return reinterpret_cast<UpdateRecord*>(memory.data())[channel];
}

}  // namespace X7
