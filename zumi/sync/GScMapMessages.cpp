#include "zumi/sync/GScMapMessages.h"

#include "zumi/Utility/GUtLog.h"
#include "zumi/distributed/GDsStub.h"
#include "zumi/sync/GScConnectedSyncMap.h"
#include "zumi/sync/GScStreamTools.h"
#include "zumi/sync/GScSyncSystem.h"

bool GScMapMsgT::Serialize(GDsStub& stub, GScConnectedSyncMap& view) {
    const GScSyncMap* map = view.GetSyncMap();
    if (!map) return false;
    std::set<int32_t>& pending = _PendingSet(view);
    GUtMemoryStream& stream = *GetWriteStream();
    view.WriteSyncTypeID(stream);
    const GScFieldPatch countField(stream, kCountBits);

    int count = 0;
    auto next = pending.begin();
    for (; next != pending.end() && count < kMaxEntries && stream.GetPos() < kFillLimitBits; ++next) {
        const int start = stream.GetPos();
        const Entry entry = _SerializeEntry(stream, *next, *map);
        const bool overflowed = stream.TakeError() == GUtStream::ERROR_OVERFLOW;
        if (!overflowed && entry == Entry::Failed) return false;
        if (!overflowed && entry == Entry::Written) {
            ++count;
            continue;
        }
        stream.SetWritePos(start, true);
        if (!overflowed) continue;
        if (count > 0) break;
        // Were it to stay, it would hold up all the others for ever.
        debug_out.Warning("GScMapMsgT::Serialize",
                          "Container %d of SyncMap %x is too large for any message, passed over", *next,
                          view.SyncTypeID());
    }

    if (count > 0 && !(countField.Fill(count) && GScSend(stub, *this))) return false;
    pending.erase(pending.begin(), next);
    return count > 0;
}

void GScMapMsgT::UnSerialize(GDsStub& stub, GScSyncSystem& system) {
    GUtMemoryStream body = GScReaderOf(*GetReadStream());
    const GUtIntTypeIntID sender = GScIdentityOf(stub);
    // Weak, and checked for every entry, as a hook may disconnect or delete the map.
    const GUtWeak<GScSyncMap> map = system.FindSyncMap(GScConnectedSyncBase::ReadSyncTypeID(body));
    int count = 0;
    if (!map || !body.ReadInt(count, kCountBits)) return;
    for (; count > 0 && map && map->IsProxyOf(sender); --count) {
        if (_SerializeFrom(body, *map)) continue;
        return debug_out.Warning("GScMapMsgT::UnSerialize", "Can't read an entry of %s, the rest is dropped",
                                 GetName());
    }
}

std::set<int32_t>& GScMapMsgInsertContainers::_PendingSet(GScConnectedSyncMap& view) const {
    return view.GetPendingInserts();
}

GScMapMsgT::Entry GScMapMsgInsertContainers::_SerializeEntry(GUtMemoryStream& stream, int32_t id,
                                                             const GScSyncMap& map) const {
    const GScContainer* container = map.FindContainer(id);
    if (!container) return Entry::Skipped;
    return stream.WriteInt(id, kContainerIDBits) && container->SerializeTo(stream) ? Entry::Written : Entry::Failed;
}

bool GScMapMsgInsertContainers::_SerializeFrom(GUtMemoryStream& stream, GScSyncMap& map) const {
    int32_t id = 0;
    return stream.ReadInt(id, kContainerIDBits) && map._ReceiveInsert(id, stream);
}

std::set<int32_t>& GScMapMsgEraseContainers::_PendingSet(GScConnectedSyncMap& view) const {
    return view.GetPendingErases();
}

GScMapMsgT::Entry GScMapMsgEraseContainers::_SerializeEntry(GUtMemoryStream& stream, int32_t id,
                                                            const GScSyncMap&) const {
    return stream.WriteInt(id, kContainerIDBits) ? Entry::Written : Entry::Failed;
}

bool GScMapMsgEraseContainers::_SerializeFrom(GUtMemoryStream& stream, GScSyncMap& map) const {
    int32_t id = 0;
    if (!stream.ReadInt(id, kContainerIDBits)) return false;
    map._ReceiveErase(id);
    return true;
}
