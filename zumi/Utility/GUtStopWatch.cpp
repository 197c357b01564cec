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
    GUtString text;
    text.Format("FuncName-%s Total Time %0.5fs, Hit Count %d, Avg Process Time %0.5fs", m_pcName, m_dTotal, m_iHitCount,
                m_iHitCount > 0 ? m_dTotal / m_iHitCount : 0.0);
    debug_out.DisplayMsg(kNoBox, "Stop Watch Result", "%s", text.c_str());
    return text;
}
