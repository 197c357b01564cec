// Interval timers on the monotonic clock. A negative period never expires; a period of 0 always has.
#pragma once

#include "platform/Clock.h"

class GUtTimer {
public:
    static constexpr float kNever = -1.0f;

    // It starts at once.
    explicit GUtTimer(float period = kNever) : m_fPeriod(period) {}

    bool IsTimeUp() const { return m_bEnabled && m_fPeriod >= 0 && GetElapsed() >= m_fPeriod; }
    // Seconds since the last restart.
    float GetElapsed() const;
    // The share of the period that has passed; 0 without a period.
    float GetProgress() const { return m_fPeriod > 0 ? GetElapsed() / m_fPeriod : 0; }
    // `keepPhase` moves the start on by one period, so that a late restart does not delay the next expiry.
    void Restart(bool keepPhase = false);

    void SetPeriod(float period) { m_fPeriod = period; }
    float GetPeriod() const { return m_fPeriod; }
    void Enable(bool enable) { m_bEnabled = enable; }

private:
    platform::Duration m_start = platform::Now();
    float m_fPeriod;
    bool m_bEnabled = true;
};

// The monotonic clock is as cheap to read as the time-stamp counter, and needs no calibration.
using GUtFastTimer = GUtTimer;

inline bool GUtIsFastTimerUsable() {
    return true;
}
