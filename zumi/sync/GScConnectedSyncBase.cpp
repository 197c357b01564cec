#include "zumi/sync/GScConnectedSyncBase.h"

#include "zumi/Utility/GUtLog.h"
#include "zumi/Utility/GUtMemoryStream.h"
#include "zumi/sync/GScSyncBase.h"

void GScConnectedSyncBase::Reset(GScSyncBase& base, bool reinitialise) {
    if (!reinitialise) return;
    m_pSyncBase = &base;
    m_iSyncTypeID = base.SyncTypeID();
    m_uVersion = GScBase::NEVER_CHANGED;
}

bool GScConnectedSyncBase::WriteSyncTypeID(GUtMemoryStream& stream) const {
    return stream.WriteInt(m_iSyncTypeID, kSyncTypeIDBits);
}

int32_t GScConnectedSyncBase::ReadSyncTypeID(GUtMemoryStream& stream) {
    int32_t syncTypeID = 0;
    if (stream.ReadInt(syncTypeID, kSyncTypeIDBits)) return syncTypeID;
    debug_out.DisplayMsg(kNoBox, "Assertion Info.", "\"Read SyncTypeID Fail!\"");
    GUtAssert("bRslt");
    return 0;
}

void GScConnectedSyncBase::Print() const {
    debug_out << GScBase::TypeOf(m_iSyncTypeID) << '.' << GScBase::IDOf(m_iSyncTypeID);
}
