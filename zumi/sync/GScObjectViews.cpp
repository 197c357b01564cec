#include "zumi/sync/GScObjectViews.h"

std::pair<GScConnectedSyncObj*, bool> GScObjectViews::TryEmplace(int32_t id, GScSyncObj& object) {
    auto [position, made] = m_views.try_emplace(id);
    if (!made) return {position->second.get(), false};
    ++m_iChanges;
    m_bOrderedStale = true;
    position->second = std::make_unique<GScConnectedSyncObj>(object, &m_pendingCounts);
    return {position->second.get(), true};
}

void GScObjectViews::Erase(int32_t id) {
    const auto found = m_views.find(id);
    if (found == m_views.end()) return;
    ++m_iChanges;
    m_bOrderedStale = true;
    if (m_iWalks > 0) m_dropped.push_back(std::move(found->second));
    m_views.erase(found);
}

auto GScObjectViews::Ordered() -> const std::vector<Entry>& {
    if (m_bOrderedStale) {
        m_ordered.clear();
        m_ordered.reserve(m_views.size());
        for (const auto& [id, view] : m_views) m_ordered.push_back({id, view.get()});
        m_bOrderedStale = false;
    }
    return m_ordered;
}
