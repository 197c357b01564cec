// The numbers by which the platform's processes know each other's stubs, connections and reasons for leaving.
#pragma once

#include <cstdint>

// Named for the peer: the stub of type ESV_STUB_CLIENT lives in a server and leads to a client.
enum ESvStubType {
    ESV_STUB_STD = 226,
    ESV_STUB_VIR,
    ESV_STUB_MONITOR,
    ESV_STUB_SERVER_MANAGER,
    ESV_STUB_LAUNCH_SERVER,
    ESV_STUB_GAMEBASE,
    ESV_STUB_SLAVE_LOGIN,
    ESV_STUB_SYNC_SERVER,
    ESV_STUB_CELL_SERVER,
    ESV_STUB_COMMUNITY,
    ESV_STUB_LOG_SERVER,
    ESV_STUB_CLIENT,
    ESV_STUB_SYNCHRONIZED,
    ESV_STUB_ANY_SERVER,
    ESV_STUB_REGION,
    ESV_STUB_MASTER_LOGIN,
    ESV_STUB_VIR_GAMEBASE = 243,
    ESV_STUB_VIR_CLIENT,
    ESV_STUB_VIR_REGION,
    ESV_STUB_VIR_REGION2,
    ESV_STUB_VIR_COMMUNITY,
    ESV_STUB_VIR_LOG_SERVER,
    ESV_STUB_VIR_SYNC_SERVER,
    ESV_STUB_VIR_MASTER_LOGIN,
    ESV_STUB_VIR_CELL_SERVER,
};

// Unrelated to the stub types, although the ranges overlap.
enum ESvConnectionType : int32_t {
    ESV_CON_SERVER_MANAGER = 223,
    ESV_CON_GAMEBASE = 231,
    ESV_CON_REGION = 232,
    ESV_CON_COMMUNITY = 234,
    ESV_CON_MASTER_LOGIN = 240,
};

enum class ESvDisconnectReason {
    Disconnect,
    ServerManagerNotFound,
    NoService,
    ServiceFull,
    ServerBusy,
    LoginCodeError,
    AccountNotFound,
    ConnectedAtRemote,
    DuplicateConnection,
    EntityError,
    OutOfBilling,
    ServiceClosed,
    OutOfQuota,
    InvalidConnection,
};

// "Undefined" for a number that has no text.
const char* ESvReasonText(ESvDisconnectReason reason);

inline constexpr int ESV_MAXIMUM_SERVER_MANAGERS = 20;
inline constexpr int ESV_MIN_ENTITY_TYPE = 1;
inline constexpr int ESV_MAX_ENTITY_TYPE = 255;

// The ID under which something that belongs to one peer is registered.
constexpr int32_t ESvMakePeerID(int32_t stubType, int32_t id) {
    return static_cast<int32_t>((static_cast<uint32_t>(stubType) << 16) + static_cast<uint32_t>(id));
}
