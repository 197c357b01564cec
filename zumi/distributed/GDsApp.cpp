#include "zumi/distributed/GDsApp.h"

#include <algorithm>
#include <utility>

#include "zumi/Utility/GUtLog.h"
#include "zumi/Utility/GUtStopWatch.h"
#include "zumi/Utility/GUtTime.h"
#include "zumi/distributed/GDsStdStubManager.h"

namespace {

constexpr int kLoopCatchUpLimit = 3;
constexpr size_t kMostChildrenDumped = 20;
constexpr size_t kRuleLength = 77;

// Never destroyed, so that a static application can still leave it.
std::vector<GDsApp*>& AllApps() {
    static auto* apps = new std::vector<GDsApp*>;
    return *apps;
}

void LogBanner(const GUtString& line) {
    const std::string rule(kRuleLength, '-');
    debug_out.DisplayMsg(kNoBox, "", "\n %s", rule.c_str());
    debug_out.DisplayMsg(kNoBox, "", "%s", line.c_str());
    debug_out.DisplayMsg(kNoBox, "", "%s", rule.c_str());
}

template <class T>
T* FindIn(const std::map<int, GUtWeak<T>>& table, int key) {
    const auto found = table.find(key);
    return found == table.end() ? nullptr : found->second.Get();
}

// A copy, since whoever is called from a walk may register or unregister.
template <class T>
std::vector<GUtWeak<T>> ValuesOf(const std::map<int, GUtWeak<T>>& table) {
    std::vector<GUtWeak<T>> values;
    values.reserve(table.size());
    for (const auto& [key, value] : table) values.push_back(value);
    return values;
}

void CheckSystemID(int id) {
    if (id < GDS_MIN_SYSTEM_ID) {
        debug_out.DisplayMsg(kShowBox, "Assertion Info.", "\"System ID must >= GDS_MIN_SYSTEM_ID(1)\"");
        GUtAssert("( iSystemID >= GDS_MIN_SYSTEM_ID )");
    } else if (id > GDS_MAX_SYSTEM_ID) {
        debug_out.DisplayMsg(kShowBox, "Assertion Info.", "\"System ID must <= GDS_MAX_SYSTEM_ID\"");
        GUtAssert("( iSystemID <= GDS_MAX_SYSTEM_ID )");
    }
}

void CheckStubType(int type, bool taken) {
    GUtString complaint;
    if (type < GDS_MIN_STUB_TYPE) {
        complaint.Format("Type(%d) of StubManager must greater than GDS_MIN_STUB_TYPE(%d) !!", type, GDS_MIN_STUB_TYPE);
    } else if (type > GDS_MAX_STUB_TYPE) {
        complaint.Format("Type(%d) of StubManager must smaller than GDS_MAX_STUB_TYPE(%d) !!", type, GDS_MAX_STUB_TYPE);
    } else if (taken) {
        complaint.Format("Type(%d) of StubManager is duplicated !!", type);
    } else {
        return;
    }
    debug_out.DisplayMsg(kShowBox, GUtLogType::Error, "GDsApp::RegisterStubManager() Error !", "%s", complaint.c_str());
    GUtAssert("0");
}

}  // namespace

GDsApp::GDsApp(GDsApp* parent) {
    m_msgFactory.SetRegistryRange(GDS_SYSTEM_MSG_TYPE, GDS_MAX_SYSTEM_ID, 1, GDS_MAX_MSG_ID);
    m_msgFactory.RegisterFactory(GDsSystemMsgFactory(), false);
    if (parent) parent->AttachChild(this);
    SetLoopRate(kDefaultLoopRate);
    AllApps().push_back(this);
}

GDsApp::~GDsApp() {
    RemoveTimer(m_iLoopTimer);
    if (GDsApp* parent = GetParentApp()) parent->DetachChild(this);
    std::erase(AllApps(), this);

    GUtString now;
    GUtGetTimeString(now);
    LogBanner(" APP: " + GDsApp::GetName() + " ended at " + now);
}

