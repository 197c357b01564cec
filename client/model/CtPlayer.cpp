#include "client/model/CtPlayer.h"

#include "client/model/NetEntity.h"
#include "client/model/PlayerHost.h"
#include "client/model/PlayerSystem.h"
#include "client/systems/player/PlayerMessages.h"
#include "serverframework/ESvCtClient.h"

namespace X7 {

CtPlayer::CtPlayer(PlayerSystem* system, NetEntity* entity) : Player(entity), m_pSystem(system) {}

CtPlayer::CtPlayer(PlayerSystem* system, std::unique_ptr<NetEntity> entity) : CtPlayer(system, entity.get()) {
    m_pOwnEntity = std::move(entity);
}

CtPlayer::~CtPlayer() {
    ExpireHandles();
}

PlayerHost* CtPlayer::GetHost() const {
    return m_pSystem ? m_pSystem->GetHost() : nullptr;
}

AppScoreItem* CtPlayer::GetScoreItem(int32_t appID) {
    const auto found = m_scoreItems.find(appID);
    return found == m_scoreItems.end() ? nullptr : &found->second;
}

void CtPlayer::SetScoreItem(const AppScoreItem& item) {
    // The argument may be the very item that is replaced.
    const AppScoreItem copy = item;  // NOLINT(performance-unnecessary-copy-initialization)
    RemoveScoreItem(copy);
    UpdateScoreItem(copy);
}

void CtPlayer::RemoveScoreItem(const AppScoreItem& item) {
    m_scoreItems.erase(int32_t{item.m_iAppID});
}

void CtPlayer::OnPropertyChanged(int /*index*/, GScElement& element) {
    if (PlayerHost* host = GetHost()) host->OnPlayerChange(*this, element);
}

void CtMainPlayer::OnPropertyChanged(int index, GScElement& element) {
    const auto property = static_cast<PlayerProperty>(element.GetElementID());
    const bool isMoney = property == PlayerProperty::Money || property == PlayerProperty::GameMoney;
    if (PlayerHost* host = GetHost(); host && isMoney) host->OnMoneyChanged();
    CtPlayer::OnPropertyChanged(index, element);
}

CtLobbyPlayer::CtLobbyPlayer() : CtMainPlayer(nullptr, nullptr) {
    using enum PlayerProperty;
    for (const PlayerProperty kept :
         {PlayerID, AccountID, GMRight, Level, Gender, ResourceID, Show, Mode, Skin, Money, GameMoney, Exp, HP}) {
        m_properties[kept] = 0;
    }
}

void CtLobbyPlayer::SetSystem(PlayerSystem* system) {
    m_pSystem = system;
}

int32_t CtLobbyPlayer::GetProperty(PlayerProperty property) const {
    const auto found = m_properties.find(property);
    return found == m_properties.end() ? 0 : found->second;
}

void CtLobbyPlayer::SetProperty(PlayerProperty property, int32_t value) {
    if (const auto found = m_properties.find(property); found != m_properties.end()) found->second = value;
}

bool CtLobbyPlayer::UpdateIcon(int32_t icon) {
    SPRMSG_UPDATE_ICON msg;
    msg.m_iAccountID = GetAccountID();
    msg.m_iIcon = icon;
    const ESvCtClient* lobby = m_pSystem ? m_pSystem->GetClient() : nullptr;
    return lobby && lobby->SendToGamebase(msg);
}

}  // namespace X7
