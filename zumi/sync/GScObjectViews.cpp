#include "zumi/sync/GScObjectViews.h"

std::pair<GScConnectedSyncObj*, bool> GScObjectViews::TryEmplace(int32_t id, GScSyncObj& object) {
    auto [position, made] = m_views.try_emplace(id);
    if (!made) return {position->second.get(), false};
    ++m_iChanges;
    position->second = std::make_unique<GScConnectedSyncObj>(object, &m_pendingCounts);
    return {position->second.get(), true};
}

void GScObjectViews::Erase(int32_t id) {
    const auto found = m_views.find(id);
    if (found == m_views.end()) return;
    ++m_iChanges;
    if (m_iWalks > 0) m_dropped.push_back(std::move(found->second));
    m_views.erase(found);
}
