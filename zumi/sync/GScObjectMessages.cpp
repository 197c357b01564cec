#include "zumi/sync/GScObjectMessages.h"

#include "zumi/Utility/GUtLog.h"
#include "zumi/sync/GScStreamTools.h"
#include "zumi/sync/GScSyncStub.h"
#include "zumi/sync/GScSyncSystem.h"

namespace {

// The view through which the object awaits its first update from that peer. Otherwise null, with a warning.
GScConnectedSyncObj* AwaitingView(int32_t syncTypeID, GScSyncStub& syncStub, const GScSyncSystem& system) {
    const char* const title = "GScMsgFirstTimeUpdateAll::_SerializeFrom() error!";
    const GUtIntTypeIntID& sender = syncStub.GetStubIdentity();
    const GScSyncObj* object = system.FindSyncObj(syncTypeID);
    GScConnectedSyncObj* view = object ? syncStub.FindView(*object) : nullptr;
    if (!object) {
        debug_out.Warning(title, "SyncObj %x not found", syncTypeID);
    } else if (!view) {
        debug_out.Warning(title, "Can't get SyncObj's connectedSyncObj, Sync stub(type:%d, id:%d), SyncTypeID:%d",
                          sender.m_iType, sender.m_iID, syncTypeID);
    } else if (object->IsOwner()) {
        debug_out.Warning(title, "Can't update all to a owner SyncObj! Ignore this message !");
    } else if (object->ConnectionState() != GScSyncBase::CON_STATE_CONNECTING) {
        debug_out.Warning(
            title, "receive first all data but Obj's connection mode != GScSyncObj::CON_STATE_CONNECTING !(CurMode:%d)",
            object->ConnectionState());
    } else if (const GUtIntTypeIntID& owner = object->ConnectSyncStubID(); owner != sender) {
        debug_out.Warning(
            title, "SyncStub inconsistence! connected sync stub(type:%d, id:%d) vs received sync stub(type:%d, id:%d)",
            owner.m_iType, owner.m_iID, sender.m_iType, sender.m_iID);
    } else {
        return view;
    }
    return nullptr;
}

}  // namespace

bool GScMsgFirstTimeUpdateAll::_ProcessBeforeSerializeTo(GScConnectedSyncObj&, const GScSyncStub&,
                                                         const GScSyncObj& object) {
    return object.CanSendUpdate();
}

bool GScMsgFirstTimeUpdateAll::_SerializeTo(GUtMemoryStream& stream, GScConnectedSyncObj& view,
                                            const GScSyncObj& object, const GScSyncStub&) {
    const bool full = view.GetVersion() != object.GetVersion();
    if (!view.WriteSyncTypeID(stream) || !stream.WriteBool(full) ||
        !object.WriteContent(stream, view, full ? GScContent::Full : GScContent::Changed, GScDirection::Download)) {
        debug_out.Warning("GScMsgFirstTimeUpdateAll::_SerializeTo() error!", "_SerializeTo() fail !!");
        return false;
    }
    view.SetSent(StreamingMsgIndex(), /*undo=*/true);
    view.SetUpdateChanged(true);
    view.SetVersion(object.GetVersion());
    return true;
}

bool GScMsgFirstTimeUpdateAll::_SerializeFrom(GUtMemoryStream& stream, GScSyncStub& syncStub, GScSyncSystem& system) {
    GScConnectedSyncObj* view = AwaitingView(GScConnectedSyncBase::ReadSyncTypeID(stream), syncStub, system);
    if (!view) return false;
    GScSyncObj& object = *view->GetSyncObj();
    view->SetSyncLevels(object.GetDownloadLevel(), object.GetUploadLevel());
    bool full = false;
    if (!stream.ReadBool(full) ||
        !object.ReadContent(stream, *view, full ? GScContent::Full : GScContent::Changed, GScDirection::Download)) {
        return false;
    }
    object.SetConnectionState(GScSyncBase::CON_STATE_CONNECTED);
    view->SetUpdateChanged(true);
    object.OnConnected();
    return true;
}

