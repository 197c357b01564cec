#include "zumi/Utility/GUtRunTimer.h"

#include <algorithm>
#include <utility>

#include "zumi/Utility/GUtLog.h"
#include "zumi/Utility/GUtRun.h"

namespace {

// Times are floats, so they restart from zero before they lose precision.
constexpr float kRebaseSeconds = 3.0f;
constexpr int kRebaseCatchUps = 30;

}  // namespace

int GUtPeriodsDue(float lateness, float period) {
    return period > 0 ? static_cast<int>(std::clamp(lateness / period, 0.0f, 1e9f)) + 1 : 1;
}

void GUtRunTimer::Set(float rate, Callback callback, int catchUpLimit) {
    m_fRate = rate > 0 ? rate : -1;
    m_fPeriod = rate > 0 ? 1 / rate : 0;
    m_iCatchUpLimit = catchUpLimit;
    m_callback = std::move(callback);
    Reset(m_fPeriod, true);
    m_bEnabled = m_bBound = true;
}

void GUtRunTimer::Bind(float rate, Callback callback, int catchUpLimit) {
    if (m_bBound) {
        debug_out.DisplayMsg(kShowBox, GUtLogType::Error, "GUtRunTimer::Bind() Error !",
                             "TimerID:%d have been used already !!", m_iID);
        debug_out.DisplayMsg(kShowBox, "Assertion Info.", "\"TimerID have been used already !!\"");
        GUtAssert("0");
    }
    Set(rate, std::move(callback), catchUpLimit);
}

void GUtRunTimer::Reset(float nextDue, bool clearFps) {
    if (clearFps) m_fFps = 0;
    m_fLastCall = 0;
    m_fNextDue = nextDue;
    m_iCallCount = 0;
    m_timer.Restart();
}

void GUtRunTimer::Update() {
    if (!m_bEnabled || !m_bBound) return;
    if (!std::exchange(m_bStarted, true)) {
        Reset(m_fPeriod, true);
        return;
    }
    const float now = m_timer.GetElapsed();
    if (now < m_fNextDue) return;

    const int due = GUtPeriodsDue(now - m_fNextDue, m_fPeriod);
    const float elapsed = now - std::exchange(m_fLastCall, now);
    m_fNextDue += static_cast<float>(due) * m_fPeriod;
    ++m_iCallCount;
    if (now > 0.1f) m_fFps = static_cast<float>(m_iCallCount) / now;
    if (due > kRebaseCatchUps * m_iCatchUpLimit || now > kRebaseSeconds) Reset(std::max(m_fNextDue - now, 0.0f), false);

    const int steps = std::min(due, m_iCatchUpLimit);
    if (m_callback) {
        // A copy, because the callback may bind this timer anew.
        const Callback callback = m_callback;
        callback(m_iID, steps, elapsed);
    } else {
        m_run.OnTimer(m_iID, steps, elapsed);
    }
}

void GUtRunTimer::SetAlwaysOn(bool on) {
    m_bAlwaysOn = on;
    if (on) m_bEnabled = true;
}
