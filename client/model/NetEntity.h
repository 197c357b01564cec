// A player's replicated entity. A region server owns it; the client holds a proxy, which hands every change to its
// player.
#pragma once

#include <array>
#include <deque>

#include "client/model/PlayerProperties.h"
#include "serverframework/ESvGameEntity.h"
#include "zumi/sync/GScString.h"

namespace X7 {

class Player;

class NetEntity : public ESvGameObjEntity, public PlayerProperties {
public:
    static constexpr int kPlayerType = 1;
    static constexpr int kElementCount = 78;

    explicit NetEntity(int entityType = kPlayerType, ESvCtEntitySystem* system = nullptr);
    ~NetEntity() override;

    void SetPlayer(Player* player);
    Player* GetPlayer() const { return m_pPlayer; }

    // A value is clamped to the range of its element.
    int32_t GetProperty(PlayerProperty property) const override;
    void SetProperty(PlayerProperty property, int32_t value) override;
    GUtString GetPlayerName() const override { return m_name.GetValue(); }
    void SetPlayerName(const GUtString& name) override { m_name = name; }

    using ESvGameObjEntity::GetAccountID;
    using ESvGameObjEntity::SetAccountID;
    int32_t GetIcon() const { return GetStoredIcon(); }
    int32_t GetVIPTime() const { return GetBuffFrame(kBuffVIP); }

    void OnElementChanged(int index, GScElement& element) override;
    void OnGroupChanged(uint16_t group) override;
    void OnActiveChanged(bool active) override;

private:
    struct ElementLayout;

    void Attach(const ElementLayout& layout);
    GScInteger* FindInteger(PlayerProperty property) const;

    GUtWeak<Player> m_pPlayer;
    GScString m_name;
    std::deque<GScInteger> m_integers;
    // Its own and those of the base, by element ID.
    std::array<GScInteger*, kElementCount + 1> m_integersByID{};
};

}  // namespace X7