void GScMsgFirstTimeUpdateAll::_UndoSerializeTo(GScConnectedSyncObj& view) {
    debug_out.Warning("GScMsgFirstTimeUpdateAll::_UndoSerializeTo()", " SendMsg fail, undo this message!!");
    view.SetPending(StreamingMsgIndex());
    view.UndoElements();
    view.StepVersionBack();
    view.SetUpdateChanged(false);
}

bool GScMsgUpdateChanged::_ProcessBeforeSerializeTo(GScConnectedSyncObj& view, const GScSyncStub& syncStub,
                                                    const GScSyncObj& object) {
    if (!object.CanSendUpdate()) return false;
    if (const bool active = object.IsActiveFor(syncStub); active != view.IsActive()) view.SetActive(active);
    const bool hasChanges = view.IsActive() && object.GetVersion() != view.GetVersion();
    if (!hasChanges && view.IsActive() == view.IsSentActive()) return false;
    if (view.IsUpdateChanged()) return true;
    debug_out.Warning("GScMsgUpdateChanged::_ProcessBeforeSerializeTo() warning!",
                      "UpdateChanged Flag not enable!(SyncStubID:%d)", syncStub.GetStubIdentity().m_iID);
    return false;
}

bool GScMsgUpdateChanged::_SerializeTo(GUtMemoryStream& stream, GScConnectedSyncObj& view, const GScSyncObj& object,
                                       const GScSyncStub& syncStub) {
    const auto direction = object.IsProxyOf(syncStub.GetStubIdentity()) ? GScDirection::Upload : GScDirection::Download;
    if (!view.WriteSyncTypeID(stream) || !object.WriteContent(stream, view, GScContent::Changed, direction)) {
        return false;
    }
    view.SetVersion(object.GetVersion());
    view.SetSent(StreamingMsgIndex(), /*undo=*/true);
    return true;
}

bool GScMsgUpdateChanged::_SerializeFrom(GUtMemoryStream& stream, GScSyncStub& syncStub, GScSyncSystem& system) {
    GScSyncObj* object = system.FindSyncObj(GScConnectedSyncBase::ReadSyncTypeID(stream));
    GScConnectedSyncObj* view = object ? syncStub.FindView(*object) : nullptr;
    if (!view) return false;
    const auto direction =
        object->IsProxyOf(syncStub.GetStubIdentity()) ? GScDirection::Download : GScDirection::Upload;
    if (!object->ReadContent(stream, *view, GScContent::Changed, direction)) return false;
    object->ProcessReceivedChanges();
    return true;
}

void GScMsgUpdateChanged::_UndoSerializeTo(GScConnectedSyncObj& view) {
    debug_out.Warning("GScMsgUpdateChanged::_UndoSerializeTo()", " SendMsg fail, undo this message !!");
    view.UndoElements();
    view.StepVersionBack();
}

bool GScMsgUpdateOneSyncObj::Serialize(const GScSyncObj& object, GScConnectedSyncObj& view) {
    GUtMemoryStream& stream = *GetWriteStream();
    return view.WriteSyncTypeID(stream) &&
           object.WriteContent(stream, view, GScContent::ChangedForced, GScDirection::Download);
}

GScMsgUpdateOneSyncObj::Received GScMsgUpdateOneSyncObj::UnSerialize(GScSyncSystem& system, GDsStub& stub) {
    GUtMemoryStream body = GScReaderOf(*GetReadStream());
    const int32_t syncTypeID = GScConnectedSyncBase::ReadSyncTypeID(body);
    const GUtIntTypeIntID sender = GScIdentityOf(stub);
    GScSyncObj* object = system.FindSyncObj(syncTypeID);
    const GUtWeak<GScConnectedSyncObj> view = object ? system.GetConnectedView(sender, *object) : nullptr;
    const bool applied = view && object->IsProxyOf(sender) &&
                         object->ReadContent(body, *view, GScContent::Changed, GScDirection::Download);
    // A hook that ran during the read may have taken the view away.
    if (!view) return {.syncTypeID = syncTypeID};
    return {.syncTypeID = syncTypeID, .object = object, .view = view, .applied = applied};
}
