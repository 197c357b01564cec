// The commands that the chat input accepts after a "#". They are listed in a script, which is read anew for each one.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace X7::chat {

struct ChatCommand {
    static constexpr int32_t kHighestID = 35;

    // Its position in the script, from 1.
    int32_t id = 0;
    // The least game-master right that may use it.
    int32_t level = -1;
};

// A script that is missing or malformed is logged.
std::optional<ChatCommand> FindChatCommand(std::string_view name);

}  // namespace X7::chat
