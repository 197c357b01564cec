#include "client/systems/gm/CtPetitionSystem.h"

#include <cmath>

#include "client/app/CtClient.h"
#include "client/app/CtStage.h"
#include "client/dialogs/CtUIChat.h"
#include "client/model/CtPlayer.h"
#include "client/systems/SubSystem.h"
#include "client/systems/chat/SCtChatSystem.h"
#include "client/systems/gm/GMMessages.h"
#include "platform/FileSystem.h"
#include "platform/Gbk.h"
#include "zumi/Utility/GUtLog.h"

namespace X7::gm {

namespace {

constexpr const char* kAnnouncementFile = "GongGao.txt";

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
    text.remove_prefix(std::min(text.find_first_not_of(kWhiteSpace), text.size()));
    return text.substr(0, text.find_last_not_of(kWhiteSpace) + 1);
}

}  // namespace

CtPetitionSystem::CtPetitionSystem() {
    LoadAnnouncements();
}

bool CtPetitionSystem::RegisterMsgFactories() {
    GDS_MSG_RECEIVE(SGMMSG_CLIENT_NEW_PETI_RESULT, On_GetSendPetitionResult);
    GDS_MSG_RECEIVE(SGMMSG_CLIENT_CHAT_TO_GM_RESULT, On_GetSendChatContentResult);
    GDS_MSG_RECEIVE(SGMMSG_GMTOOL_CHAT_TO_USR_RELAY, On_GetChatReplayFromGm);
    GDS_MSG_RECEIVE(SGMMSG_GB2CT_PETI_RESOLVED, On_GetPetitionResolved);
    GDS_MSG_RECEIVE(SGMMSG_GMCMD_ACK, On_GetGMNotice);
    return true;
}

void CtPetitionSystem::SubmitMessage(GDsMsg& msg, bool flush) {
    const CtStage* stage = GetStageOf(*this);
    if (!stage) return debug_out.Error("CtPetitionSystem::SubmitMessage() Error", "can not find region stage");
    GDsStub* gamebase = stage->GetGamebaseStub();
    if (gamebase && gamebase->Send(msg, flush)) debug_out.DisplayMsg(false, "[Send content]", "send success!");
}

void CtPetitionSystem::SendPetition(uint8_t firstCode, uint8_t secondCode, const GUtString& first,
                                    const GUtString& second, const GUtString& third) {
    SGMMSG_CLIENT_NEW_PETI petition;
    petition.m_iFirstCode = firstCode;
    petition.m_iSecondCode = secondCode;
    petition.m_strFirst = first;
    petition.m_strSecond = second;
    petition.m_strThird = third;
    SubmitMessage(petition);
}

void CtPetitionSystem::ChatToGM(int32_t first, int32_t second, const GUtString& text) {
    if (std::exchange(m_bChatPending, true)) return;
    SGMMSG_CLIENT_CHAT_TO_GM chat;
    chat.m_strText = text;
    chat.m_iFirst = first;
    chat.m_iSecond = second;
    SubmitMessage(chat);
}

void CtPetitionSystem::Update(float /*elapsedSeconds*/) {
    const CtMainPlayer* player = gClient->GetMainPlayer();
    if (!player || player->GetGMRight() <= 0) return;

    if (m_reloadTimer.IsTimeUp()) {
        LoadAnnouncements();
        m_reloadTimer.Restart();
    }
    if (!m_tickTimer.IsTimeUp()) return;
    // Rounding up makes most ticks count twice, and the intervals in existing files allow for that.
    const auto due = m_announcements.Advance(static_cast<int32_t>(std::ceil(m_tickTimer.GetElapsed())));
    if (due) SendAnnouncement(*due);
    m_tickTimer.Restart();
}

void CtPetitionSystem::LoadAnnouncements() {
    if (!platform::File(kAnnouncementFile, platform::File::Mode::Update)) return;
    if (const auto contents = platform::ReadFile(kAnnouncementFile)) m_announcements.Load(*contents);
}

void CtPetitionSystem::SendAnnouncement(const GUtString& text) {
    const CtStage* stage = GetStageOf(*this);
    if (auto* chat = stage ? stage->FindSystem<chat::SCtChatSystem>() : nullptr) {
        chat->PreProcessCmd(("#sy " + text).c_str());
    }
}

void CtPetitionSystem::On_GetGMNotice(const SGMMSG_GMCMD_ACK& msg) {
    GUtString text = msg.m_pieces.empty() ? msg.m_strText : GUtString();
    for (const GUtString& piece : msg.m_pieces) text += piece;
    for (std::string_view line : platform::gbk::Split(Trimmed(text), "\n")) {
        if (!line.empty()) ShowChatLine(chat::kChannelGeneral, 0, chat::kGameMasterName, line);
    }
}

}  // namespace X7::gm
