#include "zumi/sync/GScSyncMap.h"

#include <utility>

#include "zumi/Utility/GUtLog.h"
#include "zumi/distributed/GDsStub.h"
#include "zumi/sync/GScConnectedSyncMap.h"
#include "zumi/sync/GScMessages.h"
#include "zumi/sync/GScSyncStub.h"
#include "zumi/sync/GScSyncSystem.h"

namespace {

void Announce(GScSyncMap& map, void (GScConnectedSyncMap::*add)(int32_t), int32_t id) {
    if (const GScSyncSystem* system = map.GetSyncSystem()) {
        for (GScSyncStub* syncStub : system->GetSyncStubs()) {
            if (GScConnectedSyncMap* view = syncStub->FindView(map)) (view->*add)(id);
        }
    }
    map.IncVersion();
}

}  // namespace

GScSyncMap::GScSyncMap(bool deleteOnErase, GScSyncSystem* system)
    : GScSyncBase(system),
      m_pOwnedContainers(std::make_unique<GScContainerMap>(deleteOnErase)),
      m_pContainers(m_pOwnedContainers.get()) {}

GScSyncMap::~GScSyncMap() {
    ClearSyncTypeID();
    // The containers must not come back into a map that is going.
    ExpireHandles();
}

bool GScSyncMap::SendConnectMsg(GDsStub& stub) {
    if (!GScSend(stub, GScMapMsgConnect(SyncTypeID(), GetVersion()))) return false;
    m_pContainers->SetOwnsElements(true);
    m_staleIDs.clear();
    for (const auto& entry : m_pContainers->Entries()) m_staleIDs.insert(entry.first);
    return true;
}

bool GScSyncMap::SendDisconnectMsg(GDsStub& stub) {
    return GetSyncSystem() && GScSend(stub, GScMapMsgDisconnect(SyncTypeID(), GetVersion()));
}

bool GScSyncMap::InsertContainer(int32_t id, GScContainer* container) {
    const bool hasContainer = GUtCheck(container, "pContainer");
    if (!GUtCheck(id, "iContainerID") || !hasContainer || !IsOwner()) return false;
    _Insert(id, *container, /*announce=*/true);
    return true;
}

bool GScSyncMap::InsertContainer(int32_t id, std::unique_ptr<GScContainer> container) {
    if (!GUtCheck(m_pContainers->OwnsElements(), "OwnsElements()") || !InsertContainer(id, container.get()))
        return false;
    static_cast<void>(container.release());
    return true;
}

void GScSyncMap::EraseContainer(int32_t id) {
    if (IsOwner()) _Erase(id, /*announce=*/true);
}

void GScSyncMap::EraseContainer(GScContainer* container) {
    if (!GUtCheck(container, "pContainer") || FindContainer(container->GetID()) != container) return;
    container->SetMap(nullptr);
    EraseContainer(container->GetID());
}

void GScSyncMap::EraseAllContainers() {
    for (GScContainer* container : *m_pContainers) EraseContainer(container->GetID());
}

void GScSyncMap::RemoveContainer(int32_t id) {
    if (IsOwner()) _Remove(id);
}

void GScSyncMap::RemoveContainer(GScContainer* container) {
    if (GUtCheck(container, "pContainer") && IsOwner()) _Release(*container);
}

void GScSyncMap::NotifyChanged(GScContainer& container) {
    if (IsOwner()) _NotifyInserted(container.GetID());
    OnContainerChanged(container);
}

GScContainerMap* GScSyncMap::SetContainerMap(GScContainerMap* containers, bool owns) {
    if (!containers || containers == m_pContainers) return nullptr;
    for (GScContainer* container : *m_pContainers) container->SetMap(nullptr);
    for (const auto& [id, container] : containers->Entries()) {
        container->SetID(id);
        container->SetMap(this);
    }
    containers->SetOwnsElements(m_pContainers->OwnsElements());
    GScContainerMap* const returned = m_pOwnedContainers ? nullptr : m_pContainers;
    m_pContainers = containers;
    m_pOwnedContainers.reset(owns ? containers : nullptr);
    return returned;
}

void GScSyncMap::_Insert(int32_t id, GScContainer& container, bool announce) {
    if (GScContainer* old = FindContainer(id); old != &container) {
        if (GScSyncMap* formerMap = container.GetMap()) formerMap->_Release(container);
        if (old) old->SetMap(nullptr);
    }
    m_pContainers->Insert(id, &container);
    container.SetID(id);
    container.SetMap(this);
    if (announce) _NotifyInserted(id);
}

void GScSyncMap::_Erase(int32_t id, bool announce) {
    GScContainer* container = FindContainer(id);
    if (!container) return;
    container->SetMap(nullptr);
    m_pContainers->Remove(id);
    if (announce) _NotifyErased(id);
}

void GScSyncMap::_Remove(int32_t id) {
    GScContainer* container = m_pContainers->Take(id);
    if (!container) return;
    container->SetMap(nullptr);
    if (IsOwner()) _NotifyErased(id);
}

void GScSyncMap::_Release(GScContainer& container) {
    if (FindContainer(container.GetID()) == &container) _Remove(container.GetID());
}

void GScSyncMap::_NotifyInserted(int32_t id) {
    Announce(*this, &GScConnectedSyncMap::AddInsert, id);
}

void GScSyncMap::_NotifyErased(int32_t id) {
    Announce(*this, &GScConnectedSyncMap::AddErase, id);
}

bool GScSyncMap::_ReceiveInsert(int32_t id, GUtMemoryStream& content) {
    const bool connected = ConnectionState() == CON_STATE_CONNECTED;
    m_staleIDs.erase(id);
    if (GScContainer* held = FindContainer(id)) {
        const bool read = held->SerializeFrom(content);
        // The content may repeat the ID; the entry's own holds.
        held->SetID(id);
        if (read && connected) OnContainerUpdated(*held);
        return read;
    }

    std::unique_ptr<GScContainer> created = CreateContainer();
    if (!created || !created->SerializeFrom(content)) return false;
    if (!GUtCheck(id, "iContainerID")) return true;
    m_pContainers->SetOwnsElements(true);
    GScContainer& container = *created.release();
    _Insert(id, container, /*announce=*/false);
    if (connected) OnContainerInserted(container);
    return true;
}

void GScSyncMap::_ReceiveErase(int32_t id) {
    GScContainer* container = FindContainer(id);
    if (!container) return;
    const GUtWeak<GScSyncMap> self = this;
    OnContainerErasing(*container);
    if (!self) return;
    _Erase(id, /*announce=*/false);
    OnContainerErased(id);
}

void GScSyncMap::_ReceiveConnected() {
    // The owner has sent all that it holds, so the rest was erased while this side was away.
    const GUtWeak<GScSyncMap> self = this;
    for (const int32_t id : std::exchange(m_staleIDs, {})) {
        _ReceiveErase(id);
        if (!self || ConnectionState() != CON_STATE_CONNECTING) return;
    }
    SetConnectionState(CON_STATE_CONNECTED);
    OnConnected();
}
