// What the sync system does with each message. Only the owner's stub may connect, disconnect or promote a proxy.
#include "zumi/Utility/GUtLog.h"
#include "zumi/distributed/GDsStub.h"
#include "zumi/sync/GScMapMessages.h"
#include "zumi/sync/GScMessages.h"
#include "zumi/sync/GScSyncStub.h"
#include "zumi/sync/GScSyncSystem.h"

namespace {

void WarnOfWrongSender(const char* title, const GScSyncBase& base, const GDsStub& stub) {
    debug_out.Warning(title, "Stub(%d:%d) may not send this for (%d:%d), ignore this message !", stub.StubType(),
                      stub.StubID(), base.GetSyncType(), base.GetSyncID());
}

void LogUnknownMap(const char* title, int32_t syncTypeID) {
    debug_out.DisplayMsg(kNoBox, title, "can't find SyncMap - id:%d, ignore this message !", syncTypeID);
}

void RefuseSwitch(GDsStub& stub, const char* title, int32_t syncTypeID, GScBase::SwitchFailure failure) {
    if (failure == GScBase::SW_SR_NOT_PROXY) {
        debug_out.DisplayMsg(kNoBox, title, "SyncRole is not Proxy(SyncObj:%d), reply GScBase::SW_SR_NOT_PROXY !",
                             syncTypeID);
    } else if (failure == GScBase::SW_SR_NOT_OWNER) {
        debug_out.DisplayMsg(kNoBox, title, "SyncRole is not Owner(SyncObj:%d), reply GScBase::SW_SR_NOT_OWNER !",
                             syncTypeID);
    } else if (failure == GScBase::SW_SR_OBJ_NOT_FOUND) {
        debug_out.DisplayMsg(kNoBox, title, "Can't find SyncObj - id:%d", syncTypeID);
    } else {
        debug_out.Warning(title, "Can't hand over the content of SyncObj - id:%d", syncTypeID);
    }
    GScSend(stub, GScMsgSwitchSyncRoleFailRslt(syncTypeID, failure));
}

void ApplyDisconnect(GScSyncBase& base, GDsStub& stub, int reason, uint16_t version) {
    if (base.IsProxyOf(GScIdentityOf(stub))) base.SetVersion(version);
    base.Disconnect(reason, {.callHook = true, .stub = &stub});
}

}  // namespace

bool GScSyncSystem::RegisterMsgFactories() {
    GDS_MSG_RECEIVE(GScMsgConnect, OnSyncObjConnect);
    GDS_MSG_RECEIVE(GScMsgDisconnect, OnSyncObjDisconnect);
    GDS_MSG_RECEIVE(GScMsgFirstTimeUpdateAll, OnSyncObjFirstTimeUpdateAll);
    GDS_MSG_RECEIVE(GScMsgUpdateChanged, OnSyncObjUpdateChanged);
    GDS_MSG_RECEIVE(GScMsgSyncLevelChanged, OnSyncObjSyncLevelChanged);
    GDS_MSG_RECEIVE(GScMsgSwitchSyncRoleFromOwner, OnSyncObjSwitchSyncRoleFromOwner);
    GDS_MSG_RECEIVE(GScMsgSwitchSyncRoleFromProxy, OnSyncObjSwitchSyncRoleFromProxy);
    GDS_MSG_RECEIVE(GScMsgSwitchSyncRoleFailRslt, OnSyncObjSwitchSyncRoleFailRslt);
    GDS_MSG_RECEIVE(GScMsgUpdateOneSyncObj, OnSyncObjUpdateOneSyncObj);
    GDS_MSG_RECEIVE(GScMapMsgConnect, OnSyncMapConnect);
    GDS_MSG_RECEIVE(GScMapMsgConnected, OnSyncMapConnected);
    GDS_MSG_RECEIVE(GScMapMsgDisconnect, OnSyncMapDisconnect);
    GDS_MSG_RECEIVE(GScMapMsgInsertContainers, OnSyncMapInsertContainers);
    GDS_MSG_RECEIVE(GScMapMsgEraseContainers, OnSyncMapEraseContainers);
    return true;
}

bool GScSyncSystem::DispatchMsg(GDsMsg& msg, GDsStub* stub) {
    // A peer without a stub ID cannot be told from another, and the views of one that has gone would never be dropped.
    return stub && stub->StubID() != GDsBase::GDS_NULL && stub->IsHandShaken() && GDsSystem::DispatchMsg(msg, stub);
}

