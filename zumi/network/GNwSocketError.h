// How a failed socket operation reads in the main log.
#pragma once

#include "platform/Socket.h"

// One line, with the code and its description.
void GNwReportError(platform::SocketError error);
// The line that follows it after a failed transfer. Returns GNW_FAILED.
int GNwReportTransferError(platform::SocketError error);
