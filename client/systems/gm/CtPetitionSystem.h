// The region's line to the game masters: petitions, the answers to chat commands, and a game master's scheduled
// announcements.
#pragma once

#include "client/systems/gm/Announcements.h"
#include "serverframework/ESvSystem.h"
#include "zumi/Utility/GUtTimer.h"

namespace X7::gm {

struct SGMMSG_GMCMD_ACK;

class CtPetitionSystem : public ESvGMSystem {
public:
    // In seconds.
    static constexpr float kReloadPeriod = 60;
    static constexpr float kTickPeriod = 1;

    CtPetitionSystem();

    bool RegisterMsgFactories() override;

    void SubmitMessage(GDsMsg& msg, bool flush = true);
    void SendPetition(uint8_t firstCode, uint8_t secondCode, const GUtString& first, const GUtString& second,
                      const GUtString& third);
    // Only the first one of a stay in the region is sent.
    void ChatToGM(int32_t first, int32_t second, const GUtString& text);

    // Runs the announcements, once a frame.
    void Update(float elapsedSeconds);
    void LoadAnnouncements();
    void SendAnnouncement(const GUtString& text);

private:
    void On_GetGMNotice(const SGMMSG_GMCMD_ACK& msg);
    // The client has nothing to show for these.
    void On_GetSendPetitionResult() {}
    void On_GetPetitionResolved() {}
    void On_GetChatReplayFromGm() {}
    void On_GetSendChatContentResult() {}

    bool m_bChatPending = false;
    GUtTimer m_reloadTimer{kReloadPeriod};
    GUtTimer m_tickTimer{kTickPeriod};
    Announcements m_announcements;
};

}  // namespace X7::gm
