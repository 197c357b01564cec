// Passes chat on. Only a player in a region has a chat window, so only those get any.
#pragma once

#include "client/systems/chat/ChatMessages.h"
#include "devserver/DevServer.h"

namespace devserver {

class ChatService : public Service {
public:
    explicit ChatService(DevServer& server);

    // A speaker message to everyone.
    void Broadcast(X7::chat::BroadcastKind kind, const GUtString& senderName, const GUtString& content);

private:
    // The session's own player, or the robot that a game master speaks for. Null for anyone else.
    const X7::NetEntity* FindSpeaker(const Session& session, int32_t speakerID) const;
    void SendFromCommunity(const Session& listener, GDsMsg& msg) const;

    X7::chat::PrivateResult PassOnPrivate(const Session& session, const X7::chat::SChatMsgPrivate& msg) const;
    X7::chat::BroadcastResult PassOnSpeaker(const Session& session, const X7::chat::SChatClRgMsgBroadcast& msg);
    void OnGroup(const Session& session, const X7::chat::SChatMsgGroup& msg) const;
    static void OnDesk(const Session& session, const X7::chat::SChatCmRgMsgGroup& msg);

    DevServer& m_server;
};

}  // namespace devserver
