#include "zumi/distributed/GDsStubManager.h"

#include <algorithm>
#include <utility>

#include "zumi/Utility/GUtLog.h"
#include "zumi/distributed/GDsApp.h"
#include "zumi/distributed/GDsRouterSystem.h"

using namespace GDsBase;

namespace {

GDsStub* FindByID(const std::vector<GDsStub*>& stubs, int stubID) {
    const auto found =
        std::find_if(stubs.begin(), stubs.end(), [stubID](const GDsStub* stub) { return stub->StubID() == stubID; });
    return found == stubs.end() ? nullptr : *found;
}

bool IsConnecting(ServiceState state) {
    return state == GDS_SERVICE_CONNECTING || state == GDS_SERVICE_CONNECTING_WAIT;
}

}  // namespace

GDsStubManager::GDsStubManager(GDsSerializableFactory* factory, GDsMsgHandler* handler, ManagerType managerType,
                               ClassType clsType)
    : m_eManagerType(managerType), m_eClsType(clsType), m_pMsgFactory(factory), m_pMsgHandler(handler) {
    GUtCheck(managerType != GDS_SM_TYPE_INVALID, "_m_eStubManagerType != GDS_SM_TYPE_INVALID");
    GUtCheck(clsType != GDS_SM_CLS_TYPE_INVALID, "_m_eStubManagerClsType != GDS_SM_CLS_TYPE_INVALID");
}

GDsStubManager::~GDsStubManager() {
    Shutdown();
}

void GDsStubManager::Shutdown() {
    if (GDsApp* app = GetParentApp()) app->UnregisterStubManager(this);
    for (GDsStub* stub : m_registry) RemoveStub(stub);
    m_removed.clear();
}

bool GDsStubManager::HandleMsg(GDsMsg& msg, GDsStub* stub) {
    GDsMsgHandler* handler = m_pMsgHandler;
    return (handler && handler->HandleMsg(msg, stub)) || GDsMsgHandler::HandleMsg(msg, stub);
}

void GDsStubManager::Update(int dueCount, float dt) {
    if (m_bActive) {
        _UpdateConnecting(dueCount, dt);
        // One list, so that a stub which starts running on the way is not driven twice.
        StubList stubs = GetHandShakenStubs();
        for (const auto& [id, stub] : m_running) stubs.emplace_back(stub);
        for (const GUtWeak<GDsStub>& stub : stubs) {
            if (stub && stub->IsHandShaken()) stub->Run(dueCount, dt);
        }
    }
    DeleteDeadStubs();
}

void GDsStubManager::_UpdateConnecting(int dueCount, float dt) {
    for (const GUtWeak<GDsStub>& stub : GetConnectingStubs()) {
        if (!stub || !IsConnecting(stub->StubState())) continue;
        if (m_eManagerType == GDS_SM_TYPE_ACCEPTOR) {
            stub->_RunAccepting(dueCount, dt);
        } else {
            stub->_TryToConnect(dueCount, dt);
        }
    }
}

void GDsStubManager::DeleteDeadStubs() {
    for (GDsStub* stub : std::exchange(m_dead, {})) RemoveStub(stub);
    m_removed.clear();
}

GDsStub* GDsStubManager::InsertStub(std::unique_ptr<GDsStub> stub) {
    if (!GUtCheck(stub, "pStub")) return nullptr;
    if (m_registry.IsEmpty()) m_regIDs.SetCursor(GDS_NULL);
    const int regID = m_regIDs.Allocate();
    if (regID == GDS_NULL) {
        debug_out.Warning("GDsStubManager::InsertStub()", "No free registration ID, %s refused", stub->StubName());
        return nullptr;
    }
    stub->m_iStubRegID = regID;
    stub->m_pManager = this;
    m_registry.Insert(regID, std::move(stub));
    return m_registry.Find(regID);
}

void GDsStubManager::RemoveStub(GDsStub* stub) {
    if (!GUtCheck(stub, "pStub") || stub->m_pManager != this) return;
    stub->m_options.reconnectAfterLoss = false;
    stub->Disconnect();
    // A handler of the disconnect may have removed it already, or started it again.
    if (stub->m_pManager != this) return;
    stub->m_eState = GDS_SERVICE_DISCONNECTED;

    TakeOutOfTables(*stub);
    std::erase(m_dead, stub);
    ClearStubInnerID(stub);
    m_removed.emplace_back(m_registry.Take(stub->m_iStubRegID));
    stub->m_iStubRegID = GDS_NULL;
    stub->m_pManager = nullptr;
}

