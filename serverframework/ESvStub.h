// The framework's stubs, one class for each kind of peer, and the part that they all carry beside their GDsStub.
#pragma once

#include <map>
#include <memory>

#include "serverframework/ESvTypes.h"
#include "zumi/distributed/GDsStdStub.h"
#include "zumi/distributed/GDsVirStub.h"
#include "zumi/sync/GScSyncSystem.h"

class ESvEnProcessStatus;
class ESvEnServerStatus;
class ESvEnSyncSystem;

class ESvStub {
public:
    // By stub type and stub ID.
    using RelativeStubs = std::map<GUtIntTypeIntID, GUtWeak<GDsStub>>;

    virtual ~ESvStub();

    // Null for a null stub, and for one that is not the framework's.
    static ESvStub* FromStub(GDsStub* stub) { return dynamic_cast<ESvStub*>(stub); }

    int GetStubType() const { return m_pTheStub->StubType(); }
    int GetStubID() const { return m_pTheStub->StubID(); }
    GUtIntTypeIntID GetStubKey() const { return GScIdentityOf(*m_pTheStub); }

    // Tells the peer the reason, then disconnects.
    void SendDisconnectReq(ESvDisconnectReason reason, float delaySeconds = 0);
    void SendQueryRemoteAddress();

    void SetProcessStatus(ESvEnSyncSystem* syncSystem, int processStubType, int processID);
    ESvEnProcessStatus* GetProcessStatus() const { return m_pProcessStatus.get(); }

    // In milliseconds.
    void SetEchoRoundTrip(uint32_t roundTrip) { m_iEchoRoundTrip = roundTrip; }
    uint32_t GetEchoRoundTrip() const { return m_iEchoRoundTrip; }

    bool AddRelativeStub(GDsStub& stub);
    bool RemoveRelativeStub(const GDsStub& stub) { return m_relativeStubs.erase(GScIdentityOf(stub)) != 0; }
    GDsStub* FindRelativeStub(GUtIntTypeIntID key) const;
    GDsStub* FindRelativeStub(int stubType, int stubID) const { return FindRelativeStub({stubType, stubID}); }
    const RelativeStubs& GetRelativeStubs() const { return m_relativeStubs; }
    // Appends the stub and, indented below it, its relatives.
    static void DumpRelativeStubs(GDsStub& stub, int depth, GUtString& text);

protected:
    explicit ESvStub(GDsStub* stub);

private:
    GDsStub* m_pTheStub;
    std::unique_ptr<ESvEnProcessStatus> m_pProcessStatus;
    RelativeStubs m_relativeStubs;
    uint32_t m_iEchoRoundTrip = 0;
};

class ESvStdStub : public GDsStubT<ESvStdStub, ESV_STUB_STD, GDsStdStub>, public ESvStub {
public:
    ESvStdStub() : ESvStub(this) {}
};

class ESvVirStub : public GDsStubT<ESvVirStub, ESV_STUB_VIR, GDsVirStub>, public ESvStub {
public:
    ESvVirStub() : ESvStub(this) {}

    // As the peer reported it.
    void SetRemoteAddress(const GDsAddress& address) { m_RemoteAddr = address; }
    const GDsAddress& GetRemoteAddress() const { return m_RemoteAddr; }

private:
    GDsAddress m_RemoteAddr;
};

class ESvServerManagerStub : public GDsStubT<ESvServerManagerStub, ESV_STUB_SERVER_MANAGER, ESvStdStub> {
public:
    ESvServerManagerStub();
    ~ESvServerManagerStub() override;

    void SetServerStatus(ESvEnSyncSystem* syncSystem, int id);
    ESvEnServerStatus* GetServerStatus() const { return m_pServerStatus.get(); }

private:
    std::unique_ptr<ESvEnServerStatus> m_pServerStatus;
};

class ESvMasterLoginServerStub : public GDsStubT<ESvMasterLoginServerStub, ESV_STUB_MASTER_LOGIN, ESvStdStub> {};
class ESvClientStub : public GDsStubT<ESvClientStub, ESV_STUB_CLIENT, ESvStdStub> {};
class ESvVirGamebaseServerStub : public GDsStubT<ESvVirGamebaseServerStub, ESV_STUB_VIR_GAMEBASE, ESvVirStub> {};
class ESvVirRegionStub : public GDsStubT<ESvVirRegionStub, ESV_STUB_VIR_REGION, ESvVirStub> {};
class ESvVirCommunityServerStub : public GDsStubT<ESvVirCommunityServerStub, ESV_STUB_VIR_COMMUNITY, ESvVirStub> {};
class ESvVirClientStub : public GDsStubT<ESvVirClientStub, ESV_STUB_VIR_CLIENT, ESvVirStub> {};