void GScSyncSystem::OnSyncObjConnect(const GScMsgConnect& msg, GDsStub* stub) {
    const char* const title = "GScSyncSystem::OnSyncObjConnect()";
    GScSyncObj* object = FindSyncObj(msg.m_iSyncTypeID);
    if (!object) {
        debug_out.DisplayMsg(kNoBox, title, "can't find SyncObj - id:%d, ignore this message !", msg.m_iSyncTypeID);
        GScSend(*stub, GScMsgDisconnect(msg.m_iSyncTypeID, GScBase::DISCONNECT_NOT_FOUND));
        return;
    }
    // A proxy may pass the object on to others, but not back to its owner.
    if (object->IsProxyOf(GScIdentityOf(*stub))) return WarnOfWrongSender(title, *object, *stub);

    const GUtWeak<GScConnectedSyncObj> view =
        static_cast<GScConnectedSyncObj*>(GetOrCreateConnectedView(*object, GScIdentityOf(*stub)));
    const bool accepted = object->AcceptSyncLevel(*stub, msg.m_iDownloadLevel, msg.m_iUploadLevel);
    if (!GUtCheck(view.Get(), "pConedSyncObj")) return;
    if (accepted) view->SetSyncLevels(msg.m_iDownloadLevel, msg.m_iUploadLevel);
    view->SetVersion(msg.m_uVersion);
    view->SetPending(GScBase::STREAMING_FIRST_TIME);
}

void GScSyncSystem::OnSyncObjDisconnect(const GScMsgDisconnect& msg, GDsStub* stub) {
    if (GScSyncObj* object = FindSyncObj(msg.m_iSyncTypeID))
        ApplyDisconnect(*object, *stub, msg.m_iReason, msg.m_uVersion);
}

void GScSyncSystem::OnSyncObjFirstTimeUpdateAll(GScMsgFirstTimeUpdateAll& msg, GDsStub* stub) {
    msg.UnSerialize(*stub, *this);
}

void GScSyncSystem::OnSyncObjUpdateChanged(GScMsgUpdateChanged& msg, GDsStub* stub) {
    msg.UnSerialize(*stub, *this);
}

void GScSyncSystem::OnSyncObjSyncLevelChanged(const GScMsgSyncLevelChanged& msg, GDsStub* stub) {
    const char* const title = "GScSyncSystem::OnSyncObjSyncLevelChanged";
    GScSyncObj* object = FindSyncObj(msg.m_iSyncTypeID);
    if (!object) return debug_out.Warning(title, "Not Found %d", msg.m_iSyncTypeID);
    debug_out.DisplayMsg(kNoBox, title, "TypeID %d", msg.m_iSyncTypeID);
    if (object->IsProxyOf(GScIdentityOf(*stub))) return WarnOfWrongSender(title, *object, *stub);

    const GUtWeak<GScConnectedSyncObj> view = GetConnectedView(GScIdentityOf(*stub), *object);
    if (!view) {
        return debug_out.Warning(
            "OnSyncObjSyncLevelChanged",
            "Stub(%d:%d) can't found syncobj(%d:%d) in it, skip change..\nthe stub is not connected...",
            stub->StubType(), stub->StubID(), object->GetSyncType(), object->GetSyncID());
    }
    if (!object->AcceptSyncLevel(*stub, msg.m_iDownloadLevel, msg.m_iUploadLevel) || !view) return;
    // The elements that come into reach must not wait for the object's next change.
    if (msg.m_iDownloadLevel > view->GetDownloadLevel()) view->StepVersionBack();
    view->SetSyncLevels(msg.m_iDownloadLevel, msg.m_iUploadLevel);
}

void GScSyncSystem::OnSyncObjSwitchSyncRoleFromOwner(const GScMsgSwitchSyncRoleFromOwner& msg, GDsStub* stub) {
    const char* const title = "GScSyncSystem::OnSyncObjSwitchSyncRoleFromOwner()";
    GScSyncObj* object = FindSyncObj(msg.m_iSyncTypeID);
    if (!object) return RefuseSwitch(*stub, title, msg.m_iSyncTypeID, GScBase::SW_SR_OBJ_NOT_FOUND);
    if (!object->IsProxyOf(GScIdentityOf(*stub))) {
        return RefuseSwitch(*stub, title, msg.m_iSyncTypeID, GScBase::SW_SR_NOT_PROXY);
    }
    object->SwitchSyncRoleToOwner();
}

void GScSyncSystem::OnSyncObjSwitchSyncRoleFromProxy(const GScMsgSwitchSyncRoleFromProxy& msg, GDsStub* stub) {
    const char* const title = "GScSyncSystem::OnSyncObjSwitchSyncRoleFromProxy()";
    GScSyncObj* object = FindSyncObj(msg.m_iSyncTypeID);
    if (!object) return RefuseSwitch(*stub, title, msg.m_iSyncTypeID, GScBase::SW_SR_OBJ_NOT_FOUND);
    if (!object->IsOwner()) return RefuseSwitch(*stub, title, msg.m_iSyncTypeID, GScBase::SW_SR_NOT_OWNER);
    GScConnectedSyncObj* view = GetConnectedView(GScIdentityOf(*stub), *object);
    if (!view) return;

    GScMsgUpdateOneSyncObj handOver;
    if (!handOver.Serialize(*object, *view) || !GScSend(*stub, handOver)) {
        // Stepping down now would leave the object without an owner.
        view->UndoElements();
        return RefuseSwitch(*stub, title, msg.m_iSyncTypeID, GScBase::SW_SR_UNSPECIFIED);
    }
    object->ApplySyncRole(GScSyncRole::Proxy, GScIdentityOf(*stub), msg.m_iDownloadLevel, msg.m_iUploadLevel, *view);
}

