// The object views of one sync stub, in ascending SyncTypeID. A send pass walks all of them, so their handles lie side
// by side in one array; the views themselves stay where they were made, for those that hold on to them.
#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "zumi/sync/GScConnectedSyncObj.h"

class GScObjectViews {
public:
    struct Entry {
        int32_t id;
        std::unique_ptr<GScConnectedSyncObj> view;
    };
    using const_iterator = std::vector<Entry>::const_iterator;

    GScObjectViews() = default;
    // The views count themselves in it.
    GScObjectViews(const GScObjectViews&) = delete;
    GScObjectViews& operator=(const GScObjectViews&) = delete;

    const_iterator begin() const { return m_entries.begin(); }
    const_iterator end() const { return m_entries.end(); }
    size_t size() const { return m_entries.size(); }
    // How many views are pending for the message.
    int CountPending(GScBase::StreamingMsg message) const { return m_pendingCounts[message]; }

    // The first view at or after the SyncTypeID.
    const_iterator LowerBound(int32_t id) const {
        return std::lower_bound(m_entries.begin(), m_entries.end(), id,
                                [](const Entry& entry, int32_t key) { return entry.id < key; });
    }

    GScConnectedSyncObj* Find(int32_t id) const {
        const auto found = LowerBound(id);
        return found != end() && found->id == id ? found->view.get() : nullptr;
    }

    // The view under the SyncTypeID, and whether it was made now.
    std::pair<GScConnectedSyncObj*, bool> TryEmplace(int32_t id, GScSyncObj& object) {
        const auto position = m_entries.begin() + (LowerBound(id) - begin());
        if (position != m_entries.end() && position->id == id) return {position->view.get(), false};
        return {m_entries.insert(position, {id, std::make_unique<GScConnectedSyncObj>(object, &m_pendingCounts)})
                    ->view.get(),
                true};
    }

    void Erase(int32_t id) {
        const auto position = m_entries.begin() + (LowerBound(id) - begin());
        if (position != m_entries.end() && position->id == id) m_entries.erase(position);
    }

private:
    // Before the views, which leave it when they go.
    GScConnectedSyncObj::PendingCounts m_pendingCounts{};
    std::vector<Entry> m_entries;
};
