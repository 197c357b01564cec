// The limits, states and reason codes that the whole messaging layer shares.
#pragma once

// A message key is the system type in 7 bits above the message ID in 9. Type 0 is the library's own.
inline constexpr int GDS_MIN_SYSTEM_ID = 1;
inline constexpr int GDS_MAX_SYSTEM_ID = 127;
inline constexpr int GDS_MAX_MSG_ID = 511;
inline constexpr int GDS_MAXIMUM_MSG_DATA_SIZE = 32768;

inline constexpr int GDS_MIN_STUB_TYPE = 1;
inline constexpr int GDS_MAX_STUB_TYPE = 255;
inline constexpr int GDS_STUB_TYPE_LEN = 8;
inline constexpr int GDS_MIN_STUB_REG_ID = 1;
inline constexpr int GDS_MAX_STUB_REG_ID = 65535;
inline constexpr int GDS_MAX_STUB_REG_ID_LEN = 16;
inline constexpr int GDS_MAX_VIR_CHANNEL_TYPE = 65535;

namespace GDsBase {

// No stub ID, registration ID or channel.
inline constexpr int GDS_NULL = 0;

enum ServiceState {
    GDS_SERVICE_DISCONNECTED,
    // Opening the link or, on the accepting side, waiting for the peer's checking message.
    GDS_SERVICE_CONNECTING,
    // The checking message is out, and its answer is not in.
    GDS_SERVICE_CONNECTING_WAIT,
    // Hand-shaken: messages flow, but the layer above has not named the peer yet.
    GDS_SERVICE_CONNECTED,
    GDS_SERVICE_RUNNING,
};

}  // namespace GDsBase

enum class GDsDisconnectReason {
    Unknown,
    ReceiveTimeout,
    ConnectingTimeout,
    TypeMismatch,
    CountDown,
    RemoteRequest,
    CannotRoute,
    StubLost,
};

const char* GDsReasonText(GDsDisconnectReason reason);

// How a stub connects.
struct GDsConnectOptions {
    // A stub that loses its connection connects again instead of being deleted.
    bool reconnectAfterLoss = false;
    // Before the hand-shake, a link that has been open is opened again. For a virtual stub: the request is repeated.
    bool retry = false;
    // Failed attempts are logged.
    bool linkOption = true;
    // A stub that exists for the address starts over.
    bool disconnectFirst = false;
    // A new stub is made even when one exists for the address.
    bool forceNew = false;
};
