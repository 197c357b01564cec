// The channels of the chat, by the numbers that they have on the wire.
#pragma once

#include <cstdint>

namespace X7::chat {

enum Channel : int32_t {
    kChannelGeneral = 0,
    kChannelSpeaker = 1,
    kChannelDesk = 2,
    kChannelRegion = 5,
};

}  // namespace X7::chat
