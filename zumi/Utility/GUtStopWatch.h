// A scoped profiler. A static top-level watch collects the time of short-lived children and logs it at exit:
//
//     static GUtStopWatch total("RouterCalcPath", false);
//     const GUtStopWatch watch("RouterCalcPath", &total, true);
#pragma once

#include "zumi/Utility/GUtString.h"
#include "zumi/Utility/GUtTimer.h"

class GUtStopWatch : public GUtTimer {
public:
    // `name` is not copied, since a watch is built on every call of what it measures.
    GUtStopWatch(const char* name, bool addOnDestruction) : GUtStopWatch(name, nullptr, addOnDestruction) {}
    GUtStopWatch(const char* name, GUtStopWatch* parent, bool addOnDestruction)
        : m_pcName(name), m_pParent(parent), m_bAddOnDestruction(addOnDestruction) {}
    ~GUtStopWatch();
    GUtStopWatch(const GUtStopWatch&) = delete;
    GUtStopWatch& operator=(const GUtStopWatch&) = delete;

    void AddTime();
    // Logs the total, the hits and their average, and returns that text.
    GUtString Report() const;

private:
    friend class GUtCycleWatch;

    const char* m_pcName;
    GUtStopWatch* m_pParent;
    bool m_bAddOnDestruction;
    double m_dTotal = 0;
    int m_iHitCount = 0;
    uint64_t m_uStartCycle = platform::ReadTimeStampCounter();
    uint64_t m_uChildCycles = 0;
};

// A child for code that runs once a message, where reading the clock twice would cost more than the work itself. It
// counts processor cycles, which its parent turns into seconds when it reports.
class GUtCycleWatch {
public:
    explicit GUtCycleWatch(GUtStopWatch& parent) : m_parent(parent) {}
    ~GUtCycleWatch() {
        m_parent.m_uChildCycles += platform::ReadTimeStampCounter() - m_uStart;
        ++m_parent.m_iHitCount;
    }
    GUtCycleWatch(const GUtCycleWatch&) = delete;
    GUtCycleWatch& operator=(const GUtCycleWatch&) = delete;

private:
    GUtStopWatch& m_parent;
    uint64_t m_uStart = platform::ReadTimeStampCounter();
};
