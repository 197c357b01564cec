// The client's view of one player. Its properties are those of its replicated entity; without one, or once that is
// gone, they read as 0 and ignore writes.
#pragma once

#include "client/model/PlayerProperties.h"
#include "zumi/Utility/GUtWeak.h"

class GScElement;

namespace X7 {

class NetEntity;

enum GameStatusType {
    kStatusFree,
    kStatusLookon,
    kStatusWaiting,
    kStatusLeavingButLockSeat,
    kStatusWaitJoin,
    kStatusWaitStart,
    kStatusReady,
    kStatusFight,
    kStatusGameOver,
};

class Player : public GUtWeakTarget, public PlayerProperties {
public:
    // It becomes the entity's player.
    explicit Player(NetEntity* entity);
    ~Player() override = default;
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    NetEntity* GetEntity() const { return m_pEntity; }
    int32_t GetEntityID() const;
    // The entity's replication ID.
    int32_t GetUID() const;

    int32_t GetProperty(PlayerProperty property) const override;
    void SetProperty(PlayerProperty property, int32_t value) override;
    GUtString GetPlayerName() const override;
    void SetPlayerName(const GUtString& name) override;

    // The icon to show: a Pig buff replaces the stored one, unless a Godbless buff wards it off.
    virtual int32_t GetIcon() const;

    bool InFree() const { return GetGameStatusType() == kStatusFree; }
    bool IsLookon() const { return GetGameStatusType() == kStatusLookon; }
    bool InWaiting() const { return GetGameStatusType() == kStatusWaiting; }
    bool InLeavingButLockSeat() const { return GetGameStatusType() == kStatusLeavingButLockSeat; }
    bool InWaitJoin() const { return GetGameStatusType() == kStatusWaitJoin; }
    bool InWaitStart() const { return GetGameStatusType() == kStatusWaitStart; }
    bool InReady() const { return GetGameStatusType() == kStatusReady; }
    bool InFight() const { return GetGameStatusType() == kStatusFight; }
    bool InGameOver() const { return GetGameStatusType() == kStatusGameOver; }
    bool InGame() const { return GetGameStatusType() > kStatusReady; }

    void LeavingButLockSeat() { SetGameStatusType(kStatusLeavingButLockSeat); }
    void WaitJoin() { SetGameStatusType(kStatusWaitJoin); }
    void WaitStart() { SetGameStatusType(kStatusWaitStart); }
    void SetReady() { SetGameStatusType(kStatusReady); }
    void SetFight() { SetGameStatusType(kStatusFight); }

    // From the entity, after it has received a change of an element, of a group, and of its being active.
    virtual void OnPropertyChanged(int /*index*/, GScElement& /*element*/) {}
    virtual void OnEntityUpdate(uint16_t /*group*/) {}
    virtual void OnEntityNotify(bool /*active*/) {}

private:
    GUtWeak<NetEntity> m_pEntity;
};

}  // namespace X7
