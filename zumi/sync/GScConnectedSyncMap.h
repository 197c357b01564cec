// One peer's view of a sync map: the container IDs of which it has yet to be told. It is told only the last thing that
// happened to an ID.
#pragma once

#include <set>

#include "zumi/sync/GScConnectedSyncBase.h"
#include "zumi/sync/GScSyncMap.h"

class GScConnectedSyncMap final : public GScConnectedSyncBase {
public:
    explicit GScConnectedSyncMap(GScSyncMap& map) { Reset(map, true); }

    void Reset(GScSyncBase& map, bool reinitialise) override {
        GScConnectedSyncBase::Reset(map, reinitialise);
        m_pendingInserts.clear();
        m_pendingErases.clear();
        m_bConnected = false;
    }
    GScSyncMap* GetSyncMap() const { return static_cast<GScSyncMap*>(GetSyncBase()); }

    void AddInsert(int32_t id) {
        m_pendingErases.erase(id);
        m_pendingInserts.insert(id);
    }
    void AddErase(int32_t id) {
        m_pendingInserts.erase(id);
        m_pendingErases.insert(id);
    }
    std::set<int32_t>& GetPendingInserts() { return m_pendingInserts; }
    std::set<int32_t>& GetPendingErases() { return m_pendingErases; }

    // Set once the first transfer is over.
    void SetConnected(bool connected) { m_bConnected = connected; }
    bool IsConnected() const { return m_bConnected; }

private:
    std::set<int32_t> m_pendingInserts;
    std::set<int32_t> m_pendingErases;
    bool m_bConnected = false;
};
