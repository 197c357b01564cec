// The names of the rows of the table "text", by the part of the client that shows them. See TableText.h.
#pragma once

#include <cstdint>

// A section may be empty.
#pragma GCC diagnostic ignored "-Wmissing-declarations"

namespace X7::TextID {

// Connecting and logging in.
enum : int32_t {
    LoggedInElsewhere = 2047,
    DisconnectedTitle = 2048,
    LogInAgain = 2049,
    Disconnected = 2053,
    LoggingIn = 2060,
    Connecting = 3031,
    Connected = 3034,
};

// Message boxes.
enum : int32_t {
    ButtonOk = 10601,
    ButtonCancel = 10602,
    ButtonYes = 10603,
    ButtonNo = 10604,
    ButtonAbort = 10605,
    ButtonGiveup = 10606,
    ButtonRetry = 10607,
    ButtonIgnore = 10608,
};

// Chat.
enum : int32_t {};

// Friends.
enum : int32_t {};

// Mail.
enum : int32_t {};

// The bank.
enum : int32_t {};

// Items and the bag.
enum : int32_t {};

// The market.
enum : int32_t {};

// Regions and matches.
enum : int32_t {
    EnteringRegion = 2061,
    // Plus the number of the refusal.
    EnterRefusalBase = 3100,
};

}  // namespace X7::TextID
