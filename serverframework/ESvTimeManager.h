// The game world's clock: the server's last world time, plus half the echo delay, plus the local time since.
#pragma once

#include <cstdint>

#include "zumi/Utility/GUtTimer.h"
#include "zumi/Utility/GUtWeak.h"

class ESvTimeManager : public GUtWeakTarget {
public:
    static constexpr int64_t kTicksPerSecond = 10000;

    virtual int64_t ToTicks(float seconds) const { return static_cast<int64_t>(seconds * kTicksPerSecond); }

    // Adds the time since the last call, in whole ticks.
    void Advance();
    void SetWorldTime(int64_t serverTime);
    // Ticks since 1970.
    int64_t GetWorldTime() const { return m_llWorldTime; }

    // The seconds that an echo to the gamebase takes there and back.
    void SetLatency(float seconds) { m_fLatency = seconds; }
    float GetLatency() const { return m_fLatency; }

protected:
    int64_t m_llWorldTime = 0;

private:
    void AddTicks(int64_t ticks);

    float m_fLatency = 0;
    GUtTimer m_frameTimer;
};