bool GDsApp::Initialize() {
    const float loopRate = m_iLoopTimer == kNoTimer ? 0 : GetTimer(m_iLoopTimer)->GetRate();
    GUtString line;
    line.Format(" APP: %s, Run Loop in %.2f RPS, System Loop in %.2f RPS", GetName().c_str(), GetRate(), loopRate);
    LogBanner(line);

    m_bInitializing = true;
    return _InitializeSystems(true, 0, 0);
}

void GDsApp::AttachChild(GDsApp* app) {
    if (!GUtCheck(app, "pApp != NULL") || std::count(m_children.begin(), m_children.end(), app) != 0) return;
    app->m_pParentApp = this;
    m_children.emplace_back(app);
}

void GDsApp::DetachChild(GDsApp* app) {
    if (GUtCheck(app, "pApp != NULL") && std::erase(m_children, app) != 0) app->m_pParentApp = nullptr;
}

void GDsApp::SetLoopRate(float rate) {
    if (m_iLoopTimer == kNoTimer) {
        m_iLoopTimer = AddTimer(rate, {}, kLoopCatchUpLimit, false);
    } else {
        SetTimer(m_iLoopTimer, rate, {}, kLoopCatchUpLimit);
    }
    GDsTransportLayer& layer = GDsTransportLayer::Instance();
    layer.SetPollInterval(std::min(layer.GetPollInterval(), rate > 0 ? 1 / rate : 0));
}

void GDsApp::Process(bool pumpMessages) {
    GUtRun::Process(pumpMessages);
    for (const GUtWeak<GDsApp>& child : std::vector(m_children)) {
        if (child) child->Process(pumpMessages);
    }
}

void GDsApp::OnTimer(int id, int dueCount, float elapsedSeconds) {
    GUtRun::OnTimer(id, dueCount, elapsedSeconds);
    if (id != m_iLoopTimer) return;

    static GUtStopWatch total("GDsApp_RunOnce", false);
    const GUtStopWatch watch("GDsApp_RunOnce", &total, true);
    RunOnce(dueCount, elapsedSeconds);
}

void GDsApp::RunOnce(int dueCount, float elapsedSeconds) {
    if (!GetParentApp()) {
        static GUtStopWatch total("GDsApp_RunOnce_Network", false);
        const GUtStopWatch watch("GDsApp_RunOnce_Network", &total, true);
        GDsTransportLayer::Instance().Update(dueCount, elapsedSeconds);
    }
    {
        static GUtStopWatch total("GDsApp_RunOnce_Stubs", false);
        const GUtStopWatch watch("GDsApp_RunOnce_Stubs", &total, true);
        for (const GUtWeak<GDsStubManager>& manager : GetStubManagers()) {
            if (manager && manager->GetParentApp() == this) manager->Update(dueCount, elapsedSeconds);
        }
    }
    if (m_bInitializing && !m_bAllSystemsGo) _InitializeSystems(false, dueCount, elapsedSeconds);
}

void GDsApp::DumpTimers() {
    debug_out.DisplayMsg(kNoBox, GUtLineEnd::LeaveOpen, "", "%s:", GetName().c_str());
    GUtRun::DumpTimers();
    if (m_children.size() > kMostChildrenDumped) return;
    for (const GUtWeak<GDsApp>& child : m_children) {
        if (child) child->DumpTimers();
    }
}

bool GDsApp::HandleMsg(GDsMsg& msg, GDsStub* stub) {
    static GUtStopWatch total("GDsApp_HandleMessage", false);
    const GUtCycleWatch watch(total);

    if (m_pMsgFilter && !m_pMsgFilter->Filter(msg.GetType(), msg.GetID(), stub)) {
        debug_out.DisplayMsg(kNoBox, "GDsApp::HandleMsg()", "Filtered a message(Name:%s, ID:%d)", msg.GetName(),
                             msg.GetKey());
        return true;
    }
    GDsSystem* system = GetSystem(msg.GetType());
    if ((system && system->HandleMsg(msg, stub)) || GDsMsgHandler::HandleMsg(msg, stub)) return true;

    debug_out.DisplayMsg(kNoBox, "GDsApp::HandleMsg()", "Message not handled !");
    msg.Dump();
    return false;
}

