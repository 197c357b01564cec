// The object views of one sync stub, in ascending signed SyncTypeID. Objects come and go in any order, also during a
// walk, and every send pass walks all of them. A B-tree holds them, so that making or dropping a view costs O(log n)
// wherever it lies; a walk keeps to a flat copy of its order, made again by the first walk after a change.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include <absl/container/btree_map.h>

#include "zumi/sync/GScConnectedSyncObj.h"

class GScObjectViews {
public:
    GScObjectViews() = default;
    // The views count themselves in it.
    GScObjectViews(const GScObjectViews&) = delete;
    GScObjectViews& operator=(const GScObjectViews&) = delete;

    size_t size() const { return m_views.size(); }
    // How many views are pending for the message.
    int CountPending(GScBase::StreamingMsg message) const { return m_pendingCounts[message]; }

    GScConnectedSyncObj* Find(int32_t id) const {
        const auto found = m_views.find(id);
        return found != m_views.end() ? found->second.get() : nullptr;
    }

    // The view under the SyncTypeID, and whether it was made now.
    std::pair<GScConnectedSyncObj*, bool> TryEmplace(int32_t id, GScSyncObj& object);
    void Erase(int32_t id);

    // Visits the views from the first at or after `from` until `visit(id, view)` returns false, and gives the
    // SyncTypeID where it stopped. A visit may make and drop views, its own among them: the walk goes on after the
    // SyncTypeID that it visited last, so it visits each view that is there when it comes by once, and a view that
    // goes during its own visit lives until the walk ends.
    template <class Visit>
    std::optional<int32_t> Walk(int32_t from, Visit&& visit);
    // Visits the views under the SyncTypeIDs in their order, as a walk does, and gives the index of the one whose visit
    // returned false, or the count. A SyncTypeID without a view is passed over.
    template <class Visit>
    size_t WalkIDs(std::span<const int32_t> ids, Visit&& visit);
    // Visits them all.
    template <class Visit>
    void ForEach(Visit&& visit) {
        Walk(INT32_MIN, [&](int32_t id, GScConnectedSyncObj& view) {
            visit(id, view);
            return true;
        });
    }
    // For visits that make and drop nothing.
    template <class Visit>
    void ForEach(Visit&& visit) const {
        for (const auto& [id, view] : m_views) visit(id, std::as_const(*view));
    }

private:
    class WalkScope;
    struct Entry {
        int32_t id;
        GScConnectedSyncObj* view;
    };

    const std::vector<Entry>& Ordered();
    template <class Visit>
    std::optional<int32_t> WalkTreeAfter(int32_t id, Visit& visit);

    // Before the views, which leave it when they go.
    GScConnectedSyncObj::PendingCounts m_pendingCounts{};
    absl::btree_map<int32_t, std::unique_ptr<GScConnectedSyncObj>> m_views;
    std::vector<Entry> m_ordered;
    bool m_bOrderedStale = false;
    // Each make and drop steps it, so that a walk knows when to look its place up again.
    uint64_t m_iChanges = 0;
    int m_iWalks = 0;
    // The views dropped during a walk.
    std::vector<std::unique_ptr<GScConnectedSyncObj>> m_dropped;
};

class GScObjectViews::WalkScope {
public:
    explicit WalkScope(GScObjectViews& views) : m_views(views) { ++m_views.m_iWalks; }
    ~WalkScope() {
        if (--m_views.m_iWalks == 0) m_views.m_dropped.clear();
    }
    WalkScope(const WalkScope&) = delete;
    WalkScope& operator=(const WalkScope&) = delete;

private:
    GScObjectViews& m_views;
};

template <class Visit>
std::optional<int32_t> GScObjectViews::Walk(int32_t from, Visit&& visit) {
    const WalkScope scope(*this);
    const uint64_t changes = m_iChanges;
    const std::vector<Entry>& ordered = Ordered();
    auto entry = std::lower_bound(ordered.begin(), ordered.end(), from,
                                  [](const Entry& held, int32_t key) { return held.id < key; });
    for (; entry != ordered.end(); ++entry) {
        const int32_t id = entry->id;
        if (!visit(id, *entry->view)) return id;
        // The copy no longer holds, and a walk within the visit may have made it anew: the tree goes on from here.
        if (m_iChanges != changes) return WalkTreeAfter(id, visit);
    }
    return std::nullopt;
}

template <class Visit>
std::optional<int32_t> GScObjectViews::WalkTreeAfter(int32_t id, Visit& visit) {
    for (auto position = m_views.upper_bound(id); position != m_views.end();) {
        id = position->first;
        const uint64_t changes = m_iChanges;
        if (!visit(id, *position->second)) return id;
        // A change moves entries between the nodes and leaves the position behind.
        position = changes == m_iChanges ? std::next(position) : m_views.upper_bound(id);
    }
    return std::nullopt;
}

template <class Visit>
size_t GScObjectViews::WalkIDs(std::span<const int32_t> ids, Visit&& visit) {
    const WalkScope scope(*this);
    for (size_t index = 0; index < ids.size(); ++index) {
        GScConnectedSyncObj* view = Find(ids[index]);
        if (view && !visit(ids[index], *view)) return index;
    }
    return ids.size();
}
