// The client's entity system. It mirrors the map that a server announces, has the stage make an entity for each of
// its containers, and connects those to the server a few at a time.
#pragma once

#include <deque>

#include "serverframework/ESvEsEntitySystem.h"
#include "serverframework/ESvGameEntity.h"

// How the entity system tells the stage.
class ESvCtEntityEvent {
public:
    virtual ~ESvCtEntityEvent() = default;

    // After a container of the connected map has got its entity.
    virtual void OnContainerInserted(ESvGameMeContainer& /*container*/) {}
    virtual void OnMapConnected(ESvGameMapEntity& /*map*/) {}
    // The entity has received its first full update.
    virtual void OnEntityConnected(ESvGameObjEntity& /*entity*/) {}
    // Its container is gone, and it is about to be deleted. Clear() does not call this.
    virtual void OnEntityRemoved(ESvGameObjEntity& /*entity*/) {}
    // The last moment to set its sync levels.
    virtual void OnEntityConnecting(ESvGameObjEntity& /*entity*/) {}
    virtual std::unique_ptr<ESvGameObjEntity> CreateEntity(int /*entityType*/, int32_t /*key*/) { return nullptr; }
};

class ESvCtEntitySystem : public ESvEsEntitySystem {
public:
    ~ESvCtEntitySystem() override { Clear(); }

    // `sink` must outlive its use. A stage change clears it.
    void SetEventSink(ESvCtEntityEvent* sink) { m_pSink = sink; }
    ESvCtEntityEvent* GetEventSink() const { return m_pSink; }
    // That of its application.
    virtual ESvEnSyncSystem* GetSyncSystem() const;

    ESvGameObjEntity* FindEntity(int32_t key) const { return m_objEntities.Find(key); }
    int GetEntityCount() const { return m_objEntities.GetCount(); }

    // Connects at most `count` of the entities that came with the map.
    void LoadDelayedEntities(int count);
    bool ConnectEntity(ESvGameObjEntity& entity, GUtIntTypeIntID stubKey);
    // Deletes every map and entity.
    void Clear();

    void RegisterMsgFunctions() override;

    // From the entities and maps.
    virtual void OnObjEntityConnected(ESvGameObjEntity& entity);
    virtual void OnObjEntityDisconnected(ESvGameObjEntity& /*entity*/) {}
    virtual void OnObjEntityGroupChanged(ESvGameObjEntity& /*entity*/, uint16_t /*group*/) {}
    virtual void OnObjEntityRoleSwitched(ESvGameObjEntity& /*entity*/) {}
    virtual void OnMapEntityInserted(ESvGameMeContainer& container);
    virtual void OnContainerErasing(ESvGameMeContainer& container);
    virtual void OnMapEntityConnected(ESvGameMapEntity& map);

private:
    void OnRecvCreateMap(const ESvScMsgCreateMap& msg, GDsStub* stub);
    void OnRecvCreateEntityResult(const ESvScMsgCreateResult& msg);

    ESvGameMapEntity* CreateMap(ESvEntityKey key);
    void ResetMap(ESvGameMapEntity& map);
    // The entity with the key, made if need be. Null when the stage makes none.
    ESvGameObjEntity* _CreateObjEntity(int entityType, int32_t key);
    std::unique_ptr<ESvGameObjEntity> _NewGameEntity(int entityType, int32_t key);
    void RemoveEntity(int32_t key);

    // By map type.
    GUtSafePtrMap<int, ESvGameMapEntity> m_mapEntities{kOwnsElements};
    GUtSafePtrMap<int32_t, ESvGameObjEntity> m_objEntities{kOwnsElements};
    ESvCtEntityEvent* m_pSink = nullptr;
    // The entities that wait to connect to the owner of the map that connected last.
    std::deque<GUtWeak<ESvGameObjEntity>> m_delayList;
    GUtWeak<ESvGameMapEntity> m_pCurrentMap;
};