void GDsStubManager::DisconnectAll() {
    for (const GUtWeak<GDsStub>& stub : GetStubs()) {
        if (stub) stub->Disconnect();
    }
}

void GDsStubManager::SetStubInnerID(GUtIntTypeIntID innerID, GDsStub* stub) {
    if (!GUtCheck(stub, "pStub") || !GUtCheck(innerID.IsValid(), "innerID") || stub->m_innerID.IsValid()) return;
    m_byInnerID[innerID] = stub;
    stub->m_innerID = innerID;
}

void GDsStubManager::ClearStubInnerID(GDsStub* stub) {
    if (!GUtCheck(stub, "pStub")) return;
    if (FindStubByInnerID(stub->m_innerID) == stub) m_byInnerID.erase(stub->m_innerID);
    stub->m_innerID = {};
}

void GDsStubManager::_OnStubStateChanged(GDsStub& stub, ServiceState from, ServiceState to) {
    if (from == to) return;
    switch (to) {
        case GDS_SERVICE_DISCONNECTED: OnStubDisconnected(stub); break;
        case GDS_SERVICE_CONNECTING: OnStubConnecting(stub, from); break;
        case GDS_SERVICE_CONNECTING_WAIT: break;
        case GDS_SERVICE_CONNECTED:
            GUtCheck(IsConnecting(from),
                     "iOrgState == GDsBase::GDS_SERVICE_CONNECTING || iOrgState == "
                     "GDsBase::GDS_SERVICE_CONNECTING_WAIT");
            if (GUtCheck(std::erase(m_connecting, &stub), "0")) m_handShaken.push_back(&stub);
            break;
        case GDS_SERVICE_RUNNING:
            if (from == GDS_SERVICE_CONNECTED) OnStubRunning(stub);
            break;
    }
}

void GDsStubManager::OnStubDisconnected(GDsStub& stub) {
    debug_out.DisplayMsg(kNoBox, "", "An stub(ID:%d) has been disconnected", stub.StubID());
    if (TakeOutOfTables(stub) && m_eManagerType == GDS_SM_TYPE_CONNECTOR && stub.m_options.reconnectAfterLoss) {
        stub.Connect();
    } else {
        m_dead.push_back(&stub);
    }
}

void GDsStubManager::OnStubConnecting(GDsStub& stub, ServiceState from) {
    if (from == GDS_SERVICE_DISCONNECTED) {
        // It may be starting again in the pass in which it died.
        std::erase(m_dead, &stub);
        m_connecting.push_back(&stub);
    } else if (from != GDS_SERVICE_CONNECTING_WAIT) {
        debug_out.DisplayMsg(kNoBox, "GDsStubManager::_OnStubStateChanged() error !",
                             "The Org State: %d is incorrect...", from);
        GUtAssert("iOrgState == GDsBase::GDS_SERVICE_DISCONNECTED");
    }
}

void GDsStubManager::OnStubRunning(GDsStub& stub) {
    GUtCheck(stub.StubID() != GDS_NULL, "pStub->StubID() != GDsBase::GDS_NULL");
    if (!GUtCheck(std::erase(m_handShaken, &stub), "0")) return;
    if (_InsertRunningStub(stub)) {
        debug_out.DisplayMsg(kNoBox, "", "An connected stub (%s#%d) has completed hand-shaking", stub.StubName(),
                             stub.StubID());
        return;
    }
    debug_out.DisplayMsg(kNoBox, "", "Insert running stub - %s#%d fail, delete stub", stub.StubName(), stub.StubID());
    stub.Disconnect();
}

bool GDsStubManager::_InsertRunningStub(GDsStub& stub) {
    if (m_running.try_emplace(stub.StubID(), &stub).second) return true;
    debug_out.Warning("GDsAcceptorStdStubManager::_InsertRunningStub()",
                      "A stub - %s#%d with the same id has already connected", stub.StubName(), stub.StubID());
    return false;
}

bool GDsStubManager::TakeOutOfTables(GDsStub& stub) {
    const auto isStub = [&stub](const auto& entry) { return entry.second == &stub; };
    return std::erase(m_connecting, &stub) || std::erase(m_handShaken, &stub) || std::erase_if(m_running, isStub);
}

