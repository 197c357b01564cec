#include "client/model/tables/TimeWindow.h"

#include "zumi/Utility/GUtAssert.h"
#include "zumi/Utility/GUtTime.h"

namespace X7 {

void TimeWindow::Init(int64_t begin, int64_t end, int32_t repeat, int32_t period) {
    GUtCheck(repeat != 0, "_iRepeat!=0");
    GUtCheck(period != 0 || repeat == 1, "_iRepeat==1");
    GUtCheck(period >= 0, "_iCircleLive>0");
    m_iBegin = begin;
    m_iEnd = end;
    m_iRepeat = repeat;
    m_iPeriod = period;
    m_bInit = true;

    const int64_t now = GUtGetTime();
    m_iOccurrence = now < begin ? 0 : 1;
    m_bAlive = now < begin || now < end || (repeat != 1 && period > 0 && CatchUp(now));
    m_bOpen = m_bAlive && now >= begin && now <= CurrentEnd();
}

bool TimeWindow::CatchUp(int64_t now) {
    m_iOccurrence = m_iPeriod > 0 ? (now - m_iBegin) / m_iPeriod + 1 : 1;
    return m_iOccurrence <= m_iRepeat;
}

bool TimeWindow::IsAlive() const {
    GUtCheck(m_bInit, "m_bInit");
    return m_bAlive && m_iRepeat != 0 && m_iOccurrence <= m_iRepeat;
}

// An open occurrence stays open in the very second of its end, while a closed one no longer opens then.
void TimeWindow::Update() {
    const int64_t now = GUtGetTime();
    if (!IsAlive() || now < m_iBegin || (m_bOpen && now <= CurrentEnd())) return;
    m_bAlive = CatchUp(now);
    m_bOpen = m_bAlive && now < CurrentEnd();
}

bool TimeWindow::IsOpenNow() {
    if (!IsAlive()) return false;
    Update();
    return m_bOpen;
}

bool TimeWindow::HasMore() {
    if (!IsAlive()) return false;
    Update();
    return m_iOccurrence < m_iRepeat;
}

void TimeWindowSet::SetRepeat(int32_t repeat, int32_t period) {
    m_iRepeat = repeat;
    m_iPeriod = period;
}

void TimeWindowSet::AddRange(int64_t begin, int64_t end) {
    GUtCheck(m_windows.empty() || m_iRepeat == 1, "iRepeat==1");
    m_ranges[begin] = end;
    m_windows.emplace_back().Init(begin, end, m_iRepeat, m_iPeriod);
}

void TimeWindowSet::AddRanges(const TimeRanges& ranges) {
    for (const auto& [begin, end] : ranges) AddRange(begin, end);
}

const TimeWindow* TimeWindowSet::GetOpenWindow() const {
    for (TimeWindow& window : m_windows) {
        if (window.IsOpenNow()) return &window;
    }
    return nullptr;
}

const TimeWindow* TimeWindowSet::GetNextWindow() const {
    const int64_t now = GUtGetTime();
    const TimeWindow* next = nullptr;
    for (TimeWindow& window : m_windows) {
        if (!window.HasMore() || window.NextBegin() <= now) continue;
        if (!next || window.NextBegin() < next->NextBegin()) next = &window;
    }
    return next;
}

int64_t TimeWindowSet::GetBeginTime() const {
    const TimeWindow* window = GetOpenWindow();
    return window ? window->CurrentBegin() : 0;
}

int64_t TimeWindowSet::GetEndTime() const {
    const TimeWindow* window = GetOpenWindow();
    return window ? window->CurrentEnd() : 0;
}

int64_t TimeWindowSet::GetNextBeginTime() const {
    const TimeWindow* window = GetNextWindow();
    return window ? window->NextBegin() : 0;
}

int64_t TimeWindowSet::GetNextEndTime() const {
    const TimeWindow* window = GetNextWindow();
    return window ? window->NextEnd() : 0;
}

}  // namespace X7
