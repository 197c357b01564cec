// The base of everything that is replicated. It holds the identity under which the sync system knows it, its role, its
// version and, on a proxy, the connection to its owner.
#pragma once

#include <cstdint>
#include <optional>

#include "zumi/Utility/GUtIntTypeIntID.h"
#include "zumi/Utility/GUtWeak.h"
#include "zumi/sync/GScBase.h"

class GDsStub;
class GScSyncSystem;

class GScSyncBase : public GUtWeakTarget {
public:
    enum State { CON_STATE_DISCONNECTED, CON_STATE_REQUEST, CON_STATE_CONNECTING, CON_STATE_CONNECTED };

    static constexpr float kConnectTimeout = 21600;
    static constexpr float kConnectRetryInterval = 2;

    struct DisconnectOptions {
        bool sendMessages = false;
        bool callHook = false;
        // The peer to leave. Without one, a proxy leaves its owner and an owner all its proxies.
        GDsStub* stub = nullptr;
        bool all = false;
    };

    // The identity of the connected stub that was returned last.
    using StubCursor = std::optional<GUtIntTypeIntID>;

    ~GScSyncBase() override;
    GScSyncBase(const GScSyncBase&) = delete;
    GScSyncBase& operator=(const GScSyncBase&) = delete;

    virtual GScSyncKind GetSyncKind() const = 0;
    // On a proxy, once it holds the owner's state.
    virtual void OnConnected() = 0;
    // On a proxy; `reason` is a GScBase::DisconnectReason.
    virtual void OnDisconnected(int reason) = 0;
    virtual bool SendConnectMsg(GDsStub& stub) = 0;
    virtual bool SendDisconnectMsg(GDsStub& stub) = 0;

    // Moving to another system clears the identity first. The system may die before this does.
    void SetSyncSystem(GScSyncSystem* system);
    GScSyncSystem* GetSyncSystem() const { return m_pSyncSystem; }

    // These register it with the sync system.
    bool SetSyncTypeID(int32_t type, int32_t id);
    bool SetSyncTypeID(int32_t syncTypeID);
    // Disconnects it everywhere and unregisters it.
    void ClearSyncTypeID();
    int32_t SyncTypeID() const { return m_iSyncTypeID; }
    int32_t GetSyncType() const { return GScBase::TypeOf(m_iSyncTypeID); }
    int32_t GetSyncID() const { return GScBase::IDOf(m_iSyncTypeID); }

    // Becomes a proxy of the owner behind that stub. The request goes out after `resendInterval` seconds.
    bool Connect(const GUtIntTypeIntID& stubID, float resendInterval = 0);
    void _ConnectProcess(int timerIndex, float elapsed);

    // A proxy that leaves its owner becomes the owner of its own copy.
    void Disconnect(int reason, const DisconnectOptions& options);
    void DisconnectStub(GDsStub* stub);
    void DisconnectStubID(const GUtIntTypeIntID& stubID);
    void DisconnectAll();

    bool IsConnected(const GUtIntTypeIntID& stubID) const;
    GDsStub* FindStub(const GUtIntTypeIntID& stubID) const;
    GDsStub* GetFirstConnectedStub(StubCursor& cursor) const;
    GDsStub* GetNextConnectedStub(StubCursor& cursor) const;
    void EndIterateConnectedStubs(StubCursor& cursor) const { cursor.reset(); }

    void SetSyncRole(GScSyncRole role) { m_eSyncRole = role; }
    GScSyncRole SyncRole() const { return m_eSyncRole; }
    bool IsOwner() const { return m_eSyncRole == GScSyncRole::Owner; }
    // Whether the owner of this lies behind that stub.
    bool IsProxyOf(const GUtIntTypeIntID& stubID) const { return !IsOwner() && m_connectStubID == stubID; }
    void SetConnectionState(State state) { m_eConnectionState = state; }
    State ConnectionState() const { return m_eConnectionState; }
    const GUtIntTypeIntID& ConnectSyncStubID() const { return m_connectStubID; }

    void IncVersion() { m_uVersion = GScBase::NextCounter(m_uVersion); }
    void SetVersion(uint16_t version) { m_uVersion = version; }
    uint16_t GetVersion() const { return m_uVersion; }

    void PrintID() const;
    void PrintConnectedStubs() const;

    // In the whole process.
    static int GetLiveCount();

protected:
    // The kinds clear the identity in their destructors, while they can still send their disconnect message.
    explicit GScSyncBase(GScSyncSystem* system);

    void _SetConnectSyncStubID(const GUtIntTypeIntID& stubID) { m_connectStubID = stubID; }

private:
    void GiveUpConnecting();
    void RequestConnection(GScSyncSystem& system);
    void SendDisconnects(const DisconnectOptions& options);

    int32_t m_iSyncTypeID = 0;
    GScSyncRole m_eSyncRole = GScSyncRole::Owner;
    State m_eConnectionState = CON_STATE_DISCONNECTED;
    uint16_t m_uVersion = GScBase::NEVER_CHANGED;
    GUtWeak<GScSyncSystem> m_pSyncSystem;
    GUtIntTypeIntID m_connectStubID;
    float m_fConnectingTime = 0;
    float m_fResendTimer = 0;
    float m_fResendInterval = 0;
};
