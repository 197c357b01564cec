// The main loop: passes at a fixed rate, each pumping the events and driving up to eight run timers. Every application
// object is one; the top-level application's Run() is the one loop of the process.
#pragma once

#include <vector>

#include "zumi/Utility/GUtRunTimer.h"
#include "zumi/Utility/GUtString.h"

inline constexpr int GUT_RUN_MAXTIMERS = 8;

class GUtRun {
public:
    static constexpr int kAllTimers = -1;
    static constexpr int kNoTimer = -1;

    GUtRun();
    virtual ~GUtRun() = default;
    GUtRun(const GUtRun&) = delete;
    GUtRun& operator=(const GUtRun&) = delete;

    // Returns once the quit flag is set. A rate of 0 or below runs passes back to back.
    virtual void Run(float rate, bool forceFastTimer = false);
    // One pass.
    virtual void Process(bool pumpMessages);
    // Receives the calls of timers without a callback.
    virtual void OnTimer(int /*id*/, int /*dueCount*/, float /*elapsed*/) {}
    virtual void DumpTimers();

    void SetQuit(bool quit = true) { m_bQuit = quit; }
    bool IsQuit() const { return m_bQuit; }

    // Binds the first free timer, from 0 upwards or from 7 downwards; kNoTimer when all are taken.
    int AddTimer(float rate, GUtRunTimer::Callback callback, int catchUpLimit, bool fromLowest);
    bool SetTimer(int index, float rate, GUtRunTimer::Callback callback, int catchUpLimit);
    void RemoveTimer(int index);
    GUtRunTimer* GetTimer(int index);
    void EnableTimer(bool enable, int index = kAllTimers);
    void SetTimerAlwaysOn(bool on, int index = kAllTimers);
    void GetTimersText(GUtString& out) const;

    // Passes per second: as asked for, and as measured.
    float GetRate() const { return m_fRate; }
    float GetRPS() const { return m_fRPS; }
    // The share of the last five seconds that was not spent asleep.
    float GetLoad() const { return m_fLoad; }
    void SetStatisticsLog(bool on) { m_bStatisticsLog = on; }

private:
    struct Window;

    void WaitForNextPass(Window& window) const;
    void EndWindow(const Window& window, float seconds);
    void ForTimers(int index, void (GUtRunTimer::*operation)(bool), bool argument);

    std::vector<GUtRunTimer> m_timers;
    float m_fRate = 60;
    float m_fPeriod = 1 / 60.0f;
    float m_fRPS = 0;
    float m_fLoad = 0;
    bool m_bStatisticsLog = true;
    bool m_bQuit = false;
};
