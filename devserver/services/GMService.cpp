#include "devserver/services/GMService.h"

#include "client/systems/gm/GMMessages.h"
#include "devserver/services/ChatService.h"

using namespace X7::gm;

namespace devserver {
namespace {

// The positions in the client's gm/cmds.es.
enum Command { kAnnounce = 1, kKick = 3 };

}  // namespace

GMService::GMService(DevServer& server) : m_server(server) {
    server.On<SGMMSG_GMCMD_REQ>(Role::Gamebase, [this](Session& session, const SGMMSG_GMCMD_REQ& request) {
        const Outcome outcome = Execute(session.account, request.m_iCommandID, request.m_strArguments);
        SGMMSG_GMCMD_ACK answer;
        answer.m_iResult = outcome.done ? 0 : 1;
        answer.m_iCommandID = request.m_iCommandID;
        answer.m_strText = outcome.text;
        answer.m_bFromChat = request.m_bFromChat;
        session.Send(answer);
    });
    server.On<SGMMSG_CLIENT_NEW_PETI>(Role::Gamebase, [](Session& session, const SGMMSG_CLIENT_NEW_PETI&) {
        session.Send(SGMMSG_CLIENT_NEW_PETI_RESULT());
    });
    server.On<SGMMSG_CLIENT_CHAT_TO_GM>(Role::Gamebase, [](Session& session, const SGMMSG_CLIENT_CHAT_TO_GM&) {
        session.Send(SGMMSG_CLIENT_CHAT_TO_GM_RESULT());
    });
}

GMService::Outcome GMService::Execute(const Account& caller, int32_t command, const GUtString& arguments) {
    if (caller.m_iGMRight <= 0) return {false, "You are no game master."};
    if (command == kKick) return Kick(arguments);
    if (command != kAnnounce || arguments.IsEmpty()) return {false, "That command is not valid."};
    m_server.Get<ChatService>().Broadcast(X7::chat::BroadcastKind::System, caller.m_strName, arguments);
    return {true, ""};
}

GMService::Outcome GMService::Kick(const GUtString& playerName) {
    for (const Session* session : m_server.GetSessions(Role::Region)) {
        const GUtString name = session->account.m_strName;
        if (!session->stub || name.GetLower() != playerName.GetLower()) continue;
        session->stub->Disconnect();
        return {true, name + " has been put out of the room."};
    }
    return {false, playerName + " is in no room."};
}

}  // namespace devserver
