#include "zumi/Utility/GUtTimer.h"

using Seconds = std::chrono::duration<double>;

float GUtTimer::GetElapsed() const {
    return static_cast<float>(Seconds(platform::Now() - m_start).count());
}

void GUtTimer::Restart(bool keepPhase) {
    m_start =
        keepPhase ? m_start + std::chrono::duration_cast<platform::Duration>(Seconds(m_fPeriod)) : platform::Now();
}
