#include "serverframework/ESvGameEntity.h"

#include "serverframework/ESvCtEntitySystem.h"
#include "zumi/Utility/GUtLog.h"
#include "zumi/Utility/GUtMemoryStream.h"
#include "zumi/distributed/GDsArchive.h"

namespace {

constexpr int kBaseSyncLevel = 10;

bool ContainerFields(GDsArchive a, int32_t& key, int32_t& entityType) {
    const GUtTypeInfoScope raw(a.GetStream(), false);
    return a.Int(key, 32) && a.Int(entityType, 32);
}

}  // namespace

ESvGameObjEntity::ESvGameObjEntity() {
    // The order of insertion is the order on the wire.
    const std::pair<GScInteger*, BaseElement> elements[] = {
        {&m_entityType, kTypeElement}, {&m_entityState, kStateElement}, {&m_accountID, kAccountElement}};
    for (const auto& [element, id] : elements) {
        element->SetElementID(id);
        InsertSyncElement(*element);
        element->SetSyncLevel(kBaseSyncLevel);
    }
}

void ESvGameObjEntity::SetEntitySystem(ESvCtEntitySystem* system) {
    if (!system) return;
    m_pEntitySystem = system;
    SetSyncSystem(system->GetSyncSystem());
}

void ESvGameObjEntity::NotifyOwner(uint16_t group) {
    if (m_pEntitySystem) m_pEntitySystem->OnObjEntityGroupChanged(*this, group);
}

void ESvGameObjEntity::OnConnected() {
    if (m_pEntitySystem) m_pEntitySystem->OnObjEntityConnected(*this);
}

void ESvGameObjEntity::OnDisconnected(int) {
    debug_out << "Game Object Disconnected..";
    if (!m_pEntitySystem) return;
    int stubCount = 0;
    StubCursor cursor;
    for (GDsStub* stub = GetFirstConnectedStub(cursor); stub; stub = GetNextConnectedStub(cursor)) ++stubCount;
    debug_out << stubCount << '\n';
    m_pEntitySystem->OnObjEntityDisconnected(*this);
}

void ESvGameObjEntity::OnSyncRoleSwitched() {
    if (m_pEntitySystem) m_pEntitySystem->OnObjEntityRoleSwitched(*this);
}

bool ESvGameMeContainer::SerializeTo(GUtMemoryStream& stream) const {
    int32_t key = GetID(), entityType = m_iEntityType;
    return ContainerFields(GDsArchive::Writer(stream), key, entityType);
}

bool ESvGameMeContainer::SerializeFrom(GUtMemoryStream& stream) {
    // The key travels a second time here. The map's own copy holds, or the container could pose as another.
    int32_t key = 0;
    return ContainerFields(GDsArchive::Reader(stream), key, m_iEntityType);
}

ESvGameMapEntity::ESvGameMapEntity(ESvCtEntitySystem* system) : m_pEntitySystem(system) {}

std::unique_ptr<GScContainer> ESvGameMapEntity::CreateContainer() {
    return std::make_unique<ESvGameMeContainer>();
}

void ESvGameMapEntity::OnConnected() {
    if (m_pEntitySystem) m_pEntitySystem->OnMapEntityConnected(*this);
}

void ESvGameMapEntity::OnContainerInserted(GScContainer& container) {
    if (IsReporting()) m_pEntitySystem->OnMapEntityInserted(static_cast<ESvGameMeContainer&>(container));
}

void ESvGameMapEntity::OnContainerErasing(GScContainer& container) {
    if (IsReporting()) m_pEntitySystem->OnContainerErasing(static_cast<ESvGameMeContainer&>(container));
}

bool ESvGameMapEntity::IsReporting() const {
    return m_pEntitySystem && ConnectionState() == CON_STATE_CONNECTED;
}
