// A number that moves evenly to a target over time, and ends exactly on it.
#pragma once

#include <algorithm>
#include <chrono>

#include "platform/Clock.h"

namespace X7 {

// From 0 to 1, whatever comes in.
inline float ClampToUnit(float value) {
    return value > 0 ? std::min(value, 1.0f) : 0;
}

inline float SecondsSince(platform::Duration start) {
    return std::chrono::duration<float>(platform::Now() - start).count();
}

class UITween {
public:
    void Start(float from, float to, float seconds) {
        m_fFrom = from;
        m_fTo = to;
        m_fSeconds = seconds;
        m_start = platform::Now();
        m_bRunning = true;
    }
    void Stop() { m_bRunning = false; }
    bool IsRunning() const { return m_bRunning; }
    float GetTarget() const { return m_fTo; }

    // The present value. The step that reaches the target stops the tween.
    float Step() {
        const float elapsed = SecondsSince(m_start);
        m_bRunning = elapsed < m_fSeconds;
        return m_bRunning ? m_fFrom + (m_fTo - m_fFrom) * elapsed / m_fSeconds : m_fTo;
    }

private:
    float m_fFrom = 0;
    float m_fTo = 0;
    float m_fSeconds = 0;
    platform::Duration m_start{};
    bool m_bRunning = false;
};

}  // namespace X7
