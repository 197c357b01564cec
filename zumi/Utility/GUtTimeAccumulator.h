// Adds up frame times and fires once per period.
#pragma once

class GUtTimeAccumulator {
public:
    explicit GUtTimeAccumulator(float period) : m_fPeriod(period) {}

    // True when a period is complete. The next one starts from 0: time beyond the period is not carried over.
    bool Add(float seconds) {
        m_fAccumulated += seconds;
        const bool complete = m_fPeriod <= m_fAccumulated;
        if (complete) Clear();
        return complete;
    }
    void Clear() { m_fAccumulated = 0; }

    float GetAccumulated() const { return m_fAccumulated; }
    float GetPeriod() const { return m_fPeriod; }

private:
    float m_fAccumulated = 0;
    float m_fPeriod;
};
