#include "zumi/sync/GScSyncBase.h"

#include "zumi/Utility/GUtLog.h"
#include "zumi/distributed/GDsStub.h"
#include "zumi/sync/GScSyncStub.h"
#include "zumi/sync/GScSyncSystem.h"

namespace {

int liveCount = 0;

}  // namespace

GScSyncBase::GScSyncBase(GScSyncSystem* system) : m_pSyncSystem(system) {
    ++liveCount;
}

GScSyncBase::~GScSyncBase() {
    if (m_iSyncTypeID != 0 && m_pSyncSystem) m_pSyncSystem->UnregisterSyncBase(*this);
    --liveCount;
}

int GScSyncBase::GetLiveCount() {
    return liveCount;
}

void GScSyncBase::SetSyncSystem(GScSyncSystem* system) {
    if (system == m_pSyncSystem) return;
    ClearSyncTypeID();
    m_pSyncSystem = system;
}

bool GScSyncBase::SetSyncTypeID(int32_t type, int32_t id) {
    GUtCheck(m_pSyncSystem.Get(), "m_pSyncSystem");
    GUtCheck(type != 0 || id != 0, "iSyncType != 0 || iSyncID != 0");
    GUtCheck(type >= 0 && type <= GScBase::MAX_SYNCBASE_TYPE,
             "iSyncType >= 0 && iSyncType <= GScBase::MAX_SYNCBASE_TYPE");
    GUtCheck(id >= 0 && id <= GScBase::MAX_SYNCBASE_ID, "iSyncID >= 0 && iSyncID <= GScBase::MAX_SYNCBASE_ID");
    GUtCheck((id & GScBase::MASK_SYNCBASE_TYPE) == 0, "(iSyncID & GScBase::MASK_SYNCBASE_TYPE) == 0");

    ClearSyncTypeID();
    m_iSyncTypeID = GScBase::MakeSyncTypeID(type, id);
    return m_pSyncSystem && m_pSyncSystem->RegisterSyncBase(*this);
}

bool GScSyncBase::SetSyncTypeID(int32_t syncTypeID) {
    GUtCheck(m_pSyncSystem.Get(), "m_pSyncSystem");
    return SetSyncTypeID(GScBase::TypeOf(syncTypeID), GScBase::IDOf(syncTypeID));
}

void GScSyncBase::ClearSyncTypeID() {
    if (m_iSyncTypeID == 0) return;
    const GUtWeak<GScSyncBase> self = this;
    DisconnectAll();
    if (!self) return;
    if (m_pSyncSystem && m_iSyncTypeID != 0) m_pSyncSystem->UnregisterSyncBase(*this);
    m_iSyncTypeID = 0;
}

bool GScSyncBase::Connect(const GUtIntTypeIntID& stubID, float resendInterval) {
    if (!GUtCheck(m_pSyncSystem.Get(), "m_pSyncSystem")) return false;
    if (m_connectStubID.IsValid() && IsConnected(stubID)) return false;
    if (!GUtCheck(m_iSyncTypeID, "SyncTypeID()")) return false;

    m_eSyncRole = GScSyncRole::Proxy;
    m_connectStubID = stubID;
    m_eConnectionState = CON_STATE_REQUEST;
    m_fConnectingTime = m_fResendTimer = 0;
    m_fResendInterval = resendInterval;
    m_pSyncSystem->AddConnecting(*this);
    return true;
}

void GScSyncBase::_ConnectProcess(int /*timerIndex*/, float elapsed) {
    GScSyncSystem* system = m_pSyncSystem;
    if (!system) return;
    if (m_eConnectionState == CON_STATE_CONNECTED) return system->RemoveConnecting(*this);
    if (IsOwner()) {
        return debug_out.DisplayMsg(kShowBox, GUtLogType::Warning, "GScSyncBase::_ConnectProcess() warning!",
                                    "Can't run connection process when Obj's SyncRole is owner !");
    }

    m_fConnectingTime += elapsed;
    if (m_fConnectingTime >= kConnectTimeout) return GiveUpConnecting();
    if (m_eConnectionState != CON_STATE_REQUEST) return;
    m_fResendTimer += elapsed;
    if (m_fResendTimer >= m_fResendInterval) RequestConnection(*system);
}

void GScSyncBase::GiveUpConnecting() {
    m_fConnectingTime = 0;
    m_pSyncSystem->RemoveConnecting(*this);
    debug_out.DisplayMsg(kNoBox, "SyncObj", "Connecting time is over %f second, set disconnect(timeout..)",
                         kConnectTimeout);
    Disconnect(GScBase::DISCONNECT_TIMEOUT, {.callHook = true});
}

