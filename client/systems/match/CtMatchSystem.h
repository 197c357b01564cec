// The matches of a region. It keeps their tree, hands what the server says of them to the game's script, seats the
// server's robots, and sends what the player does to other players.
#pragma once

#include <map>
#include <memory>

#include "client/systems/SubSystem.h"
#include "client/systems/match/MatchMessages.h"

namespace X7 {

class CtMatchInstance;
class CtPlayer;
class CtRegionStage;
class MatchEntry;

class MatchSystem : public SubSystem {
public:
    static constexpr int kSystemID = kMatchGroup;

    GUtString GetName() const override { return "MatchSystem"; }
    int GetID() const override { return kSystemID; }
};

class CtMatchSystem : public MatchSystem {
public:
    explicit CtMatchSystem(CtRegionStage& stage);
    ~CtMatchSystem() override;

    bool RegisterMsgFactories() override;
    CtRegionStage& GetRegionStage() const { return m_stage; }
    // To the region, which has to be connected.
    void Send(GDsMsg& msg) const;

    // Builds the tree under the region's row without a parent.
    void PrepareMatches();
    CtMatchInstance* GetMainMatch() const { return m_pMainMatch; }
    // 0 stands for the main match.
    CtMatchInstance* FindInstance(int32_t matchID) const;
    // A new one comes with everything below it.
    CtMatchInstance* GetOrCreateInstance(const MatchEntry& entry);
    bool LoadChildInstances(CtMatchInstance& match);
    bool CanEnter(CtPlayer& player) const;
    void SyncMainScores();

    // Each tells the player when it is refused.
    void KickPlayerRequest(int32_t targetID);
    void PlayerNoentryRequest(int32_t targetID) const;
    void PlayerNospeakRequest(int32_t targetID) const;
    void PlayerPigRequest(int32_t targetID) const;
    void PlayerGodblessRequest(int32_t targetID) const;
    void ActionRequest(int32_t action, int32_t targetID) const;
    // These two ask for no card.
    void PlayerActionRequest(int32_t matchID, int32_t deskID, int32_t seatID, int32_t targetID) const;
    void SendActionRequest(int32_t matchID, int32_t deskID, int32_t seatID, int32_t action, int32_t param,
                           int32_t targetID) const;

private:
    void _PlayCard(int32_t action, const CtPlayer* target, const GUtString& missingCard) const;
    void _SendAction(int32_t action, const CtPlayer& target) const;

    void OnEnterMatchResult(const SMCMSG_ENTER_RESULT& msg);
    void OnCommonMessage(const SMCMSG_GAME_COMMON& msg);
    void OnMatchMessage(const SMCMSG_MATCH_COMMON& msg);
    // What an action does shows in the players' entities.
    void OnActionEvent(const SMCMSG_MATCH_ACTION& /*msg*/) {}
    void OnMatchRuleInfo(const SMCMSG_MATCH_RULEINFO& msg);
    void OnRankInfo(const SMCMSG_MATCH_RANK& msg);
    void OnRankList(const SMCMSG_MATCH_RANKLIST& msg);
    void OnRankList_Simple(const SMCMSG_MATCH_RANKLIST_SIMPLE& msg);
    void OnRecvRobotInfo(const SMCMSG_MATCH_ROBOTINFO& msg);
    void OnRecvRobotLeave(const SMCMSG_MATCH_ROBOTLEAVE& msg);

    template <class Record>
    void _MergeRanks(const std::vector<Record>& records);
    void _RaiseOwnRank(int32_t rank) const;
    void _Raise(int32_t matchID, MatchMsgID event, std::string_view json) const;

    CtRegionStage& m_stage;
    // By match ID.
    std::map<int32_t, std::unique_ptr<CtMatchInstance>> m_instances;
    CtMatchInstance* m_pMainMatch = nullptr;
    int64_t m_iLastKickTime = 0;
};

}  // namespace X7
