// The private conversations of one stay in a region: a session for each pair of players, shown on request in the
// private chat window.
#pragma once

#include <vector>

#include "client/systems/chat/PrivateChatStore.h"
#include "client/systems/chat/SCtPrivateChatSession.h"

namespace X7 {
class CtUIPrivateChatDialog;
}

namespace X7::chat {

class SCtChatSystem;

class SCtPrivateChat : public GUtWeakTarget {
public:
    explicit SCtPrivateChat(SCtChatSystem& owner) : m_owner(owner) {}

    // Opens the account's log. Without one, conversations work but are not kept.
    bool Initialize();
    SCtChatSystem& GetChatSystem() const { return m_owner; }

    // A local ID of 0 stands for the main player, here and below.
    void OpenPrivateChatSession(int32_t peerID, const GUtString& peerName, int32_t localID = 0,
                                const GUtString& localName = {});
    void ClosePrivateChat(int32_t peerID, int32_t localID = 0);
    void OnRecvPrivateMsg(const PrivateChatMsg& msg);

    // Both take the ends in either order.
    SCtPrivateChatSession* FindSession(int32_t first, int32_t second) const;
    SCtPrivateChatSession* FindSessionByNames(const GUtString& first, const GUtString& second) const;
    void RemoveSession(int32_t end1, int32_t end2);

    // Null without a room.
    CtUIPrivateChatDialog* GetDialog();

private:
    SCtPrivateChatSession* _OpenPrivateChatSession(ChatEnds ends);

    SCtChatSystem& m_owner;
    PrivateChatStore m_store;
    std::vector<std::unique_ptr<SCtPrivateChatSession>> m_sessions;
    GUtWeak<CtUIPrivateChatDialog> m_pDialog;
};

}  // namespace X7::chat
