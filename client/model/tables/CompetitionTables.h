// The tables "matchaward" and "matchrule": what the ranks of a competition earn, and the stages that it runs through.
// Only scripts read them.
#pragma once

#include "client/model/tables/Table.h"

namespace X7 {

class MatchAwardEntry : public TableRow {
public:
    static constexpr int kColumnCount = 12;

    int32_t AwardID() const { return m_iAwardID; }
    int32_t GetRankBegin() const { return m_ranks.first; }
    int32_t GetRankEnd() const { return m_ranks.second; }
    const GUtString& RankExplain() const { return m_strRankExplain; }
    int32_t GetAwardHP() const { return m_iAwardHP; }
    int32_t GetAwardChrisma() const { return m_iAwardChrisma; }
    int32_t GetAwardGameMoney() const { return m_iAwardGameMoney; }
    int32_t GetAwardExp() const { return m_iAwardExp; }
    const GUtString& Notice() const { return m_strNotice; }
    const GUtString& Description() const { return m_strDescription; }
    const GUtString& ItemList() const { return m_strItemList; }
    bool InRank(int32_t rank) const { return InOpenRange(rank, GetRankBegin(), GetRankEnd()); }
    // Counts by item template.
    const std::map<int32_t, int32_t>& GetAwardItems() const { return m_items; }
    int32_t GetAwardItemCount() const { return static_cast<int32_t>(m_items.size()); }

private:
    void ReadColumns(ColumnReader& row) override;

    int32_t m_iAwardID = 0;
    IntPair m_ranks;
    GUtString m_strRankExplain;
    int32_t m_iAwardHP = 0;
    int32_t m_iAwardChrisma = 0;
    int32_t m_iAwardGameMoney = 0;
    int32_t m_iAwardExp = 0;
    GUtString m_strNotice;
    GUtString m_strDescription;
    GUtString m_strItemList;
    std::map<int32_t, int32_t> m_items;
};

class MatchAwardTable : public Table<MatchAwardEntry> {
public:
    MatchAwardEntry* FindRankEntry(int32_t awardID, int32_t rank) const;
    // The last rank in the award's first unbroken run of rows.
    int32_t GetRankCount(int32_t awardID) const;
};

class MatchStageEntry : public TableRow {
public:
    static constexpr int kColumnCount = 20;

    // The multiplier of a range of turns. An end of 0 leaves the range open.
    struct IslandStage {
        int32_t begin = 0;
        int32_t end = 0;
        int32_t times = 0;
    };

    int32_t RuleID() const { return m_iRuleID; }
    int32_t StageIndex() const { return m_iStageIndex; }
    const GUtString& Name() const { return m_strName; }
    const GUtString& StageText() const { return m_strStageText; }
    int32_t StageRule() const { return m_iStageRule; }
    int32_t DispatchRule() const { return m_iDispatchRule; }
    int32_t Round() const { return m_iRound; }
    int32_t TurnPerRound() const { return m_iTurnPerRound; }
    int32_t NeedMinPlayingCount() const { return m_playingCounts.first; }
    int32_t NeedMaxPlayingCount() const { return m_playingCounts.second; }
    int32_t UpPercent() const { return m_iUpPercent; }
    int32_t UpBringScoreRule() const { return m_iUpBringScoreRule; }
    int32_t StageScore() const { return m_iStageScore; }
    int32_t AppScoreTimes() const { return m_iAppScoreTimes; }
    int32_t OutLine() const { return m_iOutLine; }
    int32_t UpCountPerDesk() const { return m_iUpCountPerDesk; }
    int32_t DownCountPerDesk() const { return m_iDownCountPerDesk; }
    // No column fills these three.
    int32_t SortRule() const { return 0; }
    int32_t FreeTimeLen() const { return 0; }
    int32_t NeedTurnCount() const { return 0; }
    // The index counts from 0. Outside the list it gives false and leaves `value` alone.
    bool GetParam(int32_t index, int32_t& value) const { return GetListElement(m_params, index, value); }

    int32_t GetIsLandStageCount() const { return static_cast<int32_t>(m_islandStages.size()); }
    // The position of the island stage that covers the turn, or else of the last one.
    int32_t GetIsLandStageIndex(int32_t turn) const;
    // Without island stages it leaves the outputs alone.
    void GetIsLandStageInfo(int32_t turn, int32_t& begin, int32_t& end, int32_t& times) const;
    // Positions count from 1 and are clamped to the list. An empty list gives zeros.
    IslandStage GetIsLandStageInfoAt(int32_t position) const;
    int32_t GetIsLandStageInfoBegin(int32_t position) const { return GetIsLandStageInfoAt(position).begin; }
    int32_t GetIsLandStageInfoEnd(int32_t position) const { return GetIsLandStageInfoAt(position).end; }
    int32_t GetIsLandStageInfoTimes(int32_t position) const { return GetIsLandStageInfoAt(position).times; }

private:
    void ReadColumns(ColumnReader& row) override;
    void ReadIslandStage(const GUtString& piece);

    int32_t m_iRuleID = 0;
    int32_t m_iStageIndex = 0;
    GUtString m_strName;
    GUtString m_strStageText;
    int32_t m_iStageRule = 0;
    int32_t m_iDispatchRule = 0;
    int32_t m_iRound = 0;
    int32_t m_iTurnPerRound = 0;
    IntPair m_playingCounts;
    int32_t m_iUpPercent = 0;
    int32_t m_iUpBringScoreRule = 0;
    std::vector<int32_t> m_params;
    int32_t m_iStageScore = 0;
    int32_t m_iAppScoreTimes = 0;
    int32_t m_iOutLine = 0;
    int32_t m_iUpCountPerDesk = 0;
    int32_t m_iDownCountPerDesk = 0;
    std::vector<IslandStage> m_islandStages;
};

class MatchRuleTable : public Table<MatchStageEntry> {
public:
    int32_t GetStageCount(int32_t ruleID) const;
    MatchStageEntry* GetStageEntry(int32_t ruleID, int32_t stageIndex) const;
};

}  // namespace X7