void GScSyncBase::RequestConnection(GScSyncSystem& system) {
    m_fResendInterval = kConnectRetryInterval;
    m_fResendTimer = 0;
    GDsStub* stub = system.FindStub(m_connectStubID);
    if (stub && system.GetOrCreateConnectedView(*this, m_connectStubID) && SendConnectMsg(*stub)) {
        m_eConnectionState = CON_STATE_CONNECTING;
    }
}

void GScSyncBase::Disconnect(int reason, const DisconnectOptions& options) {
    GScSyncSystem* system = m_pSyncSystem;
    const bool proxy = !IsOwner();
    if (!system || (proxy && m_eConnectionState == CON_STATE_DISCONNECTED)) return;
    const bool leavesOwner = proxy && (options.all || !options.stub || IsProxyOf(GScIdentityOf(*options.stub)));

    // A proxy may pass the object on to further stubs. Losing one of those leaves its own connection as it is, and its
    // connect process and role switch go on; it is told all the same. A stub that held no view loses nothing.
    const bool losesFurtherStub = proxy && !leavesOwner && IsConnected(GScIdentityOf(*options.stub));

    if (options.sendMessages) SendDisconnects(options);
    system->RemoveConnectedViews(*this, options.stub, options.all);
    if (proxy && !leavesOwner) {
        if (losesFurtherStub && options.callHook) OnDisconnected(reason);
        return;
    }

    if (options.sendMessages && (proxy || !options.stub)) m_connectStubID = {};
    if (m_iSyncTypeID != 0) {
        system->RemoveConnecting(*this);
        system->RemoveSwitching(*this);
    }
    if (!proxy) return;

    m_eConnectionState = CON_STATE_DISCONNECTED;
    const GUtWeak<GScSyncBase> self = this;
    if (options.callHook) OnDisconnected(reason);
    // The hook may have connected it anew.
    if (self && m_eConnectionState == CON_STATE_DISCONNECTED) m_eSyncRole = GScSyncRole::Owner;
}

void GScSyncBase::SendDisconnects(const DisconnectOptions& options) {
    if (options.all || (IsOwner() && !options.stub)) {
        StubCursor cursor;
        while (GDsStub* stub = GetNextConnectedStub(cursor)) SendDisconnectMsg(*stub);
    } else if (GDsStub* stub = options.stub ? options.stub : FindStub(m_connectStubID)) {
        SendDisconnectMsg(*stub);
    }
}

void GScSyncBase::DisconnectStub(GDsStub* stub) {
    Disconnect(GScBase::DISCONNECT_BY_SELF, {.sendMessages = true, .stub = stub});
}

void GScSyncBase::DisconnectStubID(const GUtIntTypeIntID& stubID) {
    // Without a stub an owner would drop all its proxies, for the sake of one that is gone already.
    GDsStub* stub = FindStub(stubID);
    if (stub || IsProxyOf(stubID)) DisconnectStub(stub);
}

void GScSyncBase::DisconnectAll() {
    Disconnect(GScBase::DISCONNECT_BY_SELF, {.sendMessages = true, .callHook = true, .all = true});
}

bool GScSyncBase::IsConnected(const GUtIntTypeIntID& stubID) const {
    return m_pSyncSystem && m_pSyncSystem->IsConnected(*this, stubID);
}

GDsStub* GScSyncBase::FindStub(const GUtIntTypeIntID& stubID) const {
    return m_pSyncSystem ? m_pSyncSystem->FindStub(stubID) : nullptr;
}

GDsStub* GScSyncBase::GetFirstConnectedStub(StubCursor& cursor) const {
    cursor.reset();
    return GetNextConnectedStub(cursor);
}

GDsStub* GScSyncBase::GetNextConnectedStub(StubCursor& cursor) const {
    if (!m_pSyncSystem) return nullptr;
    const auto& syncStubs = m_pSyncSystem->GetSyncStubs().Entries();
    for (auto next = cursor ? syncStubs.upper_bound(*cursor) : syncStubs.begin(); next != syncStubs.end(); ++next) {
        cursor = next->first;
        GDsStub* stub = next->second->FindView(*this) ? FindStub(next->first) : nullptr;
        if (stub) return stub;
    }
    return nullptr;
}

void GScSyncBase::PrintID() const {
    debug_out << GetSyncType() << '.' << GetSyncID();
}

void GScSyncBase::PrintConnectedStubs() const {
    if (!m_pSyncSystem) return;
    for (const GScSyncStub* syncStub : m_pSyncSystem->GetSyncStubs()) {
        if (!syncStub->FindView(*this)) continue;
        syncStub->PrintID();
        debug_out << ',';
    }
}
