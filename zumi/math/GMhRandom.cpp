#include "zumi/math/GMhRandom.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <optional>

#include "zumi/Utility/GUtSystem.h"

namespace {

constexpr int kDefaultStepsPerUnit = 10000;

// The distance from the hot spot in steps, or nothing when this draw is to be an even one.
std::optional<int64_t> DrawNearHotSpot(int64_t stepCount, int percent, int spread) {
    if (GUtRand() % 100 >= percent) return std::nullopt;
    const int64_t window = spread > 0 ? stepCount / spread : 0;
    if (window == 0) return std::nullopt;
    return GUtRand() % window - window / 2;
}

int64_t CountSteps(float min, float max, int stepsPerUnit) {
    if (!(min < max) || stepsPerUnit <= 0) return 0;
    const double steps = (static_cast<double>(max) - min) * stepsPerUnit;
    return static_cast<int64_t>(std::min<double>(steps, std::numeric_limits<int>::max()));
}

float StepFrom(float start, int64_t steps, int stepsPerUnit) {
    return static_cast<float>(start + static_cast<double>(steps) / stepsPerUnit);
}

}  // namespace

int GMhRandRange(int min, int max) {
    if (max < min) return min;
    return static_cast<int>(min + GUtRand() % (int64_t{max} - min + 1));
}

int GMhRand(int min, int max, int hot, int percent, int spread) {
    if (hot >= min && hot <= max) {
        const auto offset = DrawNearHotSpot(int64_t{max} - min + 1, percent, spread);
        if (offset) return static_cast<int>(hot + *offset);
    }
    return GMhRandRange(min, max);
}

float GMhRandFloat(float min, float max) {
    const int64_t stepCount = CountSteps(min, max, kDefaultStepsPerUnit);
    return stepCount == 0 ? min : StepFrom(min, GUtRand() % stepCount, kDefaultStepsPerUnit);
}

float GMhRandFloat(float min, float max, float hot, int stepsPerUnit, int percent, int spread) {
    const int64_t stepCount = CountSteps(min, max, stepsPerUnit);
    if (stepCount == 0) return min;
    if (hot >= min && hot <= max) {
        if (const auto offset = DrawNearHotSpot(stepCount, percent, spread))
            return StepFrom(hot, *offset, stepsPerUnit);
    }
    return StepFrom(min, GUtRand() % stepCount, stepsPerUnit);
}

void GMhRandSelfTest() {
    constexpr int kMin = -300, kMax = 400, kHot = -310, kPercent = 60, kSpread = 5, kDraws = 10;
    const auto print = [](const char* banner, auto draw) {
        std::fputs(banner, stdout);
        for (int left = kDraws; left > 0; --left) {
            std::printf("%d, %5.5f~%5.5f  %5.5f\n", left, double{kMin}, double{kMax}, static_cast<double>(draw()));
        }
    };
    print("GMhRandFloaf--------------------------\n", [] { return GMhRandFloat(kMin, kMax); });
    print("GMhRandFloat--------------------------\n",
          [] { return GMhRandFloat(kMin, kMax, kHot, kDefaultStepsPerUnit, kPercent, kSpread); });
    print("GMhRand--------------------------\n", [] { return GMhRand(kMin, kMax, kHot, kPercent, kSpread); });
}
