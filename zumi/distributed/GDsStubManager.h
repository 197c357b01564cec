// Owns the stubs of one type on one side of a connection. It keeps each in the table of its state, drives them once a
// pass, hands their messages to the application and deletes the dead ones at the end of the pass. A handler may
// disconnect or remove stubs, but must not delete the manager whose message it is handling.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "zumi/Utility/GUtSafeMapIDAllocator.h"
#include "zumi/distributed/GDsAppChild.h"
#include "zumi/distributed/GDsMsgHandler.h"
#include "zumi/distributed/GDsSerializableFactory.h"
#include "zumi/distributed/GDsStub.h"

class GDsRouterSystem;

class GDsStubManager : public GDsMsgHandler, public GDsAppChild {
public:
    enum ManagerType { GDS_SM_TYPE_INVALID, GDS_SM_TYPE_ACCEPTOR, GDS_SM_TYPE_CONNECTOR };
    enum ClassType { GDS_SM_CLS_TYPE_INVALID, GDS_SM_CLS_TYPE_STD, GDS_SM_CLS_TYPE_VIR };
    // A copy of a table, which stays safe to walk while stubs come and go.
    using StubList = std::vector<GUtWeak<GDsStub>>;

    ~GDsStubManager() override;

    // Offers it to the message handler, and then to the manager's own table.
    bool HandleMsg(GDsMsg& msg, GDsStub* stub) override;
    // GDsStubManagerT supplies these two. CreateStub() gives null when every registration ID is taken.
    virtual int GetStubType() const = 0;
    virtual GDsStub* CreateStub() = 0;
    virtual void Update(int dueCount, float dt);

    ManagerType GetManagerType() const { return m_eManagerType; }
    ClassType GetClsType() const { return m_eClsType; }

    // Gives the stub its registration ID. With none free the stub is refused, and the result is null.
    GDsStub* InsertStub(std::unique_ptr<GDsStub> stub);
    // Disconnects it for good. It is deleted at the end of the pass.
    void RemoveStub(GDsStub* stub);
    void DisconnectAll();

    // By stub ID, in any state but disconnected.
    GDsStub* FindStub(int stubID) const;
    GDsStub* FindRunningStub(int stubID) const;
    GDsStub* FindDeletedStub(int stubID) const;
    GDsStub* FindStubByRegID(int regID) const;
    GDsStub* FindStubByInnerID(GUtIntTypeIntID innerID) const;
    // The one with the lowest registration ID, whatever its state.
    GDsStub* GetFirstStub() const;

    // Every stub, by registration ID.
    StubList GetStubs() const;
    // By stub ID.
    StubList GetRunningStubs() const;
    StubList GetHandShakenStubs() const;
    StubList GetConnectingStubs() const;
    // Running, hand-shaken and connecting ones, in this order.
    StubList GetLiveStubs() const;
    int GetStubCount() const;

    // Zero or less switches the time-out off.
    void SetConnectingTimeout(float seconds, bool applyToExisting);
    GDsSerializableFactory* GetMsgFactory() const { return m_pMsgFactory; }
    void SetMsgFactory(GDsSerializableFactory* factory) { m_pMsgFactory = factory; }
    GDsMsgHandler* GetMsgHandler() const { return m_pMsgHandler; }
    // With `linkPrevious`, the handler so far becomes the new one's parent.
    void SetMsgHandler(GDsMsgHandler* handler, bool linkPrevious = false);
    // With `linkAsParent`, a handler that is there stays, and the new one becomes its parent.
    void InsertMsgHandler(GDsMsgHandler* handler, bool linkAsParent);
    // The two sides of a hand-shake must agree on it.
    int GetConnectionType() const { return m_iConnectionType; }
    void SetConnectionType(int type) { m_iConnectionType = type; }
    // An inactive manager only deletes its dead stubs.
    bool IsActive() const { return m_bActive; }
    void SetActive(bool active) { m_bActive = active; }
    GDsRouterSystem* GetRouter() const;

    // For the stubs.
    void SetStubInnerID(GUtIntTypeIntID innerID, GDsStub* stub);
    void ClearStubInnerID(GDsStub* stub);
    void _OnStubStateChanged(GDsStub& stub, GDsBase::ServiceState from, GDsBase::ServiceState to);

protected:
    GDsStubManager(GDsSerializableFactory* factory, GDsMsgHandler* handler, ManagerType managerType, ClassType clsType);

    // One pass of the stubs before their hand-shake. Acceptors first take in new ones.
    virtual void _UpdateConnecting(int dueCount, float dt);
    // Leaves the application and deletes every stub. Handlers hear of it, so the most derived destructor calls it.
    void Shutdown();

    using StubTest = std::function<bool(GDsStub&)>;
    GDsStub* FindLiveStub(const StubTest& matches) const;
    // Of the running, hand-shaken and connecting ones.
    int CountTablesHolding(const StubTest& matches) const;

    float m_fConnectingTimeout = GDsStub::kDefaultConnectingTimeout;
    bool m_bConnectingTimeoutOn = true;

private:
    friend class GDsApp;

    void OnStubDisconnected(GDsStub& stub);
    void OnStubConnecting(GDsStub& stub, GDsBase::ServiceState from);
    void OnStubRunning(GDsStub& stub);
    bool _InsertRunningStub(GDsStub& stub);
    bool TakeOutOfTables(GDsStub& stub);
    void DeleteDeadStubs();

    GUtSafePtrMap<int, GDsStub> m_registry{kOwnsElements};
    GUtSafeMapIDAllocator<GDsStub> m_regIDs{&m_registry, GDS_MIN_STUB_REG_ID, GDS_MAX_STUB_REG_ID, GDsBase::GDS_NULL};
    std::vector<std::unique_ptr<GDsStub>> m_removed;
    std::vector<GDsStub*> m_connecting;
    std::vector<GDsStub*> m_handShaken;
    std::vector<GDsStub*> m_dead;
    std::map<int, GDsStub*> m_running;
    std::map<GUtIntTypeIntID, GDsStub*> m_byInnerID;
    ManagerType m_eManagerType;
    ClassType m_eClsType;
    GUtWeak<GDsSerializableFactory> m_pMsgFactory;
    GUtWeak<GDsMsgHandler> m_pMsgHandler;
    int m_iRegisteredType = 0;
    int m_iConnectionType = 0;
    bool m_bActive = true;
};

// One of the four kinds of manager, completed for the stub class T.
template <class Base, class T>
class GDsStubManagerT : public Base {
public:
    static_assert(std::is_base_of_v<typename Base::Stub, T>);

    using Base::Base;
    ~GDsStubManagerT() override { this->Shutdown(); }

    int GetStubType() const override { return T::kStubType; }
    T* CreateStub() override { return static_cast<T*>(this->InsertStub(std::make_unique<T>())); }
};