void GDsApp::RegisterMsgFunctions() {
    GDS_MSG_FUN(GDsMsgStubConnected, OnConnected);
    GDS_MSG_FUN(GDsMsgStubDisconnected, OnDisconnected);
    GDS_MSG_FUN(GDsMsgNetErrorMsg, OnNetworkError);
}

void GDsApp::OnConnected(GDsMsg& msg, GDsStub* stub) {
    for (const GUtWeak<GDsSystem>& system : Systems()) {
        if (system) system->OnStubConnected(msg, stub);
    }
}

void GDsApp::OnDisconnected(GDsMsgStubDisconnected& msg, GDsStub* stub) {
    for (const GUtWeak<GDsSystem>& system : Systems()) {
        if (system) system->OnStubDisconnected(msg, stub);
    }
}

void GDsApp::RegisterSystem(GDsSystem* system) {
    if (!GUtCheck(system, "pSystem")) return;
    const int id = system->GetID();
    CheckSystemID(id);
    if (GetSystem(id)) {
        debug_out.DisplayMsg(kShowBox, GUtLogType::Error, "GDsApp::RegisterSystem() Error !",
                             "System ID duplicated !!");
        GUtAssert("0");
        GUtWarnOfDuplicateKey();
    }
    system->m_pParentApp = this;
    system->m_iSystemID = id;
    m_systems[id] = system;
    if (!system->IsStarted()) m_bAllSystemsGo = false;
}

void GDsApp::UnregisterSystem(GDsSystem* system) {
    if (!GUtCheck(system, "pSystem != NULL") || system->GetParentApp() != this) return;
    system->m_pParentApp = nullptr;
    const int id = std::exchange(system->m_iSystemID, 0);
    // One that was replaced by a duplicate must not take its successor's place and messages along.
    if (GetSystem(id) != system) return;
    m_msgFactory.RemoveFactoryEntries(id);
    m_systems.erase(id);
}

GDsSystem* GDsApp::GetSystem(int id) const {
    return FindIn(m_systems, id);
}

std::vector<GUtWeak<GDsSystem>> GDsApp::Systems() const {
    return ValuesOf(m_systems);
}

void GDsApp::TakeStartProgressFrom(const GDsApp& previous) {
    m_iStartedSystems = previous.m_iStartedSystems;
    m_bAllSystemsGo = previous.m_bAllSystemsGo && std::ssize(m_systems) == m_iStartedSystems;
}

bool GDsApp::_InitializeSystems(bool repeat, int dueCount, float elapsedSeconds) {
    int started = 0;
    do {
        started = StartReadySystems(dueCount, elapsedSeconds);
    } while (started > 0 && repeat);

    if (started == 0 && (m_systems.empty() || std::ssize(m_systems) == m_iStartedSystems)) SetAllSystemsGo();
    return started >= 0;
}

int GDsApp::StartReadySystems(int dueCount, float elapsedSeconds) {
    const char* const title = "GDsApp::_InitializeSystems() error !";
    int started = 0;
    for (const GUtWeak<GDsSystem>& system : Systems()) {
        if (!system || system->IsStarted()) continue;

        const std::vector<int>& dependencies = system->GetDependencies();
        const auto awaited = std::find_if(dependencies.begin(), dependencies.end(),
                                          [this](int id) { return !GetSystem(id) || !GetSystem(id)->IsStarted(); });
        if (awaited != dependencies.end()) {
            if (GetSystem(*awaited)) continue;
            debug_out.DisplayMsg(kShowBox, title, "Can't find the dependent system(ID:%d) for system(Name:%s, ID:%d)!!",
                                 *awaited, system->GetName().c_str(), system->GetID());
            return -1;
        }

        if (system->Start(dueCount, elapsedSeconds)) {
            ++started;
            ++m_iStartedSystems;
        } else if (!system->IsInitialized()) {
            debug_out.DisplayMsg(kShowBox, title, "Init system(Name:%s, ID:%d) fail !", system->GetName().c_str(),
                                 system->GetID());
            return -1;
        }
    }
    return started;
}

