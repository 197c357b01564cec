#include "zumi/sync/GScMsgT.h"

#include "zumi/Utility/GUtLog.h"
#include "zumi/sync/GScStreamTools.h"
#include "zumi/sync/GScSyncStub.h"
#include "zumi/sync/GScSyncSystem.h"

namespace {

void ReportFailedRead(const char* text) {
    debug_out.DisplayMsg(kNoBox, "Assertion Info.", "\"%s\"", text);
    GUtAssert("bRslt");
}

}  // namespace

template <int iMaxSize>
struct GScMsgT<iMaxSize>::Batch {
    GUtMemoryStream& stream;
    GScSyncStub& syncStub;
    int count = 0;
};

template <int iMaxSize>
void GScMsgT<iMaxSize>::SetCursor(GScObjectViews& views) {
    m_pViews = &views;
    m_iCursor = INT32_MIN;
    m_retries.clear();
}

template <int iMaxSize>
bool GScMsgT<iMaxSize>::Serialize(GScSyncStub& syncStub) {
    m_bSendComplete = true;
    if (!GUtCheck(m_pViews, "pConedSyncObjMap") || !_AnyPending(*m_pViews)) return false;

    Batch batch{*this->GetWriteStream(), syncStub};
    const GScFieldPatch countField(batch.stream, kCountBits);
    m_laterRetries.clear();
    const auto visit = [&](int32_t, GScConnectedSyncObj& view) { return Visit(batch, view); };
    if (const size_t retry = m_pViews->WalkIDs(m_retries, visit); retry < m_retries.size()) {
        m_bSendComplete = false;
        m_laterRetries.insert(m_laterRetries.end(), m_retries.begin() + retry, m_retries.end());
    } else if (const std::optional<int32_t> stopped = m_pViews->Walk(m_iCursor, visit)) {
        m_iCursor = *stopped;
        m_bSendComplete = false;
    }
    m_retries.swap(m_laterRetries);

    if (batch.count > 0) return countField.Fill(batch.count);
    countField.Discard();
    return false;
}

template <int iMaxSize>
bool GScMsgT<iMaxSize>::Visit(Batch& batch, GScConnectedSyncObj& view) {
    if (batch.count == kMaxObjects) return false;
    switch (WriteBlock(batch.stream, view, batch.syncStub)) {
        case Outcome::Written: ++batch.count; return true;
        case Outcome::Passed: return true;
        case Outcome::WriteFailed: break;
        case Outcome::NoRoom:
            if (batch.count > 0) return false;
            debug_out.Warning("GScMsgT<iMaxSize>::Serialize", "SyncObj %x is too large for any message, passed over",
                              view.SyncTypeID());
            break;
    }
    // A fresh batch may have room for it.
    m_laterRetries.push_back(view.SyncTypeID());
    return true;
}

template <int iMaxSize>
auto GScMsgT<iMaxSize>::WriteBlock(GUtMemoryStream& stream, GScConnectedSyncObj& view, const GScSyncStub& syncStub)
    -> Outcome {
    if (!_IsPending(view)) return Outcome::Passed;
    const GScSyncObj* object = view.GetSyncObj();
    if (!object) {
        view.SetSent(StreamingMsgIndex(), /*undo=*/false);
        return Outcome::Passed;
    }
    if (!_CheckBuffer(stream, *object)) {
        debug_out.Warning("GScMsgT<iMaxSize>::Serialize", "Check Buffer Error");
        return Outcome::NoRoom;
    }
    if (!_ProcessBeforeSerializeTo(view, syncStub, *object)) return Outcome::Passed;

    const GScFieldPatch lengthField(stream, MsgBufLen());
    if (!_SerializeTo(stream, view, *object, syncStub)) {
        lengthField.Discard();
        return Outcome::WriteFailed;
    }
    lengthField.Fill(lengthField.BitsSinceStart());
    m_carried.push_back(view.SyncTypeID());
    return Outcome::Written;
}

template <int iMaxSize>
bool GScMsgT<iMaxSize>::_CheckBuffer(const GUtMemoryStream& stream, const GScSyncObj& object) {
    return stream.GetCapacity() - stream.GetPos() - kReserveBits >= object.GetAllElementsMaxBits();
}

template <int iMaxSize>
void GScMsgT<iMaxSize>::UnSerialize(GDsStub& stub, GScSyncSystem& system) {
    GUtMemoryStream batch = GScReaderOf(*this->GetReadStream());
    int count = 0;
    if (!batch.ReadInt(count, kCountBits)) return ReportFailedRead("Read Size error when unserialize!");

    const GUtIntTypeIntID sender = GScIdentityOf(stub);
    // Weak, as a hook may disconnect the stub.
    const GUtWeak<GScSyncStub> syncStub = system.FindSyncStub(sender);
    if (!syncStub) {
        return debug_out.Warning("GScMsgT<CUSTOM_MSG, iMsgID>::UnSerialize() error!",
                                 "Can't find the corresponding SyncStub(type:%d,id:%d)", sender.m_iType, sender.m_iID);
    }
    while (count > 0 && syncStub && ReadBlock(batch, *syncStub, system)) --count;
}

template <int iMaxSize>
bool GScMsgT<iMaxSize>::ReadBlock(GUtMemoryStream& batch, GScSyncStub& syncStub, GScSyncSystem& system) {
    const int start = batch.GetPos();
    int length = 0;
    if (!batch.ReadInt(length, MsgBufLen()) || length < MsgBufLen() || start + length > batch.GetBitSize()) {
        ReportFailedRead("Read NextPos error when unserialize!");
        return false;
    }
    const int end = start + length;
    GUtMemoryStream block = GScReaderUpTo(batch, end);
    if (_SerializeFrom(block, syncStub, system))
        GUtCheck(block.GetPos() == end, "(iEndMsgPosition - iCurPos) == iMsgLen");
    batch.SetWritePos(end);
    return true;
}

template <int iMaxSize>
void GScMsgT<iMaxSize>::UndoSerializeTo(GScSyncStub& syncStub) {
    const GUtIntTypeIntID& peer = syncStub.GetStubIdentity();
    debug_out.Warning("GScMsgT<CUSTOM_MSG, iMsgID>::UndoSerializeTo() warning!",
                      "Undo serialize(SyncStub=type:%d,id:%d)", peer.m_iType, peer.m_iID);
    syncStub.GetObjectViews().ForEach([&](int32_t, GScConnectedSyncObj& view) {
        if (view.IsUndo(StreamingMsgIndex())) _UndoSerializeTo(view);
    });
}

template <int iMaxSize>
void GScMsgT<iMaxSize>::ClearUndoMarks(GScSyncStub& syncStub) {
    const GScObjectViews& views = syncStub.GetObjectViews();
    for (const int32_t id : m_carried) {
        if (GScConnectedSyncObj* view = views.Find(id)) view->ClearUndo(StreamingMsgIndex());
    }
    m_carried.clear();
}

template class GScMsgT<kGScFirstTimeMsgSize>;
template class GScMsgT<kGScChangedMsgSize>;
