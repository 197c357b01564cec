#include "serverframework/ESvCtEntitySystem.h"

#include <set>

#include "serverframework/ESvApp.h"
#include "zumi/Utility/GUtLog.h"
#include "zumi/distributed/GDsStub.h"

namespace {

constexpr const char* kCreateMapTitle = "ESvCtEntitySystem::OnCreateMap";
constexpr const char* kMapConnectedTitle = "ESvCtEntitySystem::OnMapEntityConnected";

}  // namespace

ESvEnSyncSystem* ESvCtEntitySystem::GetSyncSystem() const {
    const auto* app = dynamic_cast<ESvApp*>(GetParentApp());
    return app ? app->GetSyncSystem() : nullptr;
}

void ESvCtEntitySystem::RegisterMsgFunctions() {
    GDS_MSG_FUN(ESvScMsgCreateMap, OnRecvCreateMap);
    GDS_MSG_FUN(ESvScMsgCreateResult, OnRecvCreateEntityResult);
}

void ESvCtEntitySystem::OnRecvCreateMap(const ESvScMsgCreateMap& msg, GDsStub* stub) {
    debug_out.DisplayMsg(kNoBox, kCreateMapTitle, "Connect to Type %d ID %d", stub->StubType(), stub->StubID());
    GUtWeak<ESvGameMapEntity> map = m_mapEntities.Find(msg.m_entity.m_iType);
    // A map from an earlier stage has lost its sync system, and with it its use.
    if (map && map->GetEntityID() == msg.m_entity.m_iID && map->GetEntitySyncSystem() == GetSyncSystem()) {
        ResetMap(*map);
    } else {
        map = CreateMap(msg.m_entity);
    }
    if (map) map->Connect(GScIdentityOf(*stub));
}

ESvGameMapEntity* ESvCtEntitySystem::CreateMap(ESvEntityKey key) {
    auto map = std::make_unique<ESvGameMapEntity>(this);
    map->SetSyncSystem(GetSyncSystem());
    map->SetEntityType(key.m_iType);
    if (!map->Register(key.m_iID)) return nullptr;
    m_mapEntities.Insert(key.m_iType, std::move(map));
    if (!m_pCurrentMap) m_delayList.clear();
    return m_mapEntities.Find(key.m_iType);
}

void ESvCtEntitySystem::ResetMap(ESvGameMapEntity& map) {
    debug_out.Warning(kCreateMapTitle, " Map Type %d id %d already exist, clear all", map.GetEntityType(),
                      map.GetEntityID());
    if (m_pCurrentMap == &map) m_delayList.clear();
    map.DisconnectAll();
    map.EraseAllContainers();
    map.SetVersion(GScBase::NEVER_CHANGED);
}

void ESvCtEntitySystem::OnRecvCreateEntityResult(const ESvScMsgCreateResult& msg) {
    if (msg.m_iFailure == 0) return;
    debug_out.Warning("ESvCtEntitySystem::ESvScMsgCreateResult Fail", "Create Type %d, Create ID %d",
                      msg.m_entity.m_iType, msg.m_entity.m_iID);
}

void ESvCtEntitySystem::OnMapEntityConnected(ESvGameMapEntity& map) {
    if (!GUtCheck(GetParentApp(), "GetParentApp()")) return;
    debug_out.DisplayMsg(kNoBox, kMapConnectedTitle, "");
    m_pCurrentMap = &map;
    if (m_pSink) m_pSink->OnMapConnected(map);
    if (!m_pCurrentMap) return;
    if (map.GetContainerCount() == 0)
        debug_out.Warning(kMapConnectedTitle, "MapEntity Empty MapID(%d)", map.GetSyncID());

    m_delayList.clear();
    debug_out.DisplayMsg(kNoBox, "             ESvCtEntitySystem::OnMapEntityConnected", "Clear delay load list");
    std::set<int32_t> gone;
    for (const auto& [key, entity] : m_objEntities.Entries()) gone.insert(key);
    for (GScContainer* container : map.GetContainers()) {
        gone.erase(container->GetID());
        const int entityType = static_cast<ESvGameMeContainer*>(container)->GetEntityType();
        if (ESvGameObjEntity* entity = _CreateObjEntity(entityType, container->GetID())) m_delayList.push_back(entity);
    }
    for (int32_t key : gone) RemoveEntity(key);
}

