// The sync messages with fixed fields: connecting, disconnecting, sync levels and the role switch.
#pragma once

#include "zumi/distributed/GDsMsg.h"
#include "zumi/sync/GScBase.h"

// Each of them starts by naming its object or map.
template <class Derived, int ID>
struct GScPlainMsgT : GDsMsgT<Derived, GScBase::SYSTEM_ID, ID> {
    static constexpr int kLevelBits = 7;
    static constexpr int kCodeBits = 4;
    static constexpr int kVersionBits = 16;

    int32_t m_iSyncTypeID;

    explicit GScPlainMsgT(int32_t syncTypeID = 0) : m_iSyncTypeID(syncTypeID) {}
    bool Fields(GDsArchive& a) { return a.Int(m_iSyncTypeID, 32); }
};

struct GScMsgConnect : GScPlainMsgT<GScMsgConnect, 1> {
    int m_iDownloadLevel;
    int m_iUploadLevel;
    uint16_t m_uVersion;

    explicit GScMsgConnect(int32_t syncTypeID = 0, int downloadLevel = 0, int uploadLevel = 0, uint16_t version = 0)
        : GScPlainMsgT(syncTypeID), m_iDownloadLevel(downloadLevel), m_iUploadLevel(uploadLevel), m_uVersion(version) {}
    bool Fields(GDsArchive& a) {
        return GScPlainMsgT::Fields(a) && a.Int(m_iDownloadLevel, kLevelBits) && a.Int(m_iUploadLevel, kLevelBits) &&
               a.Int(m_uVersion, kVersionBits);
    }
};

struct GScMsgDisconnect : GScPlainMsgT<GScMsgDisconnect, 2> {
    int m_iReason;
    uint16_t m_uVersion;

    explicit GScMsgDisconnect(int32_t syncTypeID = 0, int reason = 0, uint16_t version = 0)
        : GScPlainMsgT(syncTypeID), m_iReason(reason), m_uVersion(version) {}
    bool Fields(GDsArchive& a) {
        return GScPlainMsgT::Fields(a) && a.Int(m_iReason, kCodeBits) && a.Int(m_uVersion, kVersionBits);
    }
};

// These three have the connect message's fields, and leave its version 0.
struct GScMsgSyncLevelChanged : GDsKeyedMsgT<GScMsgSyncLevelChanged, GScBase::SYSTEM_ID, 6, GScMsgConnect> {
    using GDsKeyedMsgT::GDsKeyedMsgT;
};
struct GScMsgSwitchSyncRoleFromOwner
    : GDsKeyedMsgT<GScMsgSwitchSyncRoleFromOwner, GScBase::SYSTEM_ID, 7, GScMsgConnect> {
    using GDsKeyedMsgT::GDsKeyedMsgT;
};
struct GScMsgSwitchSyncRoleFromProxy
    : GDsKeyedMsgT<GScMsgSwitchSyncRoleFromProxy, GScBase::SYSTEM_ID, 8, GScMsgConnect> {
    using GDsKeyedMsgT::GDsKeyedMsgT;
};

struct GScMsgSwitchSyncRoleFailRslt : GScPlainMsgT<GScMsgSwitchSyncRoleFailRslt, 9> {
    int m_iErrorCode;

    explicit GScMsgSwitchSyncRoleFailRslt(int32_t syncTypeID = 0, int errorCode = 0)
        : GScPlainMsgT(syncTypeID), m_iErrorCode(errorCode) {}
    bool Fields(GDsArchive& a) { return GScPlainMsgT::Fields(a) && a.Int(m_iErrorCode, kCodeBits); }

    static const char* GetErrorText(int errorCode);
};

struct GScMapMsgConnect : GScPlainMsgT<GScMapMsgConnect, 101> {
    uint16_t m_uVersion;

    explicit GScMapMsgConnect(int32_t syncTypeID = 0, uint16_t version = 0)
        : GScPlainMsgT(syncTypeID), m_uVersion(version) {}
    bool Fields(GDsArchive& a) { return GScPlainMsgT::Fields(a) && a.Int(m_uVersion, kVersionBits); }
};

struct GScMapMsgConnected : GScPlainMsgT<GScMapMsgConnected, 102> {
    using GScPlainMsgT::GScPlainMsgT;
};

struct GScMapMsgDisconnect : GDsKeyedMsgT<GScMapMsgDisconnect, GScBase::SYSTEM_ID, 103, GScMapMsgConnect> {
    using GDsKeyedMsgT::GDsKeyedMsgT;
};
