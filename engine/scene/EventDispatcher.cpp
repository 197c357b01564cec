#include "engine/scene/EventDispatcher.h"

#include "engine/basic/Time.h"

namespace X7 {

void UpdateList::Add(Callback callback, float delaySeconds) {
    const std::lock_guard lock(m_lock);
    m_aEntries.Add({GetTime() + delaySeconds, std::move(callback)});
}

void UpdateList::Run() {
    const std::lock_guard lock(m_lock);
    const float now = GetTime();
    for (size_t i = m_aEntries.GetCount(); i-- > 0;) {
        if (m_aEntries[i].dueTime > now) continue;
        const float delay = m_aEntries[i].callback ? m_aEntries[i].callback() : -1.0f;
        if (delay < 0.0f) {
            m_aEntries.RemoveAt(i);
        } else {
            m_aEntries[i].dueTime = now + delay;
        }
    }
}

}  // namespace X7
