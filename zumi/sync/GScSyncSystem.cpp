#include "zumi/sync/GScSyncSystem.h"

#include "zumi/Utility/GUtLog.h"
#include "zumi/distributed/GDsApp.h"
#include "zumi/distributed/GDsStdStub.h"
#include "zumi/distributed/GDsVirStub.h"
#include "zumi/sync/GScMessages.h"
#include "zumi/sync/GScSyncStub.h"

namespace {

bool HasIdentity(const GScSyncBase& base) {
    return GUtCheck(base.SyncTypeID(), "pSyncBase->SyncTypeID()");
}

}  // namespace

GUtIntTypeIntID GScIdentityOf(const GDsStub& stub) {
    return {stub.StubType(), stub.StubID()};
}

bool GScSend(GDsStub& stub, GDsMsg& msg) {
    // A carrier that disconnects takes its virtual stubs with it.
    const auto* virtualStub = dynamic_cast<const GDsVirStub*>(&stub);
    const GDsStub* carrier = virtualStub ? virtualStub->GetCarrier() : &stub;
    return carrier && carrier->IsLinkConnected() && stub.Send(msg);
}

GScSyncSystem::GScSyncSystem(float stubUpdateInterval)
    : m_registry(kBorrowsElements),
      m_connecting(kBorrowsElements),
      m_switching(kBorrowsElements),
      m_syncStubs(kOwnsElements),
      m_fStubUpdateInterval(stubUpdateInterval) {}

GScSyncSystem::~GScSyncSystem() = default;

void GScSyncSystem::Update(int timerIndex, float elapsed) {
    for (GScSyncBase* base : m_connecting) base->_ConnectProcess(timerIndex, elapsed);
    for (GScSyncStub* syncStub : m_syncStubs) {
        if (!syncStub->AdvanceTimer(elapsed)) continue;
        syncStub->ResetTimer();
        if (syncStub->GetViewCount() > 0)
            syncStub->SendUpdates();
        else
            DeleteConnectedSyncStub(GUtIntTypeIntID(syncStub->GetStubIdentity()));
    }
    for (GScSyncObj* object : m_switching) object->_SwitchSyncRoleProcess(timerIndex, elapsed);
}

void GScSyncSystem::OnStubDisconnected(GDsMsgStubDisconnected&, GDsStub* stub) {
    if (!stub) return;
    const GUtIntTypeIntID identity = GScIdentityOf(*stub);
    DeleteConnectedSyncStub(identity);
    for (GScSyncBase* base : m_registry) {
        if (base->IsProxyOf(identity))
            base->Disconnect(GScBase::DISCONNECT_STUB_LOST, {.callHook = true, .stub = stub});
    }
}

GScSyncBase* GScSyncSystem::FindSyncBase(int32_t syncTypeID, GScSyncKind kind) const {
    GScSyncBase* base = m_registry.Find(syncTypeID);
    return base && base->GetSyncKind() == kind ? base : nullptr;
}

GScSyncObj* GScSyncSystem::FindSyncObj(int32_t syncTypeID) const {
    return static_cast<GScSyncObj*>(FindSyncBase(syncTypeID, GScSyncKind::Object));
}

GScSyncMap* GScSyncSystem::FindSyncMap(int32_t syncTypeID) const {
    return static_cast<GScSyncMap*>(FindSyncBase(syncTypeID, GScSyncKind::Map));
}

GDsStub* GScSyncSystem::FindStub(const GUtIntTypeIntID& identity) const {
    const GDsApp* app = GetParentApp();
    return app ? app->FindStub(identity.m_iType, identity.m_iID) : nullptr;
}

const GScConnectedSyncBase* GScSyncSystem::GetConnectedView(const GUtIntTypeIntID& identity,
                                                            const GScSyncBase& base) const {
    const GScSyncStub* syncStub = FindSyncStub(identity);
    return syncStub ? syncStub->FindView(base) : nullptr;
}

GScConnectedSyncObj* GScSyncSystem::GetConnectedView(const GUtIntTypeIntID& identity, const GScSyncObj& object) const {
    GScSyncStub* syncStub = FindSyncStub(identity);
    return syncStub ? syncStub->FindView(object) : nullptr;
}

bool GScSyncSystem::IsConnected(const GScSyncBase& base, const GUtIntTypeIntID& identity) const {
    return GetConnectedView(identity, base) != nullptr;
}

int GScSyncSystem::CountConnectedStubs(const GScSyncBase& base) const {
    int count = 0;
    for (const GScSyncStub* syncStub : m_syncStubs) {
        if (syncStub->FindView(base)) ++count;
    }
    return count;
}

