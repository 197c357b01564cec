// The library's own messages, system type 0: the hand-shake, keep-alive, routing wrapper and local notices of stubs.
#pragma once

#include "zumi/distributed/GDsSerializableFactory.h"
#include "zumi/distributed/GDsStreamMsg.h"

inline constexpr int GDS_SYSTEM_MSG_TYPE = 0;

enum GDsSystemMsgID {
    ID_OF_GDsMsgStubConnected = 492,
    ID_OF_GDsMsgStubDisconnected,
    ID_OF_GDsMsgStubDisconnect,
    ID_OF_GDsMsgPingMsg,
    ID_OF_GDsMsgNetErrorMsg,
    ID_OF_GDsMsgRouteMsg,
    ID_OF_GDsMsgStubConnectChecking,
    ID_OF_GDsMsgStubConnectSetting,
    ID_OF_GDsMsgVirStubConnect,
    ID_OF_GDsMsgVirStubAcceptConnect,
};

template <class Derived, int ID, GDsEncoding Encoding = GDsEncoding::Raw, class Base = GDsMsg>
using GDsSystemMsgT = GDsMsgT<Derived, GDS_SYSTEM_MSG_TYPE, ID, Encoding, Base>;

// Local notice: a stub has finished its hand-shake.
struct GDsMsgStubConnected : GDsSystemMsgT<GDsMsgStubConnected, ID_OF_GDsMsgStubConnected> {};

// Local notice: a stub that had finished its hand-shake has disconnected.
struct GDsMsgStubDisconnected
    : GDsSystemMsgT<GDsMsgStubDisconnected, ID_OF_GDsMsgStubDisconnected, GDsEncoding::Typed> {
    GDsDisconnectReason m_eReason = GDsDisconnectReason::Unknown;

    bool Fields(GDsArchive& a) { return a.Int(m_eReason, 3); }
};

// Asks the receiver to disconnect.
struct GDsMsgStubDisconnect : GDsSystemMsgT<GDsMsgStubDisconnect, ID_OF_GDsMsgStubDisconnect> {};

struct GDsMsgPingMsg : GDsSystemMsgT<GDsMsgPingMsg, ID_OF_GDsMsgPingMsg> {};

// Local notice: the socket layer has reported an error.
struct GDsMsgNetErrorMsg : GDsSystemMsgT<GDsMsgNetErrorMsg, ID_OF_GDsMsgNetErrorMsg> {
    int32_t m_iErrorCode = 0;

    bool Fields(GDsArchive& a) { return a.Int(m_iErrorCode, 32); }
};

// Another message's key and body, undecoded. It has no key of its own on the wire, where it reads as what it carries.
struct GDsMsgRouteMsg : GDsKeyedMsgT<GDsMsgRouteMsg, GDS_SYSTEM_MSG_TYPE, ID_OF_GDsMsgRouteMsg, GDsStreamMsgT<0>> {
    // Set the read size first: it decides the buffer.
    bool SerializeFrom(GUtStream& stream) override;
};

// The connecting side's half of the hand-shake.
struct GDsMsgStubConnectChecking : GDsSystemMsgT<GDsMsgStubConnectChecking, ID_OF_GDsMsgStubConnectChecking> {
    int32_t m_iStubType = 0;
    int32_t m_iConnectionType = 0;
    int32_t m_iStubRegID = 0;

    bool Fields(GDsArchive& a) {
        return a.Int(m_iStubType, GDS_STUB_TYPE_LEN) && a.Int(m_iConnectionType, 8) &&
               a.Int(m_iStubRegID, GDS_MAX_STUB_REG_ID_LEN);
    }
};

// The accepting side's answer.
struct GDsMsgStubConnectSetting
    : GDsSystemMsgT<GDsMsgStubConnectSetting, ID_OF_GDsMsgStubConnectSetting, GDsEncoding::Typed> {
    int32_t m_iStubType = 0;
    GUtIntTypeIntID m_innerID;

    bool Fields(GDsArchive& a) {
        return a.Int(m_iStubType, GDS_STUB_TYPE_LEN) && a.Int(m_innerID.m_iType, 32) && a.Int(m_innerID.m_iID, 32);
    }
};

// Asks a listener for a virtual channel.
struct GDsMsgVirStubConnect : GDsSystemMsgT<GDsMsgVirStubConnect, ID_OF_GDsMsgVirStubConnect> {
    // Where the sender is reached.
    GDsVirAddress m_replyAddress;

    bool Fields(GDsArchive& a) { return a.Record(m_replyAddress); }
};

struct GDsMsgVirStubAcceptConnect : GDsKeyedMsgT<GDsMsgVirStubAcceptConnect, GDS_SYSTEM_MSG_TYPE,
                                                 ID_OF_GDsMsgVirStubAcceptConnect, GDsMsgVirStubConnect> {};

class GDsSystemMsgFactory : public GDsSerializableFactory {
public:
    GDsSystemMsgFactory();
};
