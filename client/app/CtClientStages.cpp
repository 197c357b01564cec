// The client's stage machine, and the operations that it passes on to the current stage.
#include "client/app/CtClient.h"
#include "client/app/CtLobbyStage.h"
#include "client/app/CtLoginStage.h"
#include "client/app/CtRegionStage.h"
#include "client/model/PlayerSystem.h"
#include "client/model/TableText.h"
#include "client/model/TextID.h"
#include "client/systems/chat/SCtChatSystem.h"
#include "client/systems/friend/SCtFriendSystem.h"
#include "client/systems/item/CtItemSystem.h"
#include "client/ui/Notices.h"
#include "engine/basic/Clipboard.h"
#include "platform/Machine.h"
#include "zumi/Utility/GUtLog.h"

namespace X7 {
namespace {

std::unique_ptr<CtStage> CreateStage(int32_t stage) {
    switch (stage) {
        case STAGE_LOGIN: return std::make_unique<CtLoginStage>();
        case STAGE_LOBBY: return std::make_unique<CtLobbyStage>();
        case STAGE_REGION: return std::make_unique<CtRegionStage>();
        case STAGE_QUIT: return nullptr;
        default: GUtAssert("0"); return nullptr;
    }
}

}  // namespace

void CtClient::SetNextStage(int32_t stage) {
    if (!m_pStage || stage != m_iStage) m_iNextStage = stage;
}

void CtClient::_StageTranslation() {
    if (m_iNextStage == STAGE_UNSPECIFIED) return;
    if (m_iNextStage == STAGE_GAME_ENDING) {
        m_iNextStage = STAGE_QUIT;
        return;
    }
    if (m_pStage) DetachChild(m_pStage.get());
    std::unique_ptr<CtStage> previous = std::exchange(m_pStage, CreateStage(m_iNextStage));
    m_iPrevStage = std::exchange(m_iStage, m_iNextStage);
    if (m_pStage) AttachChild(m_pStage.get());

    // Quitting runs no "Finalize".
    if (m_iStage == STAGE_QUIT) {
        SetQuit();
    } else if (previous) {
        previous->Leave();
    }
    if (m_pStage && !m_pStage->Initialize()) {
        debug_out.Error("CtClient::_StageTranslation() error", "Current stage: %s initial fail!!",
                        m_pStage->GetName().c_str());
    }
    if (m_pStage && previous) m_pStage->EnterFrom(previous.get());
    previous.reset();
    // Both stages were alive at once, and the heap would stay that large.
    platform::ReleaseFreeMemory();
    // Also a request that a script has made meanwhile.
    m_iNextStage = STAGE_UNSPECIFIED;
}

CtLoginStage* CtClient::GetLoginStage() const {
    return dynamic_cast<CtLoginStage*>(m_pStage.get());
}

CtLobbyStage* CtClient::GetLobbyStage() const {
    return dynamic_cast<CtLobbyStage*>(m_pStage.get());
}

GDsSystem* CtClient::_FindSystem(int systemID) const {
    return m_pStage ? m_pStage->GetSystem(systemID) : nullptr;
}

CtScene* CtClient::LoadScene(const char* file) {
    return m_pStage ? m_pStage->LoadScene(file) : nullptr;
}

CtScene* CtClient::GetScene(const char* file) const {
    return m_pStage ? m_pStage->GetScene(file) : nullptr;
}

void CtClient::ShowHorScrollMsg(const char* text) const {
    X7_HorScrollMsg(text);
}

CtMainPlayer* CtClient::GetMainPlayer() const {
    const PlayerSystem* players = FindSystem<PlayerSystem>();
    return players ? players->GetMainPlayer() : nullptr;
}

PlayerSystem* CtClient::_GetRegionPlayers() const {
    return m_iStage == STAGE_REGION ? FindSystem<PlayerSystem>() : nullptr;
}

CtPlayer* CtClient::GetPlayer(int32_t playerID) const {
    const PlayerSystem* players = _GetRegionPlayers();
    return players ? players->GetPlayer(playerID) : nullptr;
}

CtPlayer* CtClient::GetFirstPlayer() const {
    const PlayerSystem* players = _GetRegionPlayers();
    return players ? players->GetFirstPlayer() : nullptr;
}

CtPlayer* CtClient::GetNextPlayer() const {
    const PlayerSystem* players = _GetRegionPlayers();
    return players ? players->GetNextPlayer() : nullptr;
}

void CtClient::SendPrivateMsg(int32_t playerID) const {
    const CtPlayer* player = GetPlayer(playerID);
    auto* chat = FindSystem<chat::SCtChatSystem>();
    if (!player || !chat || player == GetMainPlayer()) return;
    chat->GetPrivateChat().OpenPrivateChatSession(playerID, player->GetPlayerName());
}

void CtClient::AddFriend(int32_t playerID) const {
    const CtPlayer* player = GetPlayer(playerID);
    auto* friends = FindSystem<relation::SCtFriendSystem>();
    if (!player || !friends) return;
    if (player == GetMainPlayer()) return X7_UpperFadeMsg(TableText(TextID::FriendIsSelf));
    friends->AddFriend(playerID, player->GetPlayerName());
}

int32_t CtClient::GetItemAmountByTID(int32_t tid) const {
    const auto* items = m_iStage == STAGE_REGION ? FindSystem<item::CtItemSystem>() : nullptr;
    return items ? items->GetItemAmountByTID(tid) : 0;
}

void CtClient::OnCopyNickName(int32_t playerID) const {
    if (const CtPlayer* player = GetPlayer(playerID)) SetClipboardText(player->GetPlayerName());
}

void CtClient::EnterRegion(int32_t regionID) {
    if (CtLobbyStage* lobby = GetLobbyStage()) {
        lobby->EnterRegion(regionID);
    } else {
        debug_out.Warning("CtClient::EnterRegion() warning", "has been in game");
    }
}

int32_t CtClient::FindRegionState(int32_t regionID) const {
    const CtLobbyStage* lobby = GetLobbyStage();
    return lobby ? lobby->FindRegionState(regionID) : 0;
}

void CtClient::OnDownloadUpdate(int32_t gameID, int32_t progress) {
    if (CtLobbyStage* lobby = GetLobbyStage()) lobby->OnDownloadUpdate(gameID, progress);
}

bool CtClient::TakeFirstLobbyEntry() {
    return !std::exchange(m_bLobbyEntered, true);
}

}  // namespace X7
