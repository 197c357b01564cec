// The managers of virtual stubs: one opens channels to given addresses, the other listens on a channel type and makes
// a stub for every request. Each registers with the standard manager whose stubs carry its channels.
#pragma once

#include "zumi/distributed/GDsStubManager.h"
#include "zumi/distributed/GDsVirStub.h"

class GDsStdStubManager;

class GDsVirStubManager : public GDsStubManager {
public:
    using Stub = GDsVirStub;

    ~GDsVirStubManager() override;

    virtual GDsVirStub* CreateVirStub() { return GDsVirStub::From(CreateStub()); }
    GDsStdStubManager* GetStdStubManager() const { return m_pStdManager; }
    // Its ID at the standard manager.
    int GetChannelType() const { return m_iChannelType; }

    // Ends the stubs whose peer is gone.
    void _OnRoutableStubChanged(const GDsRouteIdentifyInfo& identity, GDsRouteEvent event);

protected:
    GDsVirStubManager(GDsMsgHandler* handler, ManagerType managerType)
        : GDsStubManager(nullptr, handler, managerType, GDS_SM_CLS_TYPE_VIR) {}

private:
    friend class GDsStdStubManager;

    GUtWeak<GDsStdStubManager> m_pStdManager;
    int m_iChannelType = GDsBase::GDS_NULL;
};

class GDsConnectorVirStubManager : public GDsVirStubManager {
public:
    explicit GDsConnectorVirStubManager(GDsMsgHandler* handler = nullptr)
        : GDsVirStubManager(handler, GDS_SM_TYPE_CONNECTOR) {}

    // The stub for the address, which is made unless there is one. Null when a manager is full.
    virtual GDsVirStub* ConnectTo(const GDsVirAddress& address, GDsStdStubManager* carriers,
                                  const GDsConnectOptions& options = {});
    GDsVirStub* FindStubByAddress(const GDsVirAddress& address) const;
    int CountTablesWithAddress(const GDsVirAddress& address) const;
};

class GDsAcceptorVirStubManager : public GDsVirStubManager {
public:
    explicit GDsAcceptorVirStubManager(GDsMsgHandler* handler = nullptr)
        : GDsVirStubManager(handler, GDS_SM_TYPE_ACCEPTOR) {}
    ~GDsAcceptorVirStubManager() override { Shutdown(); }

    // Moving to another address, or `force`, ends every stub.
    bool Listen(const GDsVirAddress& address, GDsStdStubManager* carriers, bool force = false);
    const GDsVirAddress& GetListenAddress() const { return m_listenAddress; }

    // The accepted stubs go by their requester's reply address.
    void InsertAccepted(const GDsVirAddress& address, GDsVirStub* stub);
    void RemoveAccepted(const GDsVirAddress& address, GDsVirStub* stub);
    GDsVirStub* FindAccepted(const GDsVirAddress& address) const;

protected:
    void _UpdateConnecting(int dueCount, float dt) override;

private:
    void _AcceptStubs();

    // Never driven: it only collects the requests.
    GUtWeak<GDsVirStub> m_pAcceptListener;
    GDsVirAddress m_listenAddress;
    std::map<GDsVirAddress, GUtWeak<GDsVirStub>> m_accepted;
};

template <class T>
using GDsConnectorVirStubManagerT = GDsStubManagerT<GDsConnectorVirStubManager, T>;
template <class T>
using GDsAcceptorVirStubManagerT = GDsStubManagerT<GDsAcceptorVirStubManager, T>;
