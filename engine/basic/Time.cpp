#include "engine/basic/Time.h"

#include <atomic>
#include <optional>

#include "platform/Clock.h"

namespace X7 {
namespace {

constexpr float kSecondsPerMs = 0.001f;
constexpr uint32_t kRateRefreshMs = 250;

// Read by any thread.
std::atomic<uint32_t> gElapsedMs = 0;
std::atomic<uint32_t> gStepMs = 0;
std::atomic<uint32_t> gFrameRate = 0;

// The ticking thread's own.
std::optional<uint32_t> gStartMs;
uint32_t gLastRefreshMs = 0;
uint32_t gFramesCounted = 0;

}  // namespace

void UpdateClock() {
    const uint32_t now = platform::TickCount();
    if (!gStartMs) gStartMs = now;
    const uint32_t elapsed = now - *gStartMs;
    gStepMs = elapsed - gElapsedMs.exchange(elapsed);
}

void UpdateFrameRate() {
    ++gFramesCounted;
    if (gElapsedMs - gLastRefreshMs <= kRateRefreshMs) return;
    gLastRefreshMs = gElapsedMs;
    gFrameRate = gFramesCounted * (1000 / kRateRefreshMs);
    gFramesCounted = 0;
}

float GetTime() {
    return static_cast<float>(gElapsedMs) * kSecondsPerMs;
}
uint32_t GetTimeMs() {
    return gElapsedMs;
}
float GetDeltaTime() {
    return static_cast<float>(gStepMs) * kSecondsPerMs;
}
uint32_t GetDeltaTimeMs() {
    return gStepMs;
}
uint32_t GetFPS() {
    return gFrameRate;
}

void Sleep(uint32_t milliseconds) {
    platform::Sleep(std::chrono::milliseconds(milliseconds));
}

}  // namespace X7
