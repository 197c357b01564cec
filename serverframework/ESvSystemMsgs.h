// The framework's own messages, system type 0: identities, server addresses, readiness, echo and world time.
#pragma once

#include <array>

#include "platform/Clock.h"
#include "serverframework/ESvTypes.h"
#include "zumi/Utility/GUtConfiguration.h"
#include "zumi/distributed/GDsAddress.h"
#include "zumi/distributed/GDsSystemMsgs.h"

// A message that carries a configuration. Such a message is not copied: assigning one asserts.
class ESvConfigurationMsg : public GDsMsg {
public:
    ESvConfigurationMsg() = default;
    ESvConfigurationMsg& operator=(const ESvConfigurationMsg&);

    bool Fields(GDsArchive& a);
    void ResetData() override { m_configuration.Clear(); }

    // Its labels ignore case.
    GUtConfiguration m_configuration;
};

// The two ends of every new connection tell each other who they are. What the IDs mean depends on the connection.
struct ESvMsgIdentityInfo : GDsSystemMsgT<ESvMsgIdentityInfo, 467, GDsEncoding::Raw, ESvConfigurationMsg> {
    int32_t m_iID = 0;
    int32_t m_iSecondID = 0;
    // The low half of the login code.
    uint16_t m_uCode = 0;

    ESvMsgIdentityInfo() = default;
    ESvMsgIdentityInfo(int32_t id, int32_t secondID, int32_t code)
        : m_iID(id), m_iSecondID(secondID), m_uCode(static_cast<uint16_t>(code)) {}
    ESvMsgIdentityInfo& operator=(const ESvMsgIdentityInfo& other);

    bool Fields(GDsArchive& a) {
        return a.Int(m_iID, 32) && a.Int(m_iSecondID, 32) && a.Int(m_uCode, 16) && ESvConfigurationMsg::Fields(a);
    }
    void ResetData() override;
};

struct ESvMsgRequestIdentityInfo : GDsSystemMsgT<ESvMsgRequestIdentityInfo, 468> {};

struct ESvMsgRunGameServer : GDsSystemMsgT<ESvMsgRunGameServer, 470> {
    bool m_bRun = true;

    bool Fields(GDsArchive& a) { return a.Flag(m_bRun); }
};

// Where the client finds its next server: an address for the server manager, a target for the virtual connections.
struct ESvMsgServerAddr : GDsSystemMsgT<ESvMsgServerAddr, 471> {
    ESvConnectionType m_eConnectionType{};
    GDsVirAddress m_target;
    uint16_t m_uLoginCode = 0;
    GDsAddress m_serverAddress;
    int32_t m_iClientID = 0;
    int32_t m_iReserved = 0;

    void SetServerAddress(ESvConnectionType type, const GDsAddress& address);
    void SetTarget(ESvConnectionType type, const GDsVirAddress& target);
    void SetClientInfo(int32_t clientID, int32_t loginCode);

    bool Fields(GDsArchive& a) {
        return a.Int(m_eConnectionType, 32) && a.Record(m_target) && a.Int(m_uLoginCode, 16) &&
               a.Address(m_serverAddress) && a.Int(m_iClientID, 32) && a.Int(m_iReserved, 32);
    }
};

struct ESvMsgEnterRequest : GDsSystemMsgT<ESvMsgEnterRequest, 472> {
    int32_t m_iFirst = 0;
    int32_t m_iSecond = 0;

    bool Fields(GDsArchive& a) { return a.Int(m_iFirst, 16) && a.Int(m_iSecond, 32); }
};

struct ESvMsgEnterRequestResult : GDsSystemMsgT<ESvMsgEnterRequestResult, 473, GDsEncoding::Raw, ESvMsgEnterRequest> {
    int32_t m_iResult = 0;

    bool Fields(GDsArchive& a) { return ESvMsgEnterRequest::Fields(a) && a.Int(m_iResult, 22); }
};

// Says why the sender is about to disconnect.
struct ESvMsgDisconnectReq : GDsSystemMsgT<ESvMsgDisconnectReq, 474> {
    ESvDisconnectReason m_eReason = ESvDisconnectReason::Disconnect;
    int32_t m_iID = 0;

    bool Fields(GDsArchive& a) { return a.Int(m_eReason, 4) && a.Int(m_iID, 32); }
};

struct ESvMsgStageReady : GDsSystemMsgT<ESvMsgStageReady, 475> {};

struct ESvMsgClientReady : GDsSystemMsgT<ESvMsgClientReady, 476> {};

// Only servers have its class.
inline constexpr int ID_OF_ESvMsgVirDest = 477;

struct ESvMsgString : GDsKeyedMsgT<ESvMsgString, GDS_SYSTEM_MSG_TYPE, 479, GDsStreamMsgT<8192>> {};

struct ESvMsgConfigSetting : GDsSystemMsgT<ESvMsgConfigSetting, 480, GDsEncoding::Raw, ESvConfigurationMsg> {};

struct ESvMsgGameWorldTime : GDsSystemMsgT<ESvMsgGameWorldTime, 481> {
    // In the ticks of ESvTimeManager.
    int64_t m_llTime = 0;

    bool Fields(GDsArchive& a) { return a.Int64(m_llTime); }
};

struct ESvMsgQueryRemoteAddress : GDsSystemMsgT<ESvMsgQueryRemoteAddress, 482> {};

struct ESvMsgRemoteAddress : GDsSystemMsgT<ESvMsgRemoteAddress, 483> {
    GDsAddress m_remoteAddress;

    bool Fields(GDsArchive& a) { return a.Address(m_remoteAddress); }
};

// For the log server. It has no factory entry here.
struct ESvMsgLog : GDsSystemMsgT<ESvMsgLog, 484> {
    std::array<int32_t, 6> m_values{0, 0, 0, 0, 0, -1};
    GUtString m_strText;

    bool Fields(GDsArchive& a) {
        return a.Each(m_values, [&a](int32_t& value) { return a.Int(value, 32); }) && a.String(m_strText);
    }
};

struct ESvMsgGamebaseDeletePlayer : GDsSystemMsgT<ESvMsgGamebaseDeletePlayer, 485> {
    int32_t m_iPlayerID = 0;

    bool Fields(GDsArchive& a) { return a.Int(m_iPlayerID, 32); }
};

// Bounces between two peers until its hops are used up. Reading it uses one.
struct ESvMsgEcho : GDsSystemMsgT<ESvMsgEcho, 486> {
    static constexpr int32_t kRoundTrip = 2;

    uint32_t m_uSendTime = platform::TickCount();
    GUtString m_strText;
    int32_t m_iHops = kRoundTrip;

    bool Fields(GDsArchive& a);
};

struct ESvMsgShutdownProcess : GDsSystemMsgT<ESvMsgShutdownProcess, 487> {
    bool m_bShutdown = false;

    bool Fields(GDsArchive& a) { return a.Flag(m_bShutdown); }
};

struct ESvMsgRegionState : GDsKeyedMsgT<ESvMsgRegionState, GDS_SYSTEM_MSG_TYPE, 489, GDsStreamMsgT<8192>> {};

class ESvSystemMsgFactory : public GDsSerializableFactory {
public:
    ESvSystemMsgFactory();
};
