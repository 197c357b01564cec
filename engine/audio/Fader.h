// A volume from 0 to 1 that moves evenly to its target, by the clock, and ends exactly on it.
#pragma once

#include <algorithm>
#include <chrono>

#include "platform/Clock.h"

namespace X7 {

class Fader {
public:
    // Whatever is not a positive number counts as 0, for both.
    void FadeTo(float target, float seconds) {
        m_fFrom = GetValue();
        m_fTarget = target > 0 ? std::min(target, 1.0f) : 0;
        m_fSeconds = seconds > 0 ? seconds : 0;
        m_start = platform::Now();
    }

    float GetTarget() const { return m_fTarget; }
    float GetSecondsLeft() const {
        return std::max(m_fSeconds - std::chrono::duration<float>(platform::Now() - m_start).count(), 0.0f);
    }
    float GetValue() const {
        const float left = GetSecondsLeft();
        return left > 0 ? m_fTarget + (m_fFrom - m_fTarget) * std::min(1.0f, left / m_fSeconds) : m_fTarget;
    }

private:
    float m_fFrom = 1;
    float m_fTarget = 1;
    float m_fSeconds = 0;
    platform::Duration m_start{};
};

}  // namespace X7