void GScSyncSystem::OnSyncObjUpdateOneSyncObj(GScMsgUpdateOneSyncObj& msg, GDsStub* stub) {
    const char* const title = "GScSyncSystem::OnSyncObjUpdateOneSyncObj()";
    const auto [syncTypeID, object, view, applied] = msg.UnSerialize(*this, *stub);
    if (!object) return RefuseSwitch(*stub, title, syncTypeID, GScBase::SW_SR_OBJ_NOT_FOUND);
    if (!object->IsProxyOf(GScIdentityOf(*stub)))
        return RefuseSwitch(*stub, title, syncTypeID, GScBase::SW_SR_NOT_PROXY);
    if (!applied) {
        RefuseSwitch(*stub, title, syncTypeID, GScBase::SW_SR_UNSPECIFIED);
        RemoveSwitching(*object);
        return object->OnSwitchSyncRoleFail(GScBase::SW_SR_UNSPECIFIED);
    }
    object->ApplySyncRole(GScSyncRole::Owner, {}, GScSyncObj::kDefaultDownloadLevel, GScSyncObj::kDefaultUploadLevel,
                          *view);
}

void GScSyncSystem::OnSyncObjSwitchSyncRoleFailRslt(const GScMsgSwitchSyncRoleFailRslt& msg, GDsStub* stub) {
    const char* const title = "GScSyncSystem::OnSyncObjSwitchSyncRoleFailRslt()";
    debug_out.DisplayMsg(kNoBox, title, "Switch SyncRole Fail! SyncObj-id:%d, ErrCode: %d:%s!", msg.m_iSyncTypeID,
                         msg.m_iErrorCode, GScMsgSwitchSyncRoleFailRslt::GetErrorText(msg.m_iErrorCode));
    GScSyncObj* object = FindSyncObj(msg.m_iSyncTypeID);
    if (!object) return;
    // An owner hears this from the proxy to which it has offered the object.
    const GUtIntTypeIntID sender = GScIdentityOf(*stub);
    if (!(object->IsOwner() ? IsConnected(*object, sender) : object->IsProxyOf(sender))) {
        return WarnOfWrongSender(title, *object, *stub);
    }
    RemoveSwitching(*object);
    object->OnSwitchSyncRoleFail(msg.m_iErrorCode);
}

void GScSyncSystem::OnSyncMapConnect(const GScMapMsgConnect& msg, GDsStub* stub) {
    const char* const title = "GScSyncSystem::OnSyncMapConnect()";
    const GUtIntTypeIntID sender = GScIdentityOf(*stub);
    GScSyncMap* map = FindSyncMap(msg.m_iSyncTypeID);
    // A proxy map announces nothing, so it has no proxies of its own.
    if (!map || !map->IsOwner()) {
        if (map)
            WarnOfWrongSender(title, *map, *stub);
        else
            LogUnknownMap(title, msg.m_iSyncTypeID);
        GScSend(*stub, GScMapMsgDisconnect(msg.m_iSyncTypeID));
        return;
    }

    auto* view = static_cast<GScConnectedSyncMap*>(GetOrCreateConnectedView(*map, sender));
    if (!GUtCheck(view, "pConedSyncMap")) return;
    view->SetVersion(msg.m_uVersion);
    for (const auto& entry : map->GetContainers().Entries()) view->AddInsert(entry.first);
    FindSyncStub(sender)->SendMapUpdates(*stub);
}

void GScSyncSystem::OnSyncMapConnected(const GScMapMsgConnected& msg, GDsStub* stub) {
    const char* const title = "GScSyncSystem::OnSyncMapConnected()";
    GScSyncMap* map = FindSyncMap(msg.m_iSyncTypeID);
    if (!map) return LogUnknownMap(title, msg.m_iSyncTypeID);
    if (map->ConnectionState() != GScSyncBase::CON_STATE_CONNECTING) {
        return debug_out.DisplayMsg(
            kNoBox, title, "Wrong connection state when receive CONNECTED message(SyncMap:%d) !", msg.m_iSyncTypeID);
    }
    if (!map->IsProxyOf(GScIdentityOf(*stub))) return WarnOfWrongSender(title, *map, *stub);
    map->_ReceiveConnected();
}

void GScSyncSystem::OnSyncMapDisconnect(const GScMapMsgDisconnect& msg, GDsStub* stub) {
    GScSyncMap* map = FindSyncMap(msg.m_iSyncTypeID);
    if (!map) return LogUnknownMap("GScSyncSystem::OnSyncMapDisconnect()", msg.m_iSyncTypeID);
    ApplyDisconnect(*map, *stub, GScBase::DISCONNECT_BY_PEER, msg.m_uVersion);
}

void GScSyncSystem::OnSyncMapInsertContainers(GScMapMsgInsertContainers& msg, GDsStub* stub) {
    msg.UnSerialize(*stub, *this);
}

void GScSyncSystem::OnSyncMapEraseContainers(GScMapMsgEraseContainers& msg, GDsStub* stub) {
    msg.UnSerialize(*stub, *this);
}
