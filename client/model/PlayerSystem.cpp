#include "client/model/PlayerSystem.h"

#include "client/model/NetEntity.h"
#include "client/model/PlayerHost.h"
#include "serverframework/ESvCtClient.h"

namespace X7 {

PlayerHost* PlayerSystem::GetHost() const {
    return dynamic_cast<PlayerHost*>(GetParentApp());
}

ESvCtClient* PlayerSystem::GetClient() const {
    return dynamic_cast<ESvCtClient*>(GetParentApp());
}

CtPlayer* PlayerSystem::FindPlayerByName(std::string_view name) const {
    for (CtPlayer* player : m_players) {
        if (player->GetPlayerName().Str() == name) return player;
    }
    return nullptr;
}

void PlayerSystem::AddPlayer(std::unique_ptr<CtPlayer> player) {
    if (!player) return;
    const int32_t playerID = player->GetPlayerID();
    Enter(playerID, std::move(player));
}

void PlayerSystem::Enter(int32_t playerID, std::unique_ptr<CtPlayer> player) {
    CtPlayer& entered = *player;
    m_players.Remove(playerID);
    m_players.Insert(playerID, std::move(player));
    if (PlayerHost* host = GetHost()) host->OnPlayerEnter(entered);
}

void PlayerSystem::RemovePlayer(int32_t playerID) {
    CtPlayer* player = GetPlayer(playerID);
    if (PlayerHost* host = GetHost(); host && player) host->OnPlayerLeave(*player);
    m_players.Remove(playerID);
}

void CtPlayerSystem::OnCreate(NetEntity& entity) {
    const int32_t playerID = entity.GetEntityID();
    if (const ESvCtClient* stage = GetClient(); !stage || stage->GetClientID() != playerID) {
        return Enter(playerID, std::make_unique<CtPlayer>(this, &entity));
    }
    auto player = std::make_unique<CtMainPlayer>(this, &entity);
    m_pMainPlayer = player.get();
    Enter(playerID, std::move(player));
}

void CtPlayerSystem::OnDelete(const NetEntity& entity) {
    RemovePlayer(entity.GetEntityID());
}

}  // namespace X7