void GDsApp::SetAllSystemsGo() {
    m_bAllSystemsGo = true;
    debug_out.DisplayMsg(kNoBox, "\nGDsApp:", "All systems go...!\n");
    OnAllSystemsGo();
}

void GDsApp::RegisterStubManager(GDsStubManager* manager) {
    if (!GUtCheck(manager, "pManager")) return;
    const int type = manager->GetStubType();
    CheckStubType(type, FindIn(m_stubManagers, type) != nullptr);
    manager->m_pParentApp = this;
    manager->m_iRegisteredType = type;
    m_stubManagers[type] = manager;
    if (!manager->GetMsgFactory()) manager->SetMsgFactory(&m_msgFactory);
    if (!manager->GetMsgHandler()) manager->SetMsgHandler(this);
}

void GDsApp::UnregisterStubManager(GDsStubManager* manager) {
    if (!GUtCheck(manager, "pManager") || manager->GetParentApp() != this) return;
    manager->m_pParentApp = nullptr;
    const int type = std::exchange(manager->m_iRegisteredType, 0);
    if (FindIn(m_stubManagers, type) == manager) m_stubManagers.erase(type);
}

std::vector<GUtWeak<GDsStubManager>> GDsApp::GetStubManagers() const {
    return ValuesOf(m_stubManagers);
}

GDsStubManager* GDsApp::FindStubManager(int stubType) const {
    GDsStubManager* manager = FindIn(m_stubManagers, stubType);
    for (const GUtWeak<GDsApp>& child : m_children) {
        if (!manager && child) manager = child->FindStubManager(stubType);
    }
    return manager;
}

GDsStub* GDsApp::FindStub(int stubType, int stubID) const {
    const GDsStubManager* manager = FindStubManager(stubType);
    return manager ? manager->FindRunningStub(stubID) : nullptr;
}

int GDsApp::GetAllStubCount() {
    int count = 0;
    for (const GDsApp* app : AllApps()) {
        for (const auto& [type, manager] : app->m_stubManagers) count += manager ? manager->GetStubCount() : 0;
    }
    return count;
}

void GDsApp::VisitVirStubManagers(const GDsRouteIdentifyInfo& identity, GDsRouteEvent event) {
    for (const GUtWeak<GDsStubManager>& manager : GetStubManagers()) {
        const auto* standard = dynamic_cast<GDsStdStubManager*>(manager.Get());
        if (!standard) continue;
        for (GDsVirStubManager* carried : standard->GetVirStubManagers()) {
            carried->_OnRoutableStubChanged(identity, event);
        }
    }
}

void GDsApp::RegisterMsgFilter(GDsMsgFilter* filter) {
    if (!GUtCheck(filter, "pMsgFilter")) return;
    if (m_pMsgFilter) {
        debug_out.DisplayMsg(kShowBox, "GDsApp::RegisterMsgFilter() fail !",
                             "You should call unregister before you reassign a new filter");
        return;
    }
    filter->m_pParentApp = this;
    m_pMsgFilter = filter;
}

void GDsApp::UnregisterMsgFilter() {
    if (m_pMsgFilter) m_pMsgFilter->m_pParentApp = nullptr;
    m_pMsgFilter = nullptr;
}

void GDsApp::RegisterMsgFactory(const GDsSerializableFactory* factory) {
    if (GUtCheck(factory, "pFact")) m_msgFactory.RegisterFactory(*factory, false);
}

void GDsApp::UnregisterMsgFactory(const GDsSerializableFactory* factory) {
    if (GUtCheck(factory, "pFact")) m_msgFactory.UnregisterFactory(*factory);
}

void GDsApp::InsertSystemMsgFactoryEntry(GDsSerializableFactory::EntryPtr entry) {
    if (!GUtCheck(entry, "pEntry")) return;
    GUtCheck(entry->GetType() == GDS_SYSTEM_MSG_TYPE, "pEntry->GetType() == 0");
    GUtCheck(entry->GetID() <= GDS_MAX_MSG_ID, "pEntry->GetID() <= GDS_MAX_MSG_ID");
    m_msgFactory.RegisterFactoryEntry(std::move(entry));
}
