// The records of a private conversation: its two ends, a line on its way, and a line as it is logged.
#pragma once

#include <cstdint>

#include "zumi/Utility/GUtString.h"

namespace X7::chat {

struct ChatEnd {
    // 0 is nobody.
    int32_t id = 0;
    GUtString name;
};

struct ChatEnds {
    ChatEnd first;
    ChatEnd second;

    // In either order.
    bool AreBetween(int32_t a, int32_t b) const {
        return (first.id == a && second.id == b) || (first.id == b && second.id == a);
    }
};

// One that arrives goes from the first end to the second, and one that is sent from the second to the first.
struct PrivateChatMsg {
    GUtString content;
    ChatEnds ends;
};

struct PrivateChatLog {
    ChatEnd sender;
    ChatEnd receiver;
    GUtString content;
    // Local time: "2010-03-05 08:04:09".
    GUtString time;
    // No window has shown it yet.
    bool pending = true;
};

// The present, in the form of PrivateChatLog::time.
GUtString GetChatLogTime();

}  // namespace X7::chat