bool GScSyncSystem::DeleteConnectedSyncStub(const GUtIntTypeIntID& identity) {
    debug_out.DisplayMsg(kNoBox,
                         "GScSyncSystem::DeleteConnectedSyncStub():", "delete connected SyncStub(type:%d,id:%d)",
                         identity.m_iType, identity.m_iID);
    return m_syncStubs.Remove(identity);
}

bool GScSyncSystem::RegisterSyncBase(GScSyncBase& base) {
    if (!HasIdentity(base)) return false;
    GScSyncBase* replaced = m_registry.Find(base.SyncTypeID());
    m_registry.Insert(base.SyncTypeID(), &base);
    if (replaced && replaced != &base) UnregisterSyncBase(*replaced);
    return true;
}

bool GScSyncSystem::UnregisterSyncBase(GScSyncBase& base) {
    if (!HasIdentity(base)) return false;
    RemoveConnectedViews(base, nullptr, /*all=*/true);
    RemoveConnecting(base);
    RemoveSwitching(base);
    return m_registry.Find(base.SyncTypeID()) == &base && m_registry.Remove(base.SyncTypeID());
}

void GScSyncSystem::AddConnecting(GScSyncBase& base) {
    if (HasIdentity(base)) m_connecting.Insert(base.SyncTypeID(), &base);
}

void GScSyncSystem::RemoveConnecting(const GScSyncBase& base) {
    if (HasIdentity(base) && m_connecting.Find(base.SyncTypeID()) == &base) m_connecting.Remove(base.SyncTypeID());
}

void GScSyncSystem::AddSwitching(GScSyncObj& object) {
    if (HasIdentity(object)) m_switching.Insert(object.SyncTypeID(), &object);
}

void GScSyncSystem::RemoveSwitching(const GScSyncBase& base) {
    if (HasIdentity(base) && m_switching.Find(base.SyncTypeID()) == &base) RemoveSwitching(base.SyncTypeID());
}

void GScSyncSystem::RemoveSwitching(int32_t syncTypeID) {
    GUtCheck(syncTypeID, "iSyncTypeID");
    if (GScSyncObj* object = m_switching.Take(syncTypeID)) object->_ResetSwitch();
}

GScConnectedSyncBase* GScSyncSystem::GetOrCreateConnectedView(GScSyncBase& base, const GUtIntTypeIntID& identity) {
    if (!FindSyncStub(identity)) {
        auto syncStub = std::make_unique<GScSyncStub>(identity, *this, m_fStubUpdateInterval);
        syncStub->SetStub(FindStub(identity));
        m_syncStubs.Insert(identity, std::move(syncStub));
    }
    return FindSyncStub(identity)->GetOrCreateView(base);
}

void GScSyncSystem::RemoveConnectedViews(const GScSyncBase& base, const GDsStub* stub, bool all) {
    if (all || (base.IsOwner() && !stub)) {
        for (GScSyncStub* syncStub : m_syncStubs) syncStub->RemoveView(base);
    } else if (GScSyncStub* syncStub = FindSyncStub(stub ? GScIdentityOf(*stub) : base.ConnectSyncStubID())) {
        syncStub->RemoveView(base);
    }
}

void GScSyncSystem::SyncLevelChanged(const GScSyncObj& object) {
    const int downloadLevel = object.GetDownloadLevel();
    const int uploadLevel = object.GetUploadLevel();
    if (object.ConnectionState() == GScSyncBase::CON_STATE_CONNECTED) {
        if (GDsStub* owner = FindStub(object.ConnectSyncStubID())) {
            GScSend(*owner, GScMsgSyncLevelChanged(object.SyncTypeID(), downloadLevel, uploadLevel));
        }
    }
    for (GScSyncStub* syncStub : m_syncStubs) {
        if (GScConnectedSyncObj* view = syncStub->FindView(object)) view->SetSyncLevels(downloadLevel, uploadLevel);
    }
}

void GScSyncSystem::AppendStubCount(GUtString& text) const {
    text.AppendFormat("# of Connected SyncStub: %d\n", m_syncStubs.GetCount());
}

void GScSyncSystem::DumpSyncStubs() const {
    for (const GScSyncStub* syncStub : m_syncStubs) syncStub->Dump();
}

void GScSyncSystem::DumpSubscribers() const {
    for (const GScSyncBase* base : m_registry) {
        base->PrintID();
        debug_out << " Subscriber ";
        base->PrintConnectedStubs();
        debug_out << '\n';
    }
}

int GScSyncSystem::GetSyncBaseCount() {
    return GScSyncBase::GetLiveCount();
}
