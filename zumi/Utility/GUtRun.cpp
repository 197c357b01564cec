#include "zumi/Utility/GUtRun.h"

#include "platform/Events.h"
#include "zumi/Utility/GUtLog.h"
#include "zumi/Utility/GUtSystem.h"
#include "zumi/Utility/GUtTime.h"

namespace {

constexpr float kWindowSeconds = 5.0f;
constexpr float kShortestSleep = 0.001f;

bool IsTimerIndex(int index) {
    return index >= 0 && index < GUT_RUN_MAXTIMERS;
}

}  // namespace

// Five seconds of passes. The deadline counts from the window's start, so each new one forgives all lateness.
struct GUtRun::Window {
    float deadline;
    GUtTimer clock{kWindowSeconds};
    float slept = 0;
    int passes = 0;
    float smallestSlack = 999;
    int passOfSmallestSlack = 0;
};

GUtRun::GUtRun() {
    m_timers.reserve(GUT_RUN_MAXTIMERS);
    for (int id = 0; id < GUT_RUN_MAXTIMERS; ++id) m_timers.emplace_back(*this, id);
}

void GUtRun::Run(float rate, bool forceFastTimer) {
    m_fRate = rate;
    m_fPeriod = rate > 0 ? 1 / rate : 0;
    const bool fast = forceFastTimer || GUtIsFastTimerUsable();
    debug_out.DisplayMsg(kNoBox, "GUtRun:", fast ? "Using Fast Timer..." : "Using General Timer...");

    Window window{m_fPeriod};
    while (!m_bQuit) {
        WaitForNextPass(window);
        Process(true);
        ++window.passes;
        const float seconds = window.clock.GetElapsed();
        if (seconds > 0.1f) m_fRPS = static_cast<float>(window.passes) / seconds;
        if (seconds >= kWindowSeconds) {
            EndWindow(window, seconds);
            window = Window{m_fPeriod};
        }
    }
    platform::ClearQuit();
}

void GUtRun::WaitForNextPass(Window& window) const {
    const float slack = window.deadline - window.clock.GetElapsed();
    if (slack < window.smallestSlack) {
        window.smallestSlack = slack;
        window.passOfSmallestSlack = window.passes;
    }
    if (slack > kShortestSleep) {
        GUtSleepSeconds(slack);
        window.slept += slack;
    }
    // Passes that are already late are skipped, not caught up.
    window.deadline += static_cast<float>(GUtPeriodsDue(-slack, m_fPeriod)) * m_fPeriod;
}

void GUtRun::EndWindow(const Window& window, float seconds) {
    m_fLoad = 1 - window.slept / seconds;
    if (!m_bStatisticsLog) return;
    GUtString time;
    GUtGetTimeString(time);
    debug_out.DisplayMsg(kNoBox, "\nGUtRun", "Time:%s\tRPS:%.2f S(Avg):%.4f S(Peak):%.4fs:%d", time.c_str(), m_fRPS,
                         window.deadline != 0 ? window.slept / window.deadline : 0, window.smallestSlack,
                         window.passOfSmallestSlack);
    DumpTimers();
}

void GUtRun::Process(bool pumpMessages) {
    if (pumpMessages) {
        platform::PumpEvents();
        if (platform::IsQuitPosted()) m_bQuit = true;
    }
    for (GUtRunTimer& timer : m_timers) timer.Update();
}

void GUtRun::DumpTimers() {
    GUtString line;
    for (const GUtRunTimer& timer : m_timers) {
        if (timer.IsEnabled()) line.AppendFormat(" tID:%d fps:%3.2f", timer.GetID(), timer.GetFps());
    }
    line += '\n';
    debug_out.DisplayMsg(kNoBox, "", "%s", line.c_str());
}

int GUtRun::AddTimer(float rate, GUtRunTimer::Callback callback, int catchUpLimit, bool fromLowest) {
    for (int i = 0; i < GUT_RUN_MAXTIMERS; ++i) {
        GUtRunTimer& timer = m_timers[fromLowest ? i : GUT_RUN_MAXTIMERS - 1 - i];
        if (timer.IsBound()) continue;
        timer.Bind(rate, std::move(callback), catchUpLimit);
        return timer.GetID();
    }
    return kNoTimer;
}

bool GUtRun::SetTimer(int index, float rate, GUtRunTimer::Callback callback, int catchUpLimit) {
    if (!IsTimerIndex(index)) return false;
    m_timers[index].Set(rate, std::move(callback), catchUpLimit);
    return true;
}

void GUtRun::RemoveTimer(int index) {
    if (IsTimerIndex(index)) m_timers[index].Clear();
}

GUtRunTimer* GUtRun::GetTimer(int index) {
    return GUtCheck(IsTimerIndex(index), "iIdx >= 0 && iIdx < GUT_RUN_MAXTIMERS") ? &m_timers[index] : nullptr;
}

void GUtRun::EnableTimer(bool enable, int index) {
    ForTimers(index, &GUtRunTimer::Enable, enable);
}

void GUtRun::SetTimerAlwaysOn(bool on, int index) {
    ForTimers(index, &GUtRunTimer::SetAlwaysOn, on);
}

void GUtRun::ForTimers(int index, void (GUtRunTimer::*operation)(bool), bool argument) {
    if (index == kAllTimers) {
        for (GUtRunTimer& timer : m_timers) (timer.*operation)(argument);
    } else if (GUtCheck(IsTimerIndex(index), "iIdx >=0 && iIdx < GUT_RUN_MAXTIMERS")) {
        (m_timers[index].*operation)(argument);
    }
}

void GUtRun::GetTimersText(GUtString& out) const {
    out.Empty();
    for (const GUtRunTimer& timer : m_timers) {
        if (timer.IsEnabled()) out.AppendFormat("tID:%d fps:%3.2f, ", timer.GetID(), timer.GetFps());
    }
}
