// The messages that carry the state of sync objects.
#pragma once

#include "zumi/sync/GScMsgT.h"

// The state that a proxy receives once after connecting.
class GScMsgFirstTimeUpdateAll final
    : public GDsKeyedMsgT<GScMsgFirstTimeUpdateAll, GScBase::SYSTEM_ID, 3, GScMsgT<kGScFirstTimeMsgSize>> {
public:
    GScBase::StreamingMsg StreamingMsgIndex() const override { return GScBase::STREAMING_FIRST_TIME; }

private:
    bool _IsPending(const GScConnectedSyncObj& view) const override { return view.IsPending(StreamingMsgIndex()); }
    bool _AnyPending(const GScObjectViews& views) const override { return views.CountPending(StreamingMsgIndex()) > 0; }
    bool _ProcessBeforeSerializeTo(GScConnectedSyncObj& view, const GScSyncStub& syncStub,
                                   const GScSyncObj& object) override;
    bool _SerializeTo(GUtMemoryStream& stream, GScConnectedSyncObj& view, const GScSyncObj& object,
                      const GScSyncStub& syncStub) override;
    bool _SerializeFrom(GUtMemoryStream& stream, GScSyncStub& syncStub, GScSyncSystem& system) override;
    void _UndoSerializeTo(GScConnectedSyncObj& view) override;
};

// The elements that have changed since, in either direction.
class GScMsgUpdateChanged final
    : public GDsKeyedMsgT<GScMsgUpdateChanged, GScBase::SYSTEM_ID, 4, GScMsgT<kGScChangedMsgSize>> {
public:
    GScBase::StreamingMsg StreamingMsgIndex() const override { return GScBase::STREAMING_CHANGED; }

private:
    bool _ProcessBeforeSerializeTo(GScConnectedSyncObj& view, const GScSyncStub& syncStub,
                                   const GScSyncObj& object) override;
    bool _SerializeTo(GUtMemoryStream& stream, GScConnectedSyncObj& view, const GScSyncObj& object,
                      const GScSyncStub& syncStub) override;
    bool _SerializeFrom(GUtMemoryStream& stream, GScSyncStub& syncStub, GScSyncSystem& system) override;
    void _UndoSerializeTo(GScConnectedSyncObj& view) override;
};

// The last changes of an object, with which its owner hands it over.
class GScMsgUpdateOneSyncObj final
    : public GDsKeyedMsgT<GScMsgUpdateOneSyncObj, GScBase::SYSTEM_ID, 10, GDsStreamMsgT<kGScChangedMsgSize>> {
public:
    struct Received {
        int32_t syncTypeID = 0;
        // Both are null when the object is unknown, or the sender has no view of it.
        GScSyncObj* object = nullptr;
        GScConnectedSyncObj* view = nullptr;
        bool applied = false;
    };

    bool Serialize(const GScSyncObj& object, GScConnectedSyncObj& view);
    // Applies the content only to a proxy of the sender.
    Received UnSerialize(GScSyncSystem& system, GDsStub& stub);
};
