// What the chat system does with a line that begins with "#" or "@".

#include "client/app/CtClient.h"
#include "client/dialogs/CtUIChat.h"
#include "client/model/PlayerSystem.h"
#include "client/systems/chat/ChatCommand.h"
#include "client/systems/chat/SCtChatSystem.h"
#include "client/systems/gm/GMMessages.h"
#include "client/ui/CtUISystem.h"
#include "zumi/Utility/GUtLog.h"

namespace X7::chat {

namespace {

constexpr char kCommandPrefix = '#';
constexpr char kSpeakerPrefix = '@';
// The one command that the client carries out itself.
constexpr std::string_view kRobotCommand = "lie";

// The first word, and whatever follows its blank.
std::pair<std::string_view, std::string_view> SplitWord(std::string_view text) {
    const size_t blank = text.find(' ');
    if (blank == std::string_view::npos) return {text, ""};
    return {text.substr(0, blank), text.substr(blank + 1)};
}

}  // namespace

bool SCtChatSystem::PreProcessCmd(const char* text) {
    if (!text) return false;
    if (text[0] == kSpeakerPrefix) {
        SendSpeakerMsg(text + 1);
        return true;
    }
    if (text[0] != kCommandPrefix) return false;

    const auto [name, arguments] = SplitWord(text + 1);
    const auto command = FindChatCommand(name);
    if (!command) return false;
    const CtMainPlayer* player = gClient->GetMainPlayer();
    if (!player) {
        debug_out.Error("SCtChatSystem::PreProcessCmd() Error!", "can not find the main player");
        return false;
    }
    if (player->GetGMRight() < command->level) return false;

    if (name == kRobotCommand) {
        MakeRobotSpeak(arguments);
        return true;
    }
    gm::SGMMSG_GMCMD_REQ request;
    request.m_iCommandID = command->id;
    request.m_strArguments = GUtString(arguments);
    request.m_bFromChat = true;
    SendToGamebase(*this, request);
    return true;
}

void SCtChatSystem::MakeRobotSpeak(std::string_view arguments) {
    CtUIChat* window = gClient->GetUISystem()->GetUIChat();
    if (!window) return;
    const int32_t channel = window->GetChannel();
    const auto refuse = [&](const char* reason) { window->AddMessage(channel, 0, kGameMasterName, reason); };

    const auto [name, line] = SplitWord(arguments);
    if (name.empty() || line.empty()) return refuse("invalid params! #lie [name] [msg]");
    const auto* players = gClient->FindSystem<CtPlayerSystem>();
    const CtPlayer* robot = players ? players->FindPlayerByName(name) : nullptr;
    if (!robot) return refuse("invalid player");
    if (robot->getJob() == 0) return refuse("the player is not robot");

    if (channel == kChannelGeneral) SendGroupMsg(line, channel, robot->GetPlayerID());
    if (channel == kChannelSpeaker) SendSpeakerMsg(line, robot->GetPlayerID());
}

}  // namespace X7::chat
