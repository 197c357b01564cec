// The tables "app" and "applevel". An application is a game as the lobby sees it: its scores and money, when players
// may register and when it runs, and what registering takes.
#pragma once

#include "client/model/tables/Table.h"

namespace X7 {

class AppEntry : public TableRow {
public:
    static constexpr int kColumnCount = 40;
    enum FeeKind { kFeeInMoney = 1, kFeeInGameMoney = 2 };
    // How many of each item template a registration takes.
    using Tickets = std::map<int32_t, int32_t>;

    const GUtString& Text() const { return m_strText; }
    int32_t GameID() const { return m_iGameID; }
    bool CanSave() const { return m_bCanSave; }
    int32_t AppMoneyTypeID() const { return m_iAppMoneyTypeID; }
    float AppMoneyRate() const { return m_fAppMoneyRate; }
    bool ScoreVisable() const { return m_bScoreVisable; }
    const GUtString& ScoreName() const { return m_strScoreName; }
    int32_t DefaultScore() const { return m_iDefaultScore; }
    bool NeedRegister() const { return m_bNeedRegister; }
    int32_t RegMinGameTime() const { return m_iRegMinGameTime; }
    int32_t RegMinExpLevel() const { return m_iRegMinExpLevel; }
    int32_t RegMinGameMoney() const { return m_iRegMinGameMoney; }
    int32_t FeeType() const { return m_iFeeType; }
    int32_t FeeValue() const { return m_iFeeValue; }
    int32_t AwardTableID() const { return m_iAwardTableID; }
    int32_t MaxTurn() const { return m_turns.second; }
    const GUtString& RegCondDesc() const { return m_strRegCondDesc; }
    const GUtString& RegFeeDesc() const { return m_strRegFeeDesc; }
    const GUtString& MatchLogo() const { return m_strMatchLogo; }
    const GUtString& MatchDesc() const { return m_strMatchDesc; }
    const GUtString& BussDesc() const { return m_strBussDesc; }
    const GUtString& CompetitionDesc() const { return m_strCompetitionDesc; }
    int32_t VipFeeValue(int32_t /*vipKind*/ = 1) const { return m_iVipFeeValue; }
    const Tickets& GetTickets() const { return m_tickets; }
    const Tickets& GetVipTickets() const { return m_vipTickets; }

    bool InRegTime() const { return m_regWindows.InWindow(); }
    bool InRunTime() const { return m_runWindows.InWindow(); }
    // The low 32 bits of the time; 0 without such a window.
    int32_t GetBeginRegTime() const { return static_cast<int32_t>(m_regWindows.GetBeginTime()); }
    int32_t GetEndRegTime() const { return static_cast<int32_t>(m_regWindows.GetEndTime()); }
    int32_t GetNextBeginRegTime() const { return static_cast<int32_t>(m_regWindows.GetNextBeginTime()); }
    int32_t GetNextEndRegTime() const { return static_cast<int32_t>(m_regWindows.GetNextEndTime()); }
    int32_t GetBeginRunTime() const { return static_cast<int32_t>(m_runWindows.GetBeginTime()); }
    int32_t GetEndRunTime() const { return static_cast<int32_t>(m_runWindows.GetEndTime()); }
    int32_t GetNextBeginRunTime() const { return static_cast<int32_t>(m_runWindows.GetNextBeginTime()); }
    int32_t GetNextEndRunTime() const { return static_cast<int32_t>(m_runWindows.GetNextEndTime()); }

private:
    void ReadColumns(ColumnReader& row) override;

    GUtString m_strText;
    int32_t m_iGameID = 0;
    bool m_bCanSave = true;
    int32_t m_iAppMoneyTypeID = 0;
    float m_fAppMoneyRate = 0;
    bool m_bScoreVisable = false;
    GUtString m_strScoreName;
    int32_t m_iDefaultScore = 0;
    bool m_bNeedRegister = false;
    int32_t m_iRegMinGameTime = 0;
    int32_t m_iRegMinExpLevel = 0;
    int32_t m_iRegMinGameMoney = 0;
    int32_t m_iFeeType = 0;
    int32_t m_iFeeValue = 0;
    int32_t m_iVipFeeValue = 0;
    int32_t m_iAwardTableID = 0;
    IntPair m_turns;
    GUtString m_strRegCondDesc;
    GUtString m_strRegFeeDesc;
    GUtString m_strMatchLogo;
    GUtString m_strMatchDesc;
    GUtString m_strBussDesc;
    GUtString m_strCompetitionDesc;
    TimeWindowSet m_regWindows;
    TimeWindowSet m_runWindows;
    Tickets m_tickets;
    Tickets m_vipTickets;
};

class AppTable : public Table<AppEntry> {};

// A named level for a range of an application's scores. A maximum of 0 leaves the range open.
class AppLevelEntry : public TableRow {
public:
    static constexpr int kColumnCount = 12;

    int32_t GetAppID() const { return m_iAppID; }
    int32_t GetLevel() const { return m_iLevel; }
    int32_t GetMinValue() const { return m_iMinValue; }
    int32_t GetMaxValue() const { return m_iMaxValue; }
    int32_t GetIconID() const { return m_iIconID; }
    const GUtString& GetLevelName() const { return m_strLevelName; }

private:
    void ReadColumns(ColumnReader& row) override;

    int32_t m_iAppID = 0;
    int32_t m_iLevel = 0;
    int32_t m_iMinValue = 0;
    int32_t m_iMaxValue = 0;
    int32_t m_iIconID = 0;
    GUtString m_strLevelName = "0";
};

class AppLevelTable : public Table<AppLevelEntry> {
public:
    // Gives 0 and "-" when no level holds the value.
    void LevelName(int32_t appID, int32_t value, int32_t& iconID, GUtString& name) const;
};

}  // namespace X7
