#include "zumi/Utility/GUtStopWatch.h"

#include "zumi/Utility/GUtLog.h"

GUtStopWatch::~GUtStopWatch() {
    if (m_bAddOnDestruction) AddTime();
    if (!m_pParent) Report();
}

void GUtStopWatch::AddTime() {
    m_dTotal += GetElapsed();
    if (m_pParent) m_pParent->m_dTotal += m_dTotal;
    ++(m_pParent ? m_pParent : this)->m_iHitCount;
}

GUtString GUtStopWatch::Report() const {
    const auto ownCycles = static_cast<double>(platform::ReadTimeStampCounter() - m_uStartCycle);
    const double total = m_dTotal + (ownCycles > 0 ? GetElapsed() * (m_uChildCycles / ownCycles) : 0);
    GUtString text;
    text.Format("FuncName-%s Total Time %0.5fs, Hit Count %d, Avg Process Time %0.5fs", m_pcName, total, m_iHitCount,
                m_iHitCount > 0 ? total / m_iHitCount : 0.0);
    debug_out.DisplayMsg(kNoBox, "Stop Watch Result", "%s", text.c_str());
    return text;
}
