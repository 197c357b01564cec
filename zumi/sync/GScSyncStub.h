// The replication side of one peer's stub. It holds a view of everything that is replicated with that peer, and sends
// what the views say is due, on a timer of its own.
#pragma once

#include "zumi/sync/GScConnectedSyncMap.h"
#include "zumi/sync/GScObjectMessages.h"

class GScSyncStub : public GUtWeakTarget {
public:
    // Changed updates wait while the link is full with more packets than this, but not for ever.
    static constexpr int kMaxPendingPackets = 30;
    static constexpr int kMaxSkippedPasses = 16;

    GScSyncStub(const GUtIntTypeIntID& identity, GScSyncSystem& system, float updateInterval);

    const GUtIntTypeIntID& GetStubIdentity() const { return m_identity; }
    GScSyncSystem& GetSyncSystem() const { return m_system; }
    // Without one, each send looks the stub up.
    void SetStub(GDsStub* stub);

    // A view that exists already is reset.
    GScConnectedSyncBase* GetOrCreateView(GScSyncBase& base);
    void RemoveView(const GScSyncBase& base);
    const GScConnectedSyncBase* FindView(const GScSyncBase& base) const;
    GScConnectedSyncObj* FindView(const GScSyncObj& object);
    GScConnectedSyncMap* FindView(const GScSyncMap& map);
    int GetViewCount() const { return static_cast<int>(m_objectViews.size() + m_mapViews.size()); }
    GScObjectViews& GetObjectViews() { return m_objectViews; }

    // True when a send is due.
    bool AdvanceTimer(float elapsed);
    void ResetTimer() { m_fTimer = 0; }

    void SendUpdates();
    // At most one insert and one erase message per map.
    void SendMapUpdates(GDsStub& stub);
    // Whether an object message has failed in the present pass.
    bool IsSendFailed() const { return m_bSendFailed; }
    void SetSendFailed(bool failed) { m_bSendFailed = failed; }

    void PrintID() const;
    void Dump() const;

private:
    template <class Msg>
    void SendBatches(GDsStub& stub, Msg& msg);
    void SendUpdateChangedMsg(GDsStub& stub);

    GScMsgFirstTimeUpdateAll m_firstTimeMsg;
    GScMsgUpdateChanged m_changedMsg;
    GScObjectViews m_objectViews;
    std::map<int32_t, GScConnectedSyncMap> m_mapViews;
    GUtIntTypeIntID m_identity;
    GScSyncSystem& m_system;
    GUtWeak<GDsStub> m_pStub;
    float m_fTimer;
    float m_fUpdateInterval;
    int m_iSkipCount = 0;
    bool m_bSendFailed = false;
};
