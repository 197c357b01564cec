// One row of the match list inside a region: a node of the match tree, the holder of that match's scores and ranks, and
// the object through which a game's script talks to the server.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "client/model/AppScoreItem.h"
#include "client/systems/match/RankList.h"
#include "zumi/Utility/GUtSafePtrMap.h"

namespace X7 {

class AppEntry;
class CtEnScoreMap;
class CtMatchSystem;
class CtPlayer;
class MatchEntry;
enum class MatchMsgKind : uint8_t;

class CtMatchInstance : public GUtWeakTarget {
public:
    // Those of the servers' results that the client can tell by itself.
    enum EnterResult { kEnterAllowed = 0, kEnterNeedsVip = 6, kEnterNeedsRegistration = 11, kEnterNotNow = 19 };
    enum GameRight { kMayPlay, kTooLittleGameMoney, kTooMuchGameMoney, kLevelTooLow, kLevelTooHigh };

    CtMatchInstance(CtMatchSystem& system, const MatchEntry& entry);
    ~CtMatchInstance() override;

    int32_t GetID() const;
    const MatchEntry* GetEntry() const { return &m_entry; }
    // Null when the table lacks the match's application.
    const AppEntry* GetAppEntry() const { return m_pAppEntry; }

    // These two refuse a link that would close a circle.
    bool SetParent(CtMatchInstance* parent);
    bool AddChild(CtMatchInstance& child);
    CtMatchInstance* GetParent() const { return m_pParent; }
    const std::vector<GUtWeak<CtMatchInstance>>& GetChildren() const { return m_children; }
    // Makes instances of its own, which the system does not know, for the rows below it that are not attached yet.
    bool LoadChildren();
    // Those rows, one level down.
    std::vector<const MatchEntry*> FindMissingChildren() const;
    int32_t GetViewGroup() const;
    bool IsViewRoot() const;
    CtMatchInstance* GetViewRoot();

    EnterResult CheckEnter(CtPlayer& player) const;
    // These two are about the local player.
    GameRight CheckGameRight(int32_t /*unused*/ = 0, int32_t /*unused*/ = 0, bool /*unused*/ = false) const;
    bool MustRegister() const;

    // The body is a JSON value, or null for none.
    void SendMessage(int32_t id, const char* body) const;
    void SendMatchMessage(int32_t id, std::string_view text, int32_t value) const;
    void SendGameMessage(int32_t subID, int32_t id, std::string_view text, int32_t value) const;
    void RequestStartGame(int32_t subID, int32_t value) const;
    void RequestEnterDesk(int32_t deskID, int32_t seatID, bool flag) const;
    void RequestExitDesk(bool flag) const;
    void RequestRegister(int32_t /*unused*/, int32_t value) const;
    void RequestCancelRegister(int32_t /*unused*/) const;
    // Only the first call counts.
    void RequestScoreListSync();

    // Stores a copy unless the player has an item here, updates the player's own one, and tells the script.
    void AddScoreItem(AppScoreItem& item);
    // Writes into the player's item without a word, or else adds it.
    bool FlushScoreItem(AppScoreItem& item);
    bool DeletePlayerScore(int32_t playerID);
    AppScoreItem* GetScoreItem(int32_t playerID) const { return m_scores.Find(playerID); }
    AppScoreItem* GetMyScoreItem() const;
    // In the order of the players' IDs. A walk holds one of four cursors until it is closed.
    AppScoreItem* GetFirstScore(int& cursor) const { return m_scores.GetFirst(cursor); }
    AppScoreItem* GetNextScore(int cursor) const { return m_scores.GetNext(cursor); }
    void CloseGetScore(int cursor) const { m_scores.EndIteration(cursor); }
    // Among the players that have a score item.
    int32_t GetPlayerCountByGameStatus(int32_t status) const;
    int32_t GetPlayerCountByAppStatus(int32_t status) const;
    int32_t GetOnlineCount() const;

    RankList& GetRanks() { return m_ranks; }
    int32_t GetRankCount() const { return m_ranks.GetCount(); }
    RankInfo* GetRankInfo(int32_t rank) const { return m_ranks.FindByRank(rank); }
    RankInfo* GetPlayerRank(int32_t playerID) const { return playerID > 0 ? m_ranks.FindByPlayer(playerID) : nullptr; }

    // Scripts call these, but the server decides what they are about.
    bool IsVisable(const CtPlayer* /*player*/) const { return true; }
    int32_t GameLevelCondition() const { return 0; }
    void EnterScene() const {}
    void ExitMatch() const {}
    void RequestEnterRegion(int32_t /*regionID*/) const {}
    void ChangeMatch(int32_t /*matchID*/) const {}

private:
    // Whether this or one of its ancestors is an instance of that row.
    bool DescendsFrom(const MatchEntry& entry) const;
    void SendCommon(MatchMsgKind kind, int32_t subID, int32_t id, std::string_view text, int32_t value) const;

    CtMatchSystem& m_system;
    const MatchEntry& m_entry;
    const AppEntry* m_pAppEntry = nullptr;
    GUtWeak<CtMatchInstance> m_pParent;
    std::vector<GUtWeak<CtMatchInstance>> m_children;
    std::vector<std::unique_ptr<CtMatchInstance>> m_ownChildren;
    GUtSafePtrMap<int32_t, AppScoreItem> m_scores{kOwnsElements};
    RankList m_ranks;
    std::unique_ptr<CtEnScoreMap> m_pScoreMap;
};

}  // namespace X7
