#include "client/systems/chat/ChatCommand.h"

#include "client/model/Settings.h"
#include "engine/script/CLuaScript.h"
#include "platform/Text.h"
#include "zumi/Utility/GUtLog.h"

namespace X7::chat {

namespace {

constexpr const char* kErrorTitle = "SCtChatSystem::PreProcessCmd() Error";

bool IsNamed(const CLuaTable& entry, std::string_view name) {
    const CLuaValue value = entry.Get("Name");
    if (double number = 0; value.GetNumber(number)) return platform::Printf("%.14g", number) == name;
    std::string text;
    return value.GetString(text) && text == name;
}

}  // namespace

std::optional<ChatCommand> FindChatCommand(std::string_view name) {
    CLuaScript script;
    if (script.Execute(GetPathes().script + "gm/cmds.es") != CLuaScript::kExecuted) {
        debug_out.Error(kErrorTitle, "can not find the cmds.lua script");
        return std::nullopt;
    }
    const auto commands = script.GetState().GetGlobal("CmdsParsedByClient").GetTable();
    if (!commands) {
        debug_out.Error(kErrorTitle, "the GmCmdName is not a table");
        return std::nullopt;
    }

    for (ChatCommand command{.id = 1}; command.id <= ChatCommand::kHighestID; ++command.id) {
        const auto entry = commands->Get(command.id).GetTable();
        if (!entry) {
            debug_out.Error(kErrorTitle, "id<%d> is not a table", command.id);
            break;
        }
        if (!IsNamed(*entry, name)) continue;
        entry->Get("Lv").GetInt(command.level);
        return command;
    }
    return std::nullopt;
}

}  // namespace X7::chat
