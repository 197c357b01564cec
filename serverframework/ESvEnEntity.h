// Entities: replicated objects and maps that their sync system can list by entity type.
#pragma once

#include <map>

#include "serverframework/ESvTypes.h"
#include "zumi/Utility/GUtSafePtrMap.h"
#include "zumi/sync/GScSyncMap.h"
#include "zumi/sync/GScSyncObj.h"
#include "zumi/sync/GScSyncSystem.h"

class ESvEnMapEntity;
class ESvEnObjEntity;

// The entities of one type, by ID.
template <class Entity>
struct ESvEnRegistry : GUtSafePtrMap<int, Entity> {
    ESvEnRegistry() : GUtSafePtrMap<int, Entity>(kBorrowsElements) {}
};

class ESvEnSyncSystem : public GScSyncSystem {
public:
    using GScSyncSystem::GScSyncSystem;

    template <class Entity>
    ESvEnRegistry<Entity>& GetRegistry(int entityType) {
        GUtCheck(entityType >= 0 && entityType <= ESV_MAX_ENTITY_TYPE,
                 "iEntityType >= 0 && iEntityType <= ESV_MAX_ENTITY_TYPE");
        return std::get<Registries<Entity>>(m_registries)[entityType];
    }

private:
    template <class Entity>
    using Registries = std::map<int, ESvEnRegistry<Entity>>;

    std::tuple<Registries<ESvEnObjEntity>, Registries<ESvEnMapEntity>> m_registries;
};

// What the two kinds share; `Entity` is the derived class.
template <class Entity, class SyncBase>
class ESvEnEntityT : public SyncBase {
public:
    using SyncBase::SyncBase;
    ~ESvEnEntityT() override { Unregister(); }

    virtual int GetEntityType() const = 0;

    void SetSyncSystem(ESvEnSyncSystem* system);
    ESvEnSyncSystem* GetEntitySyncSystem() const { return m_pEntitySyncSystem; }

    // Its sync identity becomes its entity type and this ID. It needs a sync system, and a type from 1 to 255.
    bool Register(int32_t id);
    void Unregister();
    int32_t GetEntityID() const { return m_iRegisteredID; }

private:
    GUtWeak<ESvEnSyncSystem> m_pEntitySyncSystem;
    int32_t m_iRegisteredID = 0;
    int m_iRegisteredEntityType = 0;
};

class ESvEnObjEntity : public ESvEnEntityT<ESvEnObjEntity, GScSyncObj> {};

// It owns its containers.
class ESvEnMapEntity : public ESvEnEntityT<ESvEnMapEntity, GScSyncMap> {
public:
    ESvEnMapEntity() : ESvEnEntityT(true) {}
};
