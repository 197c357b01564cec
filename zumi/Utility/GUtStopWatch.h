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
    const char* m_pcName;
    GUtStopWatch* m_pParent;
    bool m_bAddOnDestruction;
    double m_dTotal = 0;
    int m_iHitCount = 0;
};
