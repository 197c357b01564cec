// The base of the two batched object messages. A batch is a count, then one block per object; each block starts with
// its own length, so that a receiver can pass over one that it cannot apply.
#pragma once

#include <map>
#include <memory>

#include "zumi/distributed/GDsStreamMsg.h"
#include "zumi/sync/GScConnectedSyncObj.h"

class GDsStub;
class GScSyncStub;
class GScSyncSystem;

// By SyncTypeID.
using GScObjectViews = std::map<int32_t, GScConnectedSyncObj>;

template <int iMaxSize>
class GScMsgT : public GDsStreamMsgT<iMaxSize> {
public:
    static constexpr int kCountBits = 6;
    static constexpr int kMaxObjects = 60;
    // Kept free for texts, which the bit budget cannot foresee.
    static constexpr int kReserveBits = 16384;

    static constexpr int MsgBufLen() { return BitsNeeded(8 * iMaxSize); }
    static_assert(BitsNeeded(8 * iMaxSize) < 32);

    // A send loop: SetCursor(), then Serialize() and send until IsSendComplete(), then ReleaseCursor().
    void SetCursor(GScObjectViews& views);
    void ReleaseCursor() { m_pViews = nullptr; }
    bool IsSendComplete() const { return m_bSendComplete; }
    void SetSendComplete(bool complete) { m_bSendComplete = complete; }

    // Fills the outgoing stream with the next batch; false when that is empty.
    virtual bool Serialize(GScSyncStub& syncStub);
    virtual void UnSerialize(GDsStub& stub, GScSyncSystem& system);
    // Rolls back every view that was carried since ClearUndoMarks().
    virtual void UndoSerializeTo(GScSyncStub& syncStub);
    virtual void ClearUndoMarks(GScSyncStub& syncStub);
    virtual GScBase::StreamingMsg StreamingMsgIndex() const = 0;

protected:
    virtual bool _IsPending(const GScConnectedSyncObj& /*view*/) const { return true; }
    // Whether the object has anything to send.
    virtual bool _ProcessBeforeSerializeTo(GScConnectedSyncObj& view, const GScSyncStub& syncStub,
                                           const GScSyncObj& object) = 0;
    // A block after its length.
    virtual bool _SerializeTo(GUtMemoryStream& stream, GScConnectedSyncObj& view, const GScSyncObj& object,
                              const GScSyncStub& syncStub) = 0;
    virtual bool _SerializeFrom(GUtMemoryStream& stream, GScSyncStub& syncStub, GScSyncSystem& system) = 0;
    virtual void _UndoSerializeTo(GScConnectedSyncObj& view) = 0;

private:
    enum class Outcome { Written, Passed, NoRoom };

    static bool _CheckBuffer(const GUtMemoryStream& stream, const GScSyncObj& object);
    Outcome WriteBlock(GUtMemoryStream& stream, GScConnectedSyncObj& view, const GScSyncStub& syncStub);
    // False when the next block cannot be found.
    bool ReadBlock(GUtMemoryStream& batch, GScSyncStub& syncStub, GScSyncSystem& system);

    GScObjectViews* m_pViews = nullptr;
    // The SyncTypeID at which the next batch starts.
    int32_t m_iCursor = 0;
    bool m_bSendComplete = false;
    // So that a quiet stub need not walk its views to clear their undo marks.
    std::vector<int32_t> m_carried;
};

inline constexpr int kGScFirstTimeMsgSize = 30000;
inline constexpr int kGScChangedMsgSize = 16384;
extern template class GScMsgT<kGScFirstTimeMsgSize>;
extern template class GScMsgT<kGScChangedMsgSize>;
