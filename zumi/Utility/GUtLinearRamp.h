// A value that moves evenly to a target within a fixed time, driven by frame times.
#pragma once

#include "zumi/Utility/GUtTimeAccumulator.h"

class GUtLinearRamp {
public:
    explicit GUtLinearRamp(float duration) : m_time(duration) {}

    void Start(float target, float from) {
        m_eState = State::Running;
        m_fCurrent = m_fStart = from;
        m_fDelta = target - from;
        m_time.Clear();
    }

    // Returns the current value.
    float Update(float seconds) {
        if (m_eState != State::Running) return m_fCurrent;
        if (m_time.Add(seconds)) m_eState = State::Done;
        const float progress = IsDone() ? 1.0f : m_time.GetAccumulated() / m_time.GetPeriod();
        return m_fCurrent = progress * m_fDelta + m_fStart;
    }

    float GetValue() const { return m_fCurrent; }
    bool IsDone() const { return m_eState == State::Done; }

private:
    enum class State { NotStarted, Running, Done };

    State m_eState = State::NotStarted;
    GUtTimeAccumulator m_time;
    float m_fStart = 0;
    float m_fDelta = 0;
    float m_fCurrent = 0;
};
