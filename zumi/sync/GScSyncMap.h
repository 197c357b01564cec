// The replicated collection: containers by ID. The owner announces each insert, change and erase to its proxies, whose
// containers change in no other way.
#pragma once

#include <memory>
#include <set>

#include "zumi/Utility/GUtSafePtrMap.h"
#include "zumi/sync/GScContainer.h"
#include "zumi/sync/GScSyncBase.h"

using GScContainerMap = GUtSafePtrMap<int, GScContainer>;

class GScSyncMap : public GScSyncBase {
public:
    // With `deleteOnErase` the map owns its containers. A proxy always does, as it creates them.
    explicit GScSyncMap(bool deleteOnErase, GScSyncSystem* system = nullptr);
    ~GScSyncMap() override;

    GScSyncKind GetSyncKind() const final { return GScSyncKind::Map; }
    void OnConnected() override {}
    void OnDisconnected(int /*reason*/) override {}
    bool SendConnectMsg(GDsStub& stub) override;
    bool SendDisconnectMsg(GDsStub& stub) override;

    // An empty container, to be filled from a received entry.
    virtual std::unique_ptr<GScContainer> CreateContainer() = 0;
    // After a local NotifyChanged. A received change is OnContainerUpdated.
    virtual void OnContainerChanged(GScContainer& /*container*/) {}
    // These two run only while connected: OnConnected stands for the first transfer.
    virtual void OnContainerInserted(GScContainer& /*container*/) {}
    virtual void OnContainerUpdated(GScContainer& /*container*/) {}
    // Before and after a received erase.
    virtual void OnContainerErasing(GScContainer& /*container*/) {}
    virtual void OnContainerErased(int32_t /*id*/) {}

    // On a proxy these do nothing. An insert replaces what the ID held, and says whether the map took the container.
    bool InsertContainer(int32_t id, GScContainer* container);
    // For a map that deletes on erase.
    bool InsertContainer(int32_t id, std::unique_ptr<GScContainer> container);
    void EraseContainer(int32_t id);
    // Detaches the container from the map first, on a proxy too.
    void EraseContainer(GScContainer* container);
    void EraseAllContainers();
    // Like an erase, but the container is never deleted: it passes to the caller.
    void RemoveContainer(int32_t id);
    void RemoveContainer(GScContainer* container);
    // Has the container's content sent again.
    void NotifyChanged(GScContainer& container);

    GScContainer* FindContainer(int32_t id) const { return m_pContainers->Find(id); }
    int GetContainerCount() const { return m_pContainers->GetCount(); }
    // For a range-for in ascending ID, during which containers may go.
    const GScContainerMap& GetContainers() const { return *m_pContainers; }
    // The same walk with one of four cursors; this gives the first container.
    GScContainer* BeginIterateContainers(int& cursor) const { return m_pContainers->BeginIterate(cursor); }
    GScContainer* GetNextContainer(int cursor) const { return m_pContainers->GetNext(cursor); }
    void EndIterateContainers(int cursor) const { m_pContainers->EndIteration(cursor); }

    // Announces nothing. Returns the old container map, or null when it was owned and has been deleted.
    GScContainerMap* SetContainerMap(GScContainerMap* containers, bool owns);

    // Whatever the role; for the map messages and the containers.
    void _Insert(int32_t id, GScContainer& container, bool announce);
    void _Erase(int32_t id, bool announce);
    void _Remove(int32_t id);
    void _Release(GScContainer& container);
    // These apply what the owner sent, with the hooks, any of which may delete the map.
    bool _ReceiveInsert(int32_t id, GUtMemoryStream& content);
    void _ReceiveErase(int32_t id);
    void _ReceiveConnected();

private:
    void _NotifyInserted(int32_t id);
    void _NotifyErased(int32_t id);

    std::unique_ptr<GScContainerMap> m_pOwnedContainers;
    GScContainerMap* m_pContainers;
    // While connecting: the containers from before that the owner has not sent again.
    std::set<int32_t> m_staleIDs;
};
