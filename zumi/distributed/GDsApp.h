// The application frame: a run loop whose every pass polls the network, drives the stub managers and starts the
// systems that wait. It hands each received message to the system of its type. Systems, stub managers, child
// applications and the filter belong to whoever made them.
#pragma once

#include <map>
#include <vector>

#include "zumi/Utility/GUtRun.h"
#include "zumi/distributed/GDsSystem.h"
#include "zumi/distributed/GDsSystemMsgs.h"

class GDsRouteIdentifyInfo;
class GDsStubManager;
enum class GDsRouteEvent;

class GDsMsgFilter : public GDsAppChild, public GUtWeakTarget {
public:
    // True lets the message pass.
    virtual bool Filter(int systemType, int msgID, GDsStub* stub) = 0;
};

class GDsApp : public GUtRun, public GDsMsgHandler, public GDsAppChild {
public:
    static constexpr float kDefaultLoopRate = 30;

    // A child runs inside its parent's Process() and leaves the polling to it.
    explicit GDsApp(GDsApp* parent = nullptr);
    ~GDsApp() override;

    virtual GUtString GetName() const { return "DEFAULT_GDS_APP_NAME"; }
    // Starts every system that can start. The passes go on trying the others.
    virtual bool Initialize();
    virtual void AttachChild(GDsApp* app);
    virtual void DetachChild(GDsApp* app);
    // These two tell every system.
    virtual void OnConnected(GDsMsg& msg, GDsStub* stub);
    virtual void OnDisconnected(GDsMsgStubDisconnected& msg, GDsStub* stub);
    virtual void OnNetworkError(GDsMsgNetErrorMsg& /*msg*/, GDsStub* /*stub*/) {}
    virtual void OnAllSystemsGo() {}
    // One pass of this application alone.
    virtual void RunOnce(int dueCount, float elapsedSeconds);

    void DumpTimers() override;
    void OnTimer(int id, int dueCount, float elapsedSeconds) override;
    void Process(bool pumpMessages) override;
    // Offers it to the filter, the system of its type, and the application's own table.
    bool HandleMsg(GDsMsg& msg, GDsStub* stub) override;
    void RegisterMsgFunctions() override;

    // Passes a second. The network is polled at the highest rate of any application.
    void SetLoopRate(float rate);
    int GetLoopTimer() const { return m_iLoopTimer; }
    const std::vector<GUtWeak<GDsApp>>& GetChildren() const { return m_children; }

    // A bad or duplicate ID is reported, and still registered.
    void RegisterSystem(GDsSystem* system);
    // Its messages leave the factory with it.
    void UnregisterSystem(GDsSystem* system);
    GDsSystem* GetSystem(int id) const;
    bool IsAllSystemsGo() const { return m_bAllSystemsGo; }
    // For an application that carries on where another one stops.
    void TakeStartProgressFrom(const GDsApp& previous);

    // A manager without a factory or handler gets this application's.
    void RegisterStubManager(GDsStubManager* manager);
    void UnregisterStubManager(GDsStubManager* manager);
    // In type order.
    std::vector<GUtWeak<GDsStubManager>> GetStubManagers() const;
    // These two search the children as well.
    GDsStubManager* FindStubManager(int stubType) const;
    GDsStub* FindStub(int stubType, int stubID) const;
    // Over every application of the process.
    static int GetAllStubCount();
    // Tells every virtual stub manager that is carried by this application's standard ones.
    void VisitVirStubManagers(const GDsRouteIdentifyInfo& identity, GDsRouteEvent event);

    void RegisterMsgFilter(GDsMsgFilter* filter);
    void UnregisterMsgFilter();

    GDsSerializableFactory* GetMsgFactory() { return &m_msgFactory; }
    void RegisterMsgFactory(const GDsSerializableFactory* factory);
    void UnregisterMsgFactory(const GDsSerializableFactory* factory);
    void InsertSystemMsgFactoryEntry(GDsSerializableFactory::EntryPtr entry);
    // See GDS_MSG_RECEIVE. Call it from the constructor: the entry must be there before the first message.
    template <class Msg, class Function>
    void Receive(Function function, const char* functionName = "") {
        m_msgFactory.Register<Msg>();
        Handle<Msg>(std::move(function), functionName);
    }

private:
    std::vector<GUtWeak<GDsSystem>> Systems() const;
    bool _InitializeSystems(bool repeat, int dueCount, float elapsedSeconds);
    // How many systems it started, or -1 for a failure.
    int StartReadySystems(int dueCount, float elapsedSeconds);
    void SetAllSystemsGo();

    std::map<int, GUtWeak<GDsSystem>> m_systems;
    std::map<int, GUtWeak<GDsStubManager>> m_stubManagers;
    GUtWeak<GDsMsgFilter> m_pMsgFilter;
    int m_iLoopTimer = kNoTimer;
    int m_iStartedSystems = 0;
    bool m_bInitializing = false;
    bool m_bAllSystemsGo = false;
    GDsSerializableFactory m_msgFactory;
    std::vector<GUtWeak<GDsApp>> m_children;
};
