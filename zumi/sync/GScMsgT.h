// The base of the two batched object messages. A batch is a count, then one block per object; each block starts with
// its own length, so that a receiver can pass over one that it cannot apply.
#pragma once

#include <vector>

#include "zumi/distributed/GDsStreamMsg.h"
#include "zumi/sync/GScObjectViews.h"

class GDsStub;
class GScSyncStub;
class GScSyncSystem;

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
    // False when no view can be pending, so that the walk may be left out.
    virtual bool _AnyPending(const GScObjectViews& /*views*/) const { return true; }
    // Whether the object has anything to send.
    virtual bool _ProcessBeforeSerializeTo(GScConnectedSyncObj& view, const GScSyncStub& syncStub,
                                           const GScSyncObj& object) = 0;
    // A block after its length.
    virtual bool _SerializeTo(GUtMemoryStream& stream, GScConnectedSyncObj& view, const GScSyncObj& object,
                              const GScSyncStub& syncStub) = 0;
    virtual bool _SerializeFrom(GUtMemoryStream& stream, GScSyncStub& syncStub, GScSyncSystem& system) = 0;
    virtual void _UndoSerializeTo(GScConnectedSyncObj& view) = 0;

private:
    enum class Outcome { Written, Passed, WriteFailed, NoRoom };
    struct Batch;

    static bool _CheckBuffer(const GUtMemoryStream& stream, const GScSyncObj& object);
    // False when the batch is full and the view must wait for the next one.
    bool Visit(Batch& batch, GScConnectedSyncObj& view);
    Outcome WriteBlock(GUtMemoryStream& stream, GScConnectedSyncObj& view, const GScSyncStub& syncStub);
    // False when the next block cannot be found.
    bool ReadBlock(GUtMemoryStream& batch, GScSyncStub& syncStub, GScSyncSystem& system);

    GScObjectViews* m_pViews = nullptr;
    // Where the last batch stopped. A batch starts again at the first view, but of the views before this one only
    // those that a batch of this loop could not write may have anything to send, as long as an object's activity
    // holds for the whole loop; they are kept in order.
    int32_t m_iCursor = 0;
    std::vector<int32_t> m_retries;
    std::vector<int32_t> m_laterRetries;
    bool m_bSendComplete = false;
    // So that a quiet stub need not walk its views to clear their undo marks.
    std::vector<int32_t> m_carried;
};

inline constexpr int kGScFirstTimeMsgSize = 30000;
inline constexpr int kGScChangedMsgSize = 16384;
extern template class GScMsgT<kGScFirstTimeMsgSize>;
extern template class GScMsgT<kGScChangedMsgSize>;
