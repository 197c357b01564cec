// The systems that hold the players: the lobby's player centre with the one lobby player, and a region's player system
// with a player for each entity. Both report to their stage through PlayerHost.
#pragma once

#include <memory>

#include "client/model/CtPlayer.h"
#include "client/systems/SubSystem.h"
#include "zumi/Utility/GUtSafePtrMap.h"

class ESvCtClient;

namespace X7 {

struct SPRMSG_ENTER_REGION_RESULT;
struct SPRMSG_GET_PLAYERINFO_RESULT;
struct SPRMSG_PLAYER_DATA;
struct SPRMSG_UPDATE_ICON_RESULT;

class PlayerSystem : public SubSystem {
public:
    static constexpr int kSystemID = 4;

    GUtString GetName() const override { return "PlayerSystem"; }
    int GetID() const override { return kSystemID; }

    // Its stage, as each of the two. Null while it is not registered in one.
    PlayerHost* GetHost() const;
    ESvCtClient* GetClient() const;

    // Null in a region until the local player's entity has come.
    CtMainPlayer* GetMainPlayer() const { return m_pMainPlayer; }
    CtPlayer* GetPlayer(int32_t playerID) const { return m_players.Find(playerID); }
    // Case counts.
    CtPlayer* FindPlayerByName(std::string_view name) const;
    // In the order of their IDs, with one cursor that survives removals.
    CtPlayer* GetFirstPlayer() const { return m_players.GetFirst(); }
    CtPlayer* GetNextPlayer() const { return m_players.GetNext(); }
    // For a range-for, which leaves that cursor alone.
    const GUtSTLPtrMap<int32_t, CtPlayer>& GetPlayers() const { return m_players; }

    // Both tell the stage. A player replaces an older one of its ID.
    void AddPlayer(std::unique_ptr<CtPlayer> player);
    void RemovePlayer(int32_t playerID);
    // Deletes the players without a word to the stage.
    void Clear() { m_players.Clear(); }

protected:
    void Enter(int32_t playerID, std::unique_ptr<CtPlayer> player);

    GUtWeak<CtMainPlayer> m_pMainPlayer;

private:
    GUtSTLPtrMap<int32_t, CtPlayer> m_players{kOwnsElements};
};

class CtPlayerSystem : public PlayerSystem {
public:
    bool RegisterMsgFactories() override { return true; }

    void OnCreate(NetEntity& entity);
    void OnDelete(const NetEntity& entity);
};

class CtPlayerCenter : public PlayerSystem {
public:
    CtPlayerCenter();

    // The one lobby player of the program. It outlives every stage.
    static CtLobbyPlayer& GetLobbyPlayer();

    // Takes over what the player has become in a region.
    void SetMainPlayer(const CtMainPlayer* player);

    bool RegisterMsgFactories() override;

private:
    void OnPlayerData(const SPRMSG_PLAYER_DATA& msg);
    void OnEnterRegionResult(const SPRMSG_ENTER_REGION_RESULT& msg);
    void OnUpdateIconResult(const SPRMSG_UPDATE_ICON_RESULT& msg);
    void OnGetPlayerInforesult(const SPRMSG_GET_PLAYERINFO_RESULT& msg);
};

}  // namespace X7
