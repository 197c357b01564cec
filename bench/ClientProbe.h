// What the client's benchmark and its bare window measure alike, each in a process of its own.
#pragma once

#include <epoxy/gl.h>

#include "bench/Measure.h"
#include "platform/Machine.h"

namespace bench {

// Seconds on a clock that all processes share.
inline double SharedClock() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Prints when the first frame was done, the best time of a frame, and the resident megabytes after those.
template <class DrawFrame>
void ReportProbe(double firstFrameDone, DrawFrame drawFrame) {
    constexpr int kFrames = 60;
    double best = std::numeric_limits<double>::infinity();
    for (int frame = 0; frame < kFrames; ++frame) {
        best = std::min(best, Seconds([&] {
                            drawFrame();
                            glFinish();
                        }));
    }
    const double megabytes = static_cast<double>(platform::GetProcessMemory().resident) / (1 << 20);
    std::printf("probe %f %f %f\n", firstFrameDone, best, megabytes);
}

}  // namespace bench
