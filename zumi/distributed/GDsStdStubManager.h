// The managers of standard stubs: one connects to given addresses, the other listens and makes a stub for every
// accepted link. Virtual stub managers register here to be carried by these stubs.
#pragma once

#include "zumi/distributed/GDsStdStub.h"
#include "zumi/distributed/GDsStubManager.h"
#include "zumi/distributed/GDsVirStubManager.h"

class GDsStdStubManager : public GDsStubManager {
public:
    using Stub = GDsStdStub;

    ~GDsStdStubManager() override;

    virtual void SetFlushInterval(float seconds, bool applyToExisting);
    virtual bool GetLinkOption() const { return m_bLinkOption; }
    void SetLinkOption(bool on, bool applyToExisting);
    // Null, and the link is recycled, when the manager is full.
    virtual GDsStdStub* CreateStdStub(GDsLinkHandle link);

    // The ID is the channel type of the manager's stubs; GDS_NULL takes a free one. False when there is none.
    bool RegisterVirStubManager(int id, GDsVirStubManager* manager);
    void UnregisterVirStubManager(GDsVirStubManager* manager);
    GDsVirStubManager* FindVirStubManager(int id) const { return m_virManagers.Find(id); }
    const GUtSafePtrMap<int, GDsVirStubManager>& GetVirStubManagers() const { return m_virManagers; }

protected:
    GDsStdStubManager(GDsSerializableFactory* factory, GDsMsgHandler* handler, int protocol, ManagerType managerType);

    GDsLinkHandle NewLink() const;

private:
    // Listeners choose their own IDs, above this.
    static constexpr int kMaxAllocatedID = 255;

    int m_iLinkProtocol;
    float m_fFlushInterval = 0;
    bool m_bLinkOption = false;
    GUtSafePtrMap<int, GDsVirStubManager> m_virManagers{kBorrowsElements};
    GUtSafeMapIDAllocator<GDsVirStubManager> m_virManagerIDs{&m_virManagers, 1, kMaxAllocatedID, GDsBase::GDS_NULL};
};

class GDsConnectorStdStubManager : public GDsStdStubManager {
public:
    explicit GDsConnectorStdStubManager(GDsSerializableFactory* factory = nullptr, GDsMsgHandler* handler = nullptr,
                                        int protocol = GDSLINKPROTOCOL_TCP)
        : GDsStdStubManager(factory, handler, protocol, GDS_SM_TYPE_CONNECTOR) {}

    // The stub for the address, which is made unless there is one. Null when the manager is full.
    virtual GDsStdStub* ConnectTo(const GDsAddress& address, const GDsConnectOptions& options = {});
    GDsStdStub* FindStubByAddress(const GDsAddress& address) const;
};

class GDsAcceptorStdStubManager : public GDsStdStubManager {
public:
    static constexpr int kAcceptsPerPass = 3;

    explicit GDsAcceptorStdStubManager(GDsSerializableFactory* factory = nullptr, GDsMsgHandler* handler = nullptr,
                                       int protocol = GDSLINKPROTOCOL_TCP)
        : GDsStdStubManager(factory, handler, protocol, GDS_SM_TYPE_ACCEPTOR) {}

    // Moving to another address, or `force`, disconnects every stub.
    bool Listen(const GDsAddress& address, bool force = false);
    // After listening on port 0, this has the port that was taken.
    GDsAddress GetListenAddress() const;

    GDsStdStub* FindStubByHost(const GUtString& host) const;
    int CountStubsByHost(const GUtString& host) const;
    bool IsHostInSeveralTables(const GUtString& host) const;

protected:
    void _UpdateConnecting(int dueCount, float dt) override;

private:
    void _AcceptStubs();

    GDsAddress m_listenAddress;
    GDsLinkHandle m_pListenerLink;
};

template <class T>
using GDsConnectorStdStubManagerT = GDsStubManagerT<GDsConnectorStdStubManager, T>;
template <class T>
using GDsAcceptorStdStubManagerT = GDsStubManagerT<GDsAcceptorStdStubManager, T>;