GDsStub* GDsStubManager::FindStub(int stubID) const {
    if (stubID == GDS_NULL) return nullptr;
    if (GDsStub* running = FindRunningStub(stubID)) return running;
    if (GDsStub* handShaken = FindByID(m_handShaken, stubID)) return handShaken;
    return FindByID(m_connecting, stubID);
}

GDsStub* GDsStubManager::FindRunningStub(int stubID) const {
    const auto found = m_running.find(stubID);
    return found == m_running.end() ? nullptr : found->second;
}

GDsStub* GDsStubManager::FindDeletedStub(int stubID) const {
    return FindByID(m_dead, stubID);
}

GDsStub* GDsStubManager::FindStubByRegID(int regID) const {
    return m_registry.Find(regID);
}

GDsStub* GDsStubManager::FindStubByInnerID(GUtIntTypeIntID innerID) const {
    const auto found = m_byInnerID.find(innerID);
    return found == m_byInnerID.end() ? nullptr : found->second;
}

GDsStub* GDsStubManager::GetFirstStub() const {
    return m_registry.IsEmpty() ? nullptr : m_registry.Entries().begin()->second;
}

GDsStubManager::StubList GDsStubManager::GetStubs() const {
    StubList stubs;
    for (GDsStub* stub : m_registry) stubs.emplace_back(stub);
    return stubs;
}

GDsStubManager::StubList GDsStubManager::GetRunningStubs() const {
    StubList stubs;
    for (const auto& [id, stub] : m_running) stubs.emplace_back(stub);
    return stubs;
}

GDsStubManager::StubList GDsStubManager::GetHandShakenStubs() const {
    return {m_handShaken.begin(), m_handShaken.end()};
}

GDsStubManager::StubList GDsStubManager::GetConnectingStubs() const {
    return {m_connecting.begin(), m_connecting.end()};
}

GDsStubManager::StubList GDsStubManager::GetLiveStubs() const {
    StubList stubs = GetRunningStubs();
    stubs.insert(stubs.end(), m_handShaken.begin(), m_handShaken.end());
    stubs.insert(stubs.end(), m_connecting.begin(), m_connecting.end());
    return stubs;
}

int GDsStubManager::GetStubCount() const {
    return static_cast<int>(m_running.size() + m_handShaken.size() + m_connecting.size());
}

GDsStub* GDsStubManager::FindLiveStub(const StubTest& matches) const {
    for (GDsStub* stub : GetLiveStubs()) {
        if (matches(*stub)) return stub;
    }
    return nullptr;
}

int GDsStubManager::CountTablesHolding(const StubTest& matches) const {
    const auto holds = [&matches](const StubList& table) -> int {
        return std::any_of(table.begin(), table.end(), [&matches](GDsStub* stub) { return matches(*stub); });
    };
    return holds(GetRunningStubs()) + holds(GetHandShakenStubs()) + holds(GetConnectingStubs());
}

void GDsStubManager::SetConnectingTimeout(float seconds, bool applyToExisting) {
    m_bConnectingTimeoutOn = seconds > 0;
    if (m_bConnectingTimeoutOn) m_fConnectingTimeout = seconds;
    if (!applyToExisting) return;
    for (GDsStub* stub : GetLiveStubs()) {
        stub->EnableConnectingTimeout(m_bConnectingTimeoutOn);
        if (m_bConnectingTimeoutOn) stub->SetTimeLimit(seconds);
    }
}

void GDsStubManager::SetMsgHandler(GDsMsgHandler* handler, bool linkPrevious) {
    if (linkPrevious && handler && m_pMsgHandler) handler->SetParentMsgHandler(m_pMsgHandler);
    m_pMsgHandler = handler;
}

void GDsStubManager::InsertMsgHandler(GDsMsgHandler* handler, bool linkAsParent) {
    if (linkAsParent && m_pMsgHandler) {
        m_pMsgHandler->SetParentMsgHandler(handler);
    } else {
        m_pMsgHandler = handler;
    }
}

GDsRouterSystem* GDsStubManager::GetRouter() const {
    const GDsApp* app = GetParentApp();
    return app ? dynamic_cast<GDsRouterSystem*>(app->GetSystem(GDS_ROUTER_SYSTEM_ID)) : nullptr;
}
