// The replication system of one application. It knows every object and map by its SyncTypeID, keeps a sync stub for
// each peer that it replicates with, and carries out both sides of the protocol. It owns none of the objects and maps.
#pragma once

#include "zumi/Utility/GUtIntTypeIntID.h"
#include "zumi/Utility/GUtSafePtrMap.h"
#include "zumi/distributed/GDsSystem.h"
#include "zumi/sync/GScBase.h"

class GScConnectedSyncBase;
class GScConnectedSyncObj;
class GScMapMsgEraseContainers;
class GScMapMsgInsertContainers;
class GScMsgFirstTimeUpdateAll;
class GScMsgUpdateChanged;
class GScMsgUpdateOneSyncObj;
class GScSyncBase;
class GScSyncMap;
class GScSyncObj;
class GScSyncStub;
struct GScMapMsgConnect;
struct GScMapMsgConnected;
struct GScMapMsgDisconnect;
struct GScMsgConnect;
struct GScMsgDisconnect;
struct GScMsgSwitchSyncRoleFailRslt;
struct GScMsgSwitchSyncRoleFromOwner;
struct GScMsgSwitchSyncRoleFromProxy;
struct GScMsgSyncLevelChanged;

// How replication names a peer: by the stub's type and its stub ID.
GUtIntTypeIntID GScIdentityOf(const GDsStub& stub);

// Replication sends through these. A stub that finds its link gone disconnects inside Send(), which would delete sync
// stubs, views and objects under the sender; so these only fail then, and leave the disconnect to the stub's next pass.
bool GScSend(GDsStub& stub, GDsMsg& msg);
inline bool GScSend(GDsStub& stub, GDsMsg&& msg) {
    return GScSend(stub, msg);
}

class GScSyncSystem : public GDsSystem {
public:
    using SyncStubs = GUtSafePtrMap<GUtIntTypeIntID, GScSyncStub>;

    // Each peer is sent its updates once per interval, in seconds.
    explicit GScSyncSystem(float stubUpdateInterval);
    ~GScSyncSystem() override;

    GUtString GetName() const override { return "SyncSystem"; }
    int GetID() const override { return GScBase::SYSTEM_ID; }
    bool RegisterMsgFactories() override;
    bool DispatchMsg(GDsMsg& msg, GDsStub* stub) override;
    void OnStubDisconnected(GDsMsgStubDisconnected& msg, GDsStub* stub) override;

    // The pass: connect processes, the sends that are due, role switches. The application calls it from a timer.
    void Update(int timerIndex, float elapsed);
    float GetStubUpdateInterval() const { return m_fStubUpdateInterval; }

    // Null for an unknown SyncTypeID, or one of the other kind.
    GScSyncBase* FindSyncBase(int32_t syncTypeID, GScSyncKind kind) const;
    GScSyncObj* FindSyncObj(int32_t syncTypeID) const;
    GScSyncMap* FindSyncMap(int32_t syncTypeID) const;

    GDsStub* FindStub(const GUtIntTypeIntID& identity) const;
    GScSyncStub* FindSyncStub(const GUtIntTypeIntID& identity) const { return m_syncStubs.Find(identity); }
    const SyncStubs& GetSyncStubs() const { return m_syncStubs; }
    const GScConnectedSyncBase* GetConnectedView(const GUtIntTypeIntID& identity, const GScSyncBase& base) const;
    GScConnectedSyncObj* GetConnectedView(const GUtIntTypeIntID& identity, const GScSyncObj& object) const;
    bool IsConnected(const GScSyncBase& base, const GUtIntTypeIntID& identity) const;
    int CountConnectedStubs(const GScSyncBase& base) const;
    bool DeleteConnectedSyncStub(const GUtIntTypeIntID& identity);

    // For the objects and maps themselves. One that is registered under a SyncTypeID in use replaces the other.
    bool RegisterSyncBase(GScSyncBase& base);
    bool UnregisterSyncBase(GScSyncBase& base);
    void AddConnecting(GScSyncBase& base);
    void RemoveConnecting(const GScSyncBase& base);
    void AddSwitching(GScSyncObj& object);
    void RemoveSwitching(const GScSyncBase& base);
    void RemoveSwitching(int32_t syncTypeID);
    // A view that exists already is reset.
    GScConnectedSyncBase* GetOrCreateConnectedView(GScSyncBase& base, const GUtIntTypeIntID& identity);
    // Without a stub, a proxy's view of its owner, or an owner's views of all its proxies.
    void RemoveConnectedViews(const GScSyncBase& base, const GDsStub* stub, bool all);
    void SyncLevelChanged(const GScSyncObj& object);

    void AppendStubCount(GUtString& text) const;
    void DumpSyncStubs() const;
    void DumpSubscribers() const;
    int GetRegisteredCount() const { return m_registry.GetCount(); }
    // Of the live ones in the whole process, registered or not.
    static int GetSyncBaseCount();

protected:
    // The stub is never null here.
    virtual void OnSyncObjConnect(const GScMsgConnect& msg, GDsStub* stub);
    virtual void OnSyncObjDisconnect(const GScMsgDisconnect& msg, GDsStub* stub);
    virtual void OnSyncObjFirstTimeUpdateAll(GScMsgFirstTimeUpdateAll& msg, GDsStub* stub);
    virtual void OnSyncObjUpdateChanged(GScMsgUpdateChanged& msg, GDsStub* stub);
    virtual void OnSyncObjSyncLevelChanged(const GScMsgSyncLevelChanged& msg, GDsStub* stub);
    virtual void OnSyncObjSwitchSyncRoleFromOwner(const GScMsgSwitchSyncRoleFromOwner& msg, GDsStub* stub);
    virtual void OnSyncObjSwitchSyncRoleFromProxy(const GScMsgSwitchSyncRoleFromProxy& msg, GDsStub* stub);
    virtual void OnSyncObjSwitchSyncRoleFailRslt(const GScMsgSwitchSyncRoleFailRslt& msg, GDsStub* stub);
    virtual void OnSyncObjUpdateOneSyncObj(GScMsgUpdateOneSyncObj& msg, GDsStub* stub);
    virtual void OnSyncMapConnect(const GScMapMsgConnect& msg, GDsStub* stub);
    virtual void OnSyncMapConnected(const GScMapMsgConnected& msg, GDsStub* stub);
    virtual void OnSyncMapDisconnect(const GScMapMsgDisconnect& msg, GDsStub* stub);
    virtual void OnSyncMapInsertContainers(GScMapMsgInsertContainers& msg, GDsStub* stub);
    virtual void OnSyncMapEraseContainers(GScMapMsgEraseContainers& msg, GDsStub* stub);

private:
    GUtSafePtrMap<int, GScSyncBase> m_registry;
    GUtSafePtrMap<int, GScSyncBase> m_connecting;
    GUtSafePtrMap<int, GScSyncObj> m_switching;
    SyncStubs m_syncStubs;
    float m_fStubUpdateInterval;
};
