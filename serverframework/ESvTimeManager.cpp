#include "serverframework/ESvTimeManager.h"

void ESvTimeManager::Advance() {
    AddTicks(ToTicks(m_frameTimer.GetElapsed()));
    m_frameTimer.Restart();
}

void ESvTimeManager::SetWorldTime(int64_t serverTime) {
    m_llWorldTime = serverTime;
    AddTicks(ToTicks(m_fLatency / 2));
}

// It wraps, since the server may name any time.
void ESvTimeManager::AddTicks(int64_t ticks) {
    m_llWorldTime = static_cast<int64_t>(static_cast<uint64_t>(m_llWorldTime) + static_cast<uint64_t>(ticks));
}
