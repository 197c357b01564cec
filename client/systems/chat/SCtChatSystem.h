// The chat of a region: it sends the player's lines, shows those that arrive, and carries out chat commands.
#pragma once

#include "client/systems/chat/ChatMessages.h"
#include "client/systems/chat/SCtPrivateChat.h"
#include "serverframework/ESvSystem.h"
#include "zumi/Utility/GUtSafePtrMap.h"

namespace X7 {
class CtPlayer;
}

namespace X7::chat {

// The sender of the answers to commands.
inline constexpr const char* kGameMasterName = "GM";

class SCtChatSystem : public ESvChChatSystem {
public:
    // In bytes. Speaker messages have no limit.
    static constexpr size_t kLongestContent = 100;

    using UnreadList = GUtSTLPtrMap<int32_t, SChatMsgUnreadPrivateListItem>;

    bool RegisterMsgFactories() override;

    SCtPrivateChat& GetPrivateChat() { return m_privateChat; }
    const UnreadList& GetUnreadPrivate() const { return m_ChatsID2ItemMap; }

    // From the second end to the first. A second ID of 0 stands for the main player.
    void SendPrivateMsg(const PrivateChatMsg& msg);
    // A speaker ID of 0 stands for the main player, here and below.
    void SendGroupMsg(std::string_view content, int32_t channel, int32_t speakerID = 0);
    // A player who cannot pay for it is told so.
    void SendSpeakerMsg(std::string_view content, int32_t speakerID = 0);
    void RequestUnreadPrivate();

    // Deals with a "#command" or an "@speaker message". False means that the text is ordinary chat.
    bool PreProcessCmd(const char* text);

private:
    bool CheckSpeaker(const CtPlayer& speaker) const;
    void MakeRobotSpeak(std::string_view arguments);

    void OnRecvSendPrivateResult(const SChatMsgPrivateResult& msg);
    void OnRecvPrivateAsk(const SChatMsgPrivateAsk& msg);
    void OnRecvGroupAsk(const SChatMsgGroupAsk& msg);
    void OnRecvGroupGroupResult(const SChatMsgGroupResult& msg);
    void OnRecvUnreadPrivate(const SChatMsgUnreadPrivateList& msg);
    void OnRecvBroadcastResult(const SChatRgClMsgBroadcastResult& msg);
    void OnRecvBroadcastAsk(const SChatCmClMsgBroadcastAsk& msg);

    UnreadList m_ChatsID2ItemMap{kOwnsElements};
    SCtPrivateChat m_privateChat{*this};
};

}  // namespace X7::chat