void ESvCtEntitySystem::OnMapEntityInserted(ESvGameMeContainer& container) {
    if (!GUtCheck(GetParentApp(), "GetParentApp()")) return;
    debug_out.DisplayMsg(kNoBox, "  ESvCtEntitySystem::OnMapEntityInserted", "");
    const GUtWeak<ESvGameMeContainer> inserted = &container;
    const GUtIntTypeIntID owner = container.GetMap() ? container.GetMap()->ConnectSyncStubID() : GUtIntTypeIntID();
    ESvGameObjEntity* entity = _CreateObjEntity(container.GetEntityType(), container.GetID());
    if (!entity) return;
    ConnectEntity(*entity, owner);
    if (m_pSink && inserted) m_pSink->OnContainerInserted(*inserted);
}

void ESvCtEntitySystem::OnContainerErasing(ESvGameMeContainer& container) {
    if (container.GetMap()) RemoveEntity(container.GetID());
}

void ESvCtEntitySystem::OnObjEntityConnected(ESvGameObjEntity& entity) {
    debug_out.DisplayMsg(kNoBox, "  ESvCtEntitySystem::OnObjEntityConnected", "");
    if (m_pSink) m_pSink->OnEntityConnected(entity);
}

bool ESvCtEntitySystem::ConnectEntity(ESvGameObjEntity& entity, GUtIntTypeIntID stubKey) {
    const GUtWeak<ESvGameObjEntity> connecting = &entity;
    if (m_pSink) m_pSink->OnEntityConnecting(entity);
    return connecting && connecting->Connect(stubKey);
}

void ESvCtEntitySystem::LoadDelayedEntities(int count) {
    while (count > 0 && m_pCurrentMap && !m_delayList.empty()) {
        ESvGameObjEntity* entity = m_delayList.front();
        m_delayList.pop_front();
        if (!entity) continue;
        ConnectEntity(*entity, m_pCurrentMap->ConnectSyncStubID());
        --count;
    }
}

ESvGameObjEntity* ESvCtEntitySystem::_CreateObjEntity(int entityType, int32_t key) {
    if (ESvGameObjEntity* existing = FindEntity(key)) return existing;
    std::unique_ptr<ESvGameObjEntity> entity = _NewGameEntity(entityType, key);
    if (!entity) return nullptr;
    entity->SetEntitySystem(this);
    if (!entity->Register(GScBase::IDOf(key))) return nullptr;
    m_objEntities.Insert(key, std::move(entity));
    debug_out.DisplayMsg(kNoBox, "ESvCtEntitySystem::_CreateObjEntity", "CreateObjEntity %d %d", entityType, key);
    return FindEntity(key);
}

std::unique_ptr<ESvGameObjEntity> ESvCtEntitySystem::_NewGameEntity(int entityType, int32_t key) {
    const bool validType = entityType >= ESV_MIN_ENTITY_TYPE && entityType <= ESV_MAX_ENTITY_TYPE;
    std::unique_ptr<ESvGameObjEntity> entity = m_pSink && validType ? m_pSink->CreateEntity(entityType, key) : nullptr;
    if (!entity) debug_out.Error("_NewGameEntity", "GameEntity not Crated type %d", entityType);
    return entity;
}

void ESvCtEntitySystem::RemoveEntity(int32_t key) {
    if (ESvGameObjEntity* entity = FindEntity(key); entity && m_pSink) m_pSink->OnEntityRemoved(*entity);
    m_objEntities.Remove(key);
}

void ESvCtEntitySystem::Clear() {
    m_delayList.clear();
    m_mapEntities.Clear();
    m_objEntities.Clear();
}
