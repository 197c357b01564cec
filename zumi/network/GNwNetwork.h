// What the network library keeps for the whole process: whether it runs, and its last error.
#pragma once

#include <string_view>

#include "zumi/Utility/GUtString.h"

// Operations return a byte count or 0 for success, and one of these for failure.
enum GNwResult : int {
    GNW_OK = 0,
    GNW_FAILED = -1,
    GNW_PEER_CLOSED = -3,
    // A connect timed out, or a datagram could not be written.
    GNW_CONNECTION_FAILED = -5,
    GNW_SEND_BUFFER_FULL = -7,
    GNW_NOT_CONNECTED = -8,
    GNW_SEND_QUEUE_TOO_LONG = -9,
    GNW_BAD_CHECKSUM = -10,
    GNW_UNDECRYPTABLE = -11,
    GNW_BAD_PACKET_TYPE = -12,
};

// Message levels of the main log. Only the first reaches the console.
enum GNwLogLevel : int { GNW_LOG_CONSOLE = 1, GNW_LOG_DETAIL = 3, GNW_LOG_TRACE = 4 };

void GNwLog(GNwLogLevel level, std::string_view line);

class GNwNetwork {
public:
    // Comes before the first socket.
    static bool Initialize();
    static void Cleanup();
    static bool IsInitialized();

    // Both are empty on failure.
    static GUtString GetLocalHostName();
    static GUtString ResolveHost(const GUtString& name);
    // A name begins with a letter; anything else counts as a dotted address.
    static bool IsHostName(std::string_view host);

    // The last full send buffer or refused packet of any socket.
    static void SetLastError(int code);
    static int LastError();
    static int TakeLastError();
};
