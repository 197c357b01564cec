#include "client/model/Player.h"

#include "client/model/NetEntity.h"

namespace X7 {

Player::Player(NetEntity* entity) : m_pEntity(entity) {
    if (entity) entity->SetPlayer(this);
}

int32_t Player::GetEntityID() const {
    return m_pEntity ? m_pEntity->GetEntityID() : 0;
}

int32_t Player::GetUID() const {
    return m_pEntity ? m_pEntity->SyncTypeID() : 0;
}

int32_t Player::GetProperty(PlayerProperty property) const {
    return m_pEntity ? m_pEntity->GetProperty(property) : 0;
}

void Player::SetProperty(PlayerProperty property, int32_t value) {
    if (m_pEntity) m_pEntity->SetProperty(property, value);
}

GUtString Player::GetPlayerName() const {
    return m_pEntity ? m_pEntity->GetPlayerName() : GUtString();
}

void Player::SetPlayerName(const GUtString& name) {
    if (m_pEntity) m_pEntity->SetPlayerName(name);
}

int32_t Player::GetIcon() const {
    const int32_t pig = GetBuff(kBuffPig);
    return pig > 0 && !IsBufferGodbless() ? pig : GetStoredIcon();
}

}  // namespace X7
