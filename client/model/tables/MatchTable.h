// A match list: which application a match runs, its desks, who may see and enter it, and what it costs and pays.
#pragma once

#include "client/model/tables/Table.h"

namespace X7 {

class MatchEntry : public TableRow {
public:
    static constexpr int kColumnCount = 64;

    int32_t MatchID() const { return EntryID(); }
    int32_t RegionID() const { return m_iRegionID; }
    bool Invlid() const { return m_bInvlid; }
    const GUtString& Name() const { return m_strName; }
    int32_t Type() const { return m_iType; }
    int32_t AppID() const { return m_iAppID; }
    int32_t GroupID() const { return m_iGroupID; }
    int32_t ParentID() const { return m_iParentID; }
    int32_t BaseScore() const { return m_iBaseScore; }
    int32_t MinMoneyPerTurn() const { return m_moneyPerTurn.first; }
    int32_t MaxMoneyPerTurn() const { return m_moneyPerTurn.second; }
    int32_t AppScoreTimes() const { return m_iAppScoreTimes; }
    int32_t TurnScore() const { return m_iTurnScore; }
    int32_t EnterTax() const { return m_iEnterTax; }
    float WinTax() const { return m_fWinTax; }
    int32_t DeskTax() const { return m_iDeskTax; }
    int32_t VisableMinExpLevel() const { return m_iVisableMinExpLevel; }
    int32_t VisableMinGameMoney() const { return m_iVisableMinGameMoney; }
    bool SceneVisable() const { return m_bSceneVisable; }
    bool DeskVisable() const { return m_bDeskVisable; }
    bool OtherPlayerVisable() const { return m_bOtherPlayerVisable; }
    int32_t BeginDeskID() const { return m_desks.first; }
    int32_t DeskCount() const { return m_desks.second; }
    int32_t DeskSeatNum() const { return m_iDeskSeatNum; }
    int32_t MaxOnline() const { return m_iMaxOnline; }
    int32_t MinGameTime() const { return m_gameTimes.first; }
    int32_t MaxGameTime() const { return m_gameTimes.second; }
    int32_t MinExpLevel() const { return m_expLevels.first; }
    int32_t MaxExpLevel() const { return m_expLevels.second; }
    int32_t MinGameMoney() const { return m_gameMoney.first; }
    int32_t MaxGameMoney() const { return m_gameMoney.second; }
    bool CanChat() const { return m_bCanChat; }
    bool CanLookOn() const { return m_bCanLookOn; }
    bool NeedRegister() const { return m_bNeedRegister; }
    int32_t VipLevel() const { return m_iVipLevel; }
    int32_t JobLimit() const { return m_iJobLimit; }
    int32_t ExpAwardPerMinute() const { return m_iExpAwardPerMinute; }
    int32_t ExpAwardPerTurn() const { return m_iExpAwardPerTurn; }
    int32_t ExpAwardPerWinTurn() const { return m_iExpAwardPerWinTurn; }
    int32_t ExpAwardPerLoseTurn() const { return m_iExpAwardPerLoseTurn; }
    int32_t RuleID() const { return m_iRuleID; }
    const GUtString& BgSceneFile() const { return m_strBgSceneFile; }
    const GUtString& SceneAIFile() const { return m_strSceneAIFile; }
    const GUtString& SceneUIModel() const { return m_strSceneUIModel; }
    const GUtString& PlayerPanelUIFile() const { return m_strPlayerPanelUIFile; }
    int32_t FireTimeout() const { return m_iFireTimeout; }
    int32_t WaitRunTimeout() const { return m_iWaitRunTimeout; }
    int32_t TaskAward() const { return m_iTaskAward; }

    const GUtString& Text() const { return Name(); }
    int32_t AppMoneyTimes() const { return BaseScore(); }
    int32_t ViewGroup() const { return m_iViewGroup == kOwnViewGroup ? EntryID() : m_iViewGroup; }
    bool isViewGroupRoot() const { return ViewGroup() == EntryID(); }
    bool InOpenTime() const { return m_openWindows.InWindow(); }

    // The index counts from 0. Outside the list they give false and leave `value` alone.
    bool GetParam(int32_t index, int32_t& value) const { return GetListElement(m_gameParams, index, value); }
    bool GameParam(int32_t index, int32_t& value) const { return GetParam(index, value); }

    // The servers judge these. Scripts that ask always get the answer that lets the player try.
    bool InVisableTime() const { return true; }
    bool VisableOnlyRegister() const { return false; }
    void VisableMinGameLevel(int32_t& /*first*/, int32_t& /*second*/) const {}
    bool NeedPwd() const { return false; }
    bool IsValidIP(int32_t /*address*/) const { return true; }
    bool IsForbiddenIP(int32_t /*address*/) const { return false; }
    bool IsValidClub(int32_t /*clubID*/) const { return true; }
    int32_t GetItemCount(int32_t /*templateID*/) const { return 0; }

private:
    static constexpr int32_t kOwnViewGroup = 1;

    void ReadColumns(ColumnReader& row) override;

    int32_t m_iRegionID = 0;
    bool m_bInvlid = false;
    GUtString m_strName;
    int32_t m_iType = 0;
    int32_t m_iAppID = 0;
    int32_t m_iGroupID = 0;
    int32_t m_iParentID = 0;
    int32_t m_iBaseScore = 0;
    IntPair m_moneyPerTurn;
    int32_t m_iAppScoreTimes = 0;
    int32_t m_iTurnScore = 0;
    int32_t m_iEnterTax = 0;
    float m_fWinTax = 0;
    int32_t m_iDeskTax = 0;
    TimeRanges m_visibleTimes;
    int32_t m_iVisableMinExpLevel = 0;
    int32_t m_iVisableMinGameMoney = 0;
    IntPair m_visibleGameLevels;
    bool m_bVisibleOnlyRegistered = false;
    int32_t m_iViewGroup = 0;
    bool m_bSceneVisable = false;
    bool m_bDeskVisable = false;
    bool m_bOtherPlayerVisable = false;
    IntPair m_desks;
    int32_t m_iDeskSeatNum = 0;
    int32_t m_iMaxOnline = 0;
    IntPair m_gameTimes;
    IntPair m_expLevels;
    IntPair m_gameMoney;
    bool m_bCanChat = false;
    bool m_bCanLookOn = false;
    bool m_bNeedRegister = false;
    IpRanges m_allowedAddresses;
    IpRanges m_forbiddenAddresses;
    std::vector<int32_t> m_clubs;
    int32_t m_iVipLevel = 0;
    int32_t m_iJobLimit = 0;
    int32_t m_iExpAwardPerMinute = 0;
    int32_t m_iExpAwardPerTurn = 0;
    int32_t m_iExpAwardPerWinTurn = 0;
    int32_t m_iExpAwardPerLoseTurn = 0;
    int32_t m_iRuleID = 0;
    std::vector<int32_t> m_gameParams;
    GUtString m_strBgSceneFile;
    GUtString m_strSceneAIFile;
    GUtString m_strSceneUIModel;
    GUtString m_strPlayerPanelUIFile;
    int32_t m_iFireTimeout = 0;
    int32_t m_iWaitRunTimeout = 0;
    int32_t m_iTaskAward = 0;
    TimeWindowSet m_openWindows;
};

class MatchTable : public Table<MatchEntry> {};

}  // namespace X7
