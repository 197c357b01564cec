#include "zumi/Utility/GUtTsc.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <thread>
#include <utility>

#include "platform/Clock.h"
#include "zumi/Utility/GUtLog.h"

namespace {

constexpr double kTicksPerMegahertz = 1048576;

std::optional<int64_t> g_ticksPerSecond;

class DriftCheck {
public:
    void Check(float frameSeconds) {
        const uint64_t reading = GUtReadTsc();
        const auto ticks = static_cast<int64_t>(reading - std::exchange(m_lastReading, reading));
        if (ticks >= 0 && Record({ticks, frameSeconds}) && !m_bSettled) AdoptRate();
    }

private:
    static constexpr int kFramesToBelieveAChange = 4;
    static constexpr float kSecondsToSettle = 36;

    struct Span {
        int64_t ticks = 0;
        float seconds = 0;

        double Rate() const { return static_cast<double>(ticks) / seconds; }
        Span operator+(Span other) const { return {ticks + other.ticks, seconds + other.seconds}; }
    };

    // False while the frame is only part of a run that disagrees with the known rate.
    bool Record(Span frame) {
        const auto rate = static_cast<double>(*g_ticksPerSecond);
        if (std::abs(frame.Rate() - rate) <= rate / 10) {
            m_iRun = 0;
            m_good = m_good + frame;
            return true;
        }
        const int direction = frame.Rate() > rate ? 1 : -1;
        const bool continues = m_iRun * direction > 0;
        m_iRun = continues ? m_iRun + direction : direction;
        m_run = continues ? m_run + frame : frame;
        if (std::abs(m_iRun) < kFramesToBelieveAChange) return false;
        m_good = m_run;
        m_iRun = 0;
        m_bSettled = false;
        return true;
    }

    void AdoptRate() {
        const double change = (m_good.Rate() - static_cast<double>(*g_ticksPerSecond)) / kTicksPerMegahertz;
        g_ticksPerSecond = static_cast<int64_t>(m_good.Rate());
        if (std::abs(change) > 3) {
            debug_out.DisplayMsg(kNoBox, "", "FA-timer Ticks per sec.:%.2f MHz, std dif.:%.2f MHz",
                                 m_good.Rate() / kTicksPerMegahertz, change);
        }
        m_bSettled = m_good.seconds > kSecondsToSettle;
    }

    uint64_t m_lastReading = GUtReadTsc();
    Span m_good;
    Span m_run;
    // Positive for fast frames, negative for slow ones.
    int m_iRun = 0;
    bool m_bSettled = false;
};

std::optional<DriftCheck> g_driftCheck;

// Scaled by the time that really passed, since a loaded machine overshoots any wait.
template <class Wait>
double TicksPerSecondDuring(float seconds, Wait wait) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    const uint64_t startTicks = GUtReadTsc();
    wait(start + std::chrono::ceil<Clock::duration>(std::chrono::duration<float>(seconds)));
    const uint64_t ticks = GUtReadTsc() - startTicks;
    return static_cast<double>(ticks) / std::chrono::duration<double>(Clock::now() - start).count();
}

}  // namespace

uint64_t GUtReadTsc() {
    return platform::ReadTimeStampCounter();
}

bool GUtMeasureTscRate(int64_t& ticksPerSecond, float seconds) {
    ticksPerSecond = 0;
    if (!GUtCheck(seconds > 0, "fMeasureTime > 0.0f")) return false;
    const double busy = TicksPerSecondDuring(seconds / 2, [](auto end) {
        while (std::chrono::steady_clock::now() < end) continue;
    });
    const double asleep = TicksPerSecondDuring(seconds / 2, [](auto end) { std::this_thread::sleep_until(end); });
    ticksPerSecond = static_cast<int64_t>(busy);
    return std::abs(busy - asleep) <= busy / 20;
}

void GUtCalibrateFastTimer(float seconds, bool force) {
    if (!g_ticksPerSecond || force) GUtMeasureTscRate(g_ticksPerSecond.emplace(), seconds);
}

int64_t GUtGetTscTicksPerSecond() {
    GUtCalibrateFastTimer();
    return *g_ticksPerSecond;
}

void GUtFastTimerBeginDriftCheck() {
    GUtCalibrateFastTimer();
    g_driftCheck.emplace();
}

void GUtFastTimerCheckDrift(float frameSeconds) {
    if (!g_driftCheck) {
        GUtFastTimerBeginDriftCheck();
    } else if (GUtCheck(frameSeconds > 0, "fTimePass > 0.0f")) {
        g_driftCheck->Check(frameSeconds);
    }
}
