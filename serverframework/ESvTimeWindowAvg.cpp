#include "serverframework/ESvTimeWindowAvg.h"

float ESvTimeWindowAvg::Add(float value, float seconds) {
    m_samples.push_front({value, seconds});
    float covered = 0, sum = 0;
    size_t count = 0;
    for (const Sample& sample : m_samples) {
        if ((covered += sample.seconds) > m_fWindow) break;
        sum += sample.value;
        ++count;
    }
    m_samples.resize(count);
    return m_fAverage = count > 0 ? sum / static_cast<float>(count) : 0;
}
