#include "serverframework/ESvEnEntity.h"

#include <utility>

template <class Entity, class SyncBase>
void ESvEnEntityT<Entity, SyncBase>::SetSyncSystem(ESvEnSyncSystem* system) {
    if (!GUtCheck(system, "pSyncSystem") || system == m_pEntitySyncSystem) return;
    Unregister();
    m_pEntitySyncSystem = system;
    SyncBase::SetSyncSystem(system);
}

template <class Entity, class SyncBase>
bool ESvEnEntityT<Entity, SyncBase>::Register(int32_t id) {
    const int type = GetEntityType();
    const bool validType = type >= ESV_MIN_ENTITY_TYPE && type <= ESV_MAX_ENTITY_TYPE;
    if (!GUtCheck(validType, "iType >= ESV_MIN_ENTITY_TYPE && iType <= ESV_MAX_ENTITY_TYPE")) return false;
    if (!GUtCheck(m_pEntitySyncSystem, "pSyncSystem")) return false;

    Unregister();
    if (!this->SetSyncTypeID(type, id)) return false;
    m_iRegisteredEntityType = type;
    m_iRegisteredID = id;
    return m_pEntitySyncSystem->template GetRegistry<Entity>(type).Insert(id, static_cast<Entity*>(this));
}

template <class Entity, class SyncBase>
void ESvEnEntityT<Entity, SyncBase>::Unregister() {
    const int type = std::exchange(m_iRegisteredEntityType, 0);
    const int32_t id = std::exchange(m_iRegisteredID, 0);
    if (type == 0) return;
    if (m_pEntitySyncSystem) {
        // Another entity may have taken the ID over.
        auto& registry = m_pEntitySyncSystem->template GetRegistry<Entity>(type);
        if (registry.Find(id) == this) registry.Remove(id);
    }
    this->ClearSyncTypeID();
}

template class ESvEnEntityT<ESvEnObjEntity, GScSyncObj>;
template class ESvEnEntityT<ESvEnMapEntity, GScSyncMap>;
