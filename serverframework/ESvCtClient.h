// The client half of the framework, and the base of every client stage. It owns the five connections, exchanges
// identities on each, follows the servers' addresses to the next one, and hands all of it to the next stage.
#pragma once

#include <memory>

#include "serverframework/ESvApp.h"
#include "serverframework/ESvConnection.h"
#include "serverframework/ESvCtEntitySystem.h"
#include "serverframework/ESvTimeManager.h"
#include "zumi/Utility/GUtTimeAccumulator.h"

class ESvCtClient : public ESvApp {
public:
    explicit ESvCtClient(float loopRate);
    ~ESvCtClient() override;

    GUtString GetName() const override { return "Client"; }
    // Reads the master login server's address from the main object's configuration. It does not connect.
    bool Initialize() override;
    // Takes over the connections, the entity system and the identity. Call it after Initialize(); afterwards
    // `previous` is only good for deleting.
    virtual void EnterFrom(ESvCtClient* previous);

    void RunOnce(int dueCount, float elapsedSeconds) override;
    void RegisterMsgFunctions() override;
    void OnConnected(GDsMsg& msg, GDsStub* stub) override;
    void OnDisconnected(GDsMsgStubDisconnected& msg, GDsStub* stub) override;
    void OnEchoReturned(GDsStub* stub, uint32_t milliseconds) override;

    virtual void OnRecvIdentityInfo(ESvMsgIdentityInfo& msg, GDsStub* stub);
    virtual void OnRecvServerManagerAddr(const ESvMsgServerAddr& msg, GDsStub* stub);
    virtual void OnRecvStageReady(const ESvMsgStageReady& msg, GDsStub* stub);
    virtual void OnRecvVirDest(GDsMsg& /*msg*/, GDsStub* /*stub*/) {}
    virtual void OnRecvGameWorldTime(const ESvMsgGameWorldTime& msg, GDsStub* stub);
    virtual void OnRecvRegionState(ESvMsgRegionState& /*msg*/, GDsStub* /*stub*/) {}
    // The region has named itself. True tells it that the stage is ready.
    virtual bool PrepareRegion(int32_t /*regionID*/) { return false; }

    // The first stub of each connection, whatever its state, or null.
    GDsStub* GetMasterLoginStub() const { return FirstStub(m_pMasterLogin); }
    GDsStub* GetServerManagerStub() const { return FirstStub(m_pServerManager); }
    GDsStub* GetGamebaseStub() const { return FirstStub(m_pGamebase); }
    GDsStub* GetRegionStub() const { return FirstStub(m_pRegion); }
    GDsStub* GetCommunityStub() const { return FirstStub(m_pCommunity); }

    // Guaranteed, and false without the stub. The message stays the caller's.
    static bool SendMsg(GDsMsg& msg, GDsStub* stub) { return stub && stub->Send(msg); }
    bool SendToGamebase(GDsMsg& msg) const { return SendMsg(msg, GetGamebaseStub()); }
    bool SendToRegion(GDsMsg& msg) const { return SendMsg(msg, GetRegionStub()); }
    bool SendToCommunity(GDsMsg& msg) const { return SendMsg(msg, GetCommunityStub()); }
    bool SendEcho(GDsStub* stub, int32_t hops, const GUtString& text = {});
    bool SendStageReady();

    void ConnectGamebase(GDsStub* serverManager);
    // Sets a hand-shaken stub running under `id`. Of two stubs with one ID, `replace` says that the older one goes.
    bool AcceptStubID(int id, GDsStub* stub, bool replace);
    void DropRegionStubs();

    // These are null once the next stage has taken over.
    ESvMasterLoginFromClientConnection* GetMasterLoginConnection() const { return m_pMasterLogin.get(); }
    ESvServerManagerFromClientConnection* GetServerManagerConnection() const { return m_pServerManager.get(); }
    ESvGamebaseFromClientVirConnection* GetGamebaseConnection() const { return m_pGamebase.get(); }
    ESvRegionFromClientVirConnection* GetRegionConnection() const { return m_pRegion.get(); }
    ESvCommunityFromClientVirConnection* GetCommunityConnection() const { return m_pCommunity.get(); }
    ESvCtEntitySystem* GetEntitySystem() const { return m_pEntitySystem.get(); }

    int32_t GetAccountID() const { return m_identity.accountID; }
    void SetAccountID(int32_t id) { m_identity.accountID = id; }
    int32_t GetClientID() const { return m_identity.clientID; }
    void SetClientID(int32_t id) { m_identity.clientID = id; }
    int32_t GetLoginCode() const { return m_identity.loginCode; }
    void SetLoginCode(int32_t code) { m_identity.loginCode = code; }
    int32_t GetGamebaseID() const { return m_identity.gamebaseID; }
    int32_t GetRegionID() const { return m_identity.regionID; }
    int32_t GetRegionStubID() const { return m_identity.regionStubID; }
    // Whether the client is on its way from one region to another.
    bool IsTranslating() const { return m_identity.translating; }

    // Not taken over by the next stage.
    void SetTimeManager(ESvTimeManager* timeManager) { m_pTimeManager = timeManager; }
    ESvTimeManager* GetTimeManager() const { return m_pTimeManager; }

private:
    static constexpr float kEchoInterval = 300;
    static constexpr int kEntitiesPerFrame = 5;

    struct Identity {
        int32_t accountID = 0;
        int32_t clientID = 0;
        int32_t loginCode = 0;
        int32_t gamebaseID = 0;
        int32_t regionID = 0;
        int32_t regionStubID = 0;
        bool translating = false;
    };

    template <class Connection>
    static GDsStub* FirstStub(const std::unique_ptr<Connection>& connection) {
        return connection ? connection->GetStub() : nullptr;
    }

    void DeleteConnections();
    void OnServerManagerIdentity(const ESvMsgIdentityInfo& msg, GDsStub* stub);
    void OnRegionIdentity(ESvMsgIdentityInfo& msg, GDsStub* stub);
    void ConnectServerManager(const ESvMsgServerAddr& msg);
    void ConnectRegion(const ESvMsgServerAddr& msg);
    void ConnectVirtual(GDsVirConnection& connection, const GDsVirAddress& target);

    std::unique_ptr<ESvGamebaseFromClientVirConnection> m_pGamebase;
    std::unique_ptr<ESvRegionFromClientVirConnection> m_pRegion;
    std::unique_ptr<ESvCommunityFromClientVirConnection> m_pCommunity;
    std::unique_ptr<ESvMasterLoginFromClientConnection> m_pMasterLogin;
    std::unique_ptr<ESvServerManagerFromClientConnection> m_pServerManager;
    std::unique_ptr<ESvCtEntitySystem> m_pEntitySystem;
    Identity m_identity;
    GUtTimeAccumulator m_echoPeriod{kEchoInterval};
    GUtWeak<ESvTimeManager> m_pTimeManager;
};
