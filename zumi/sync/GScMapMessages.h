// The messages that tell a proxy map of inserts and erases: the map's SyncTypeID, a count, and that many entries.
#pragma once

#include <set>

#include "zumi/distributed/GDsStreamMsg.h"
#include "zumi/sync/GScBase.h"

class GDsStub;
class GScConnectedSyncMap;
class GScSyncMap;
class GScSyncSystem;

class GScMapMsgT : public GDsStreamMsgT<4096> {
public:
    static constexpr int kCountBits = 7;
    static constexpr int kContainerIDBits = 32;
    static constexpr int kMaxEntries = 120;
    // No entry starts beyond this; the rest of the buffer is room for the last one.
    static constexpr int kFillLimitBits = 16384;

    // Builds and sends one message of what is pending in the view. True when one went out.
    virtual bool Serialize(GDsStub& stub, GScConnectedSyncMap& view);
    // Applies it to a proxy of the sender; anything else ignores it.
    virtual void UnSerialize(GDsStub& stub, GScSyncSystem& system);

protected:
    enum class Entry { Written, Failed, Skipped };

    virtual std::set<int32_t>& _PendingSet(GScConnectedSyncMap& view) const = 0;
    virtual Entry _SerializeEntry(GUtMemoryStream& stream, int32_t id, const GScSyncMap& map) const = 0;
    // False when the entry is bad; those after it cannot be found then.
    virtual bool _SerializeFrom(GUtMemoryStream& stream, GScSyncMap& map) const = 0;
};

// An entry is a container's ID and its content.
class GScMapMsgInsertContainers final
    : public GDsKeyedMsgT<GScMapMsgInsertContainers, GScBase::SYSTEM_ID, 104, GScMapMsgT> {
    std::set<int32_t>& _PendingSet(GScConnectedSyncMap& view) const override;
    Entry _SerializeEntry(GUtMemoryStream& stream, int32_t id, const GScSyncMap& map) const override;
    bool _SerializeFrom(GUtMemoryStream& stream, GScSyncMap& map) const override;
};

// An entry is an ID alone.
class GScMapMsgEraseContainers final
    : public GDsKeyedMsgT<GScMapMsgEraseContainers, GScBase::SYSTEM_ID, 105, GScMapMsgT> {
    std::set<int32_t>& _PendingSet(GScConnectedSyncMap& view) const override;
    Entry _SerializeEntry(GUtMemoryStream& stream, int32_t id, const GScSyncMap& map) const override;
    bool _SerializeFrom(GUtMemoryStream& stream, GScSyncMap& map) const override;
};
