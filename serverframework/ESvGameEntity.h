// A region's entities. The map entity lists them, a container each; the object entities carry their state. On the
// client they report to the entity system that made them; on a server they have none.
#pragma once

#include "serverframework/ESvEnEntity.h"
#include "zumi/sync/GScNumber.h"

class ESvCtEntitySystem;

class ESvGameObjEntity : public ESvEnObjEntity {
public:
    static constexpr int kDefaultEntityType = 249;
    // The element IDs of the three elements that every game entity starts with.
    enum BaseElement { kTypeElement = 1, kAccountElement = 2, kStateElement = 3 };

    ESvGameObjEntity();

    int GetEntityType() const override { return m_entityType.GetValue(); }
    void SetEntityType(int type) { m_entityType = type; }
    int32_t GetAccountID() const { return m_accountID.GetValue(); }
    void SetAccountID(int32_t id) { m_accountID = id; }
    int32_t GetEntityState() const { return m_entityState.GetValue(); }
    void SetEntityState(int32_t state) { m_entityState = state; }

    // It takes the system's sync system too.
    void SetEntitySystem(ESvCtEntitySystem* system);
    // Tells the entity system that a group of elements has changed.
    void NotifyOwner(uint16_t group);

    void OnConnected() override;
    void OnDisconnected(int reason) override;
    void OnGroupChanged(uint16_t group) override { NotifyOwner(group); }
    void OnSyncRoleSwitched() override;

private:
    GScInteger m_entityType{kDefaultEntityType};
    GScInteger m_entityState{1};
    GScInteger m_accountID;
    GUtWeak<ESvCtEntitySystem> m_pEntitySystem;
};

// Names one entity: its key is the container's ID.
class ESvGameMeContainer : public GScContainer {
public:
    explicit ESvGameMeContainer(int32_t entityType = 0) : m_iEntityType(entityType) {}

    int32_t GetEntityType() const { return m_iEntityType; }

    bool SerializeTo(GUtMemoryStream& stream) const override;
    bool SerializeFrom(GUtMemoryStream& stream) override;

private:
    int32_t m_iEntityType;
};

class ESvGameMapEntity : public ESvEnMapEntity {
public:
    static constexpr int kDefaultEntityType = 250;

    explicit ESvGameMapEntity(ESvCtEntitySystem* system = nullptr);

    int GetEntityType() const override { return m_iEntityType; }
    void SetEntityType(int type) { m_iEntityType = type; }

    std::unique_ptr<GScContainer> CreateContainer() override;
    void OnConnected() override;
    void OnContainerInserted(GScContainer& container) override;
    void OnContainerErasing(GScContainer& container) override;

private:
    bool IsReporting() const;

    GUtWeak<ESvCtEntitySystem> m_pEntitySystem;
    int m_iEntityType = kDefaultEntityType;
};
