// One of the run loop's periodic timers. When it falls behind it reports how many calls are due, up to a limit.
#pragma once

#include <functional>

#include "zumi/Utility/GUtTimer.h"

class GUtRun;

class GUtRunTimer {
public:
    using Callback = std::function<void(int id, int dueCount, float elapsed)>;

    GUtRunTimer(GUtRun& run, int id) : m_run(run), m_iID(id) {}

    // Without a callback the owner's OnTimer is called. A rate of 0 or below means once in every pass.
    void Set(float rate, Callback callback, int catchUpLimit);
    // Set(), after reporting a timer that is already bound.
    void Bind(float rate, Callback callback, int catchUpLimit);
    void Clear() { m_bEnabled = m_bBound = false; }
    void Reset(float nextDue, bool clearFps);
    void Update();

    void Enable(bool enable) { m_bEnabled = enable || m_bAlwaysOn; }
    void SetAlwaysOn(bool on);

    int GetID() const { return m_iID; }
    bool IsBound() const { return m_bBound; }
    bool IsEnabled() const { return m_bEnabled; }
    float GetRate() const { return m_fRate; }
    // Measured calls per second.
    float GetFps() const { return m_fFps; }

private:
    GUtRun& m_run;
    int m_iID;
    GUtTimer m_timer;
    Callback m_callback;
    int m_iCatchUpLimit = 3;
    float m_fRate = 0;
    float m_fPeriod = 0;
    float m_fLastCall = 0;
    float m_fNextDue = 0;
    int m_iCallCount = 0;
    float m_fFps = 0;
    bool m_bBound = false;
    bool m_bEnabled = false;
    bool m_bAlwaysOn = false;
    bool m_bStarted = false;
};

// How many periods have begun when something is `lateness` seconds overdue: at least 1.
int GUtPeriodsDue(float lateness, float period);
