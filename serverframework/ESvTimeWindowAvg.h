// The plain mean of the newest samples that fit into a window of time.
#pragma once

#include <deque>

class ESvTimeWindowAvg {
public:
    explicit ESvTimeWindowAvg(float windowSeconds) : m_fWindow(windowSeconds) {}

    // The sample covers `seconds`. Returns the new average.
    float Add(float value, float seconds);
    float GetAverage() const { return m_fAverage; }
    void Clear() { *this = ESvTimeWindowAvg(m_fWindow); }

private:
    struct Sample {
        float value;
        float seconds;
    };

    float m_fWindow;
    float m_fAverage = 0;
    // Newest first.
    std::deque<Sample> m_samples;
};
