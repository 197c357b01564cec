#include "client/model/tables/CompetitionTables.h"

#include <algorithm>

#include "platform/Text.h"
#include "zumi/Utility/GUtLog.h"

namespace X7 {

void MatchAwardEntry::ReadColumns(ColumnReader& row) {
    GUtString items;
    row.Read(m_iAwardID, m_ranks, m_strRankExplain, m_iAwardHP, m_iAwardChrisma, m_iAwardGameMoney, m_iAwardExp, items);
    row.Read(m_strNotice, m_strDescription, m_strItemList);
    for (const GUtString& piece : SplitCell(items, ';')) {
        int32_t templateID = 0;
        int32_t count = 1;
        // Item 0 counts like any other; a piece without a number gives no item.
        if (ReadCellIntPair(piece, templateID, count) > 0) m_items[templateID] = count;
    }
}

MatchAwardEntry* MatchAwardTable::FindRankEntry(int32_t awardID, int32_t rank) const {
    return FindIf([&](const MatchAwardEntry& award) { return award.AwardID() == awardID && award.InRank(rank); });
}

int32_t MatchAwardTable::GetRankCount(int32_t awardID) const {
    const MatchAwardEntry* last = nullptr;
    FindIf([&](const MatchAwardEntry& award) {
        if (award.AwardID() == awardID) last = &award;
        return last && last != &award;
    });
    return last ? last->GetRankEnd() : 0;
}

void MatchStageEntry::ReadColumns(ColumnReader& row) {
    row.Read(m_iRuleID, m_iStageIndex, m_strName, m_strStageText, m_iStageRule, m_iDispatchRule, m_iRound,
             m_iTurnPerRound);
    row.Read(m_playingCounts, m_iUpPercent, m_iUpBringScoreRule, m_params, m_iStageScore, m_iAppScoreTimes, m_iOutLine,
             kUnusedColumn, m_iUpCountPerDesk, m_iDownCountPerDesk);
    for (const GUtString& piece : SplitCell(row.Next(), ';')) ReadIslandStage(piece);
}

// "1-5:3"
void MatchStageEntry::ReadIslandStage(const GUtString& piece) {
    const std::vector<GUtString> parts = SplitCell(piece, ':');
    GUtCheck(parts.size() == 2, "sVecStage.size()==2");
    if (parts.size() < 2) return;
    IslandStage& stage = m_islandStages.emplace_back();
    ReadCellIntPair(parts[0], stage.begin, stage.end);
    stage.times = parts[1].ToInt();
    debug_out.Warning(" islandstage："_gbk, " iBegin=%d, iEnd=%d,iTime=%d\n", stage.begin, stage.end, stage.times);
}

int32_t MatchStageEntry::GetIsLandStageIndex(int32_t turn) const {
    if (turn == 0) return 1;
    int32_t position = 0;
    for (const IslandStage& stage : m_islandStages) {
        ++position;
        if (InOpenRange(turn, stage.begin, stage.end)) break;
    }
    return position;
}

void MatchStageEntry::GetIsLandStageInfo(int32_t turn, int32_t& begin, int32_t& end, int32_t& times) const {
    if (m_islandStages.empty()) return;
    const IslandStage stage = GetIsLandStageInfoAt(GetIsLandStageIndex(turn));
    begin = stage.begin;
    end = stage.end;
    times = stage.times;
}

MatchStageEntry::IslandStage MatchStageEntry::GetIsLandStageInfoAt(int32_t position) const {
    if (m_islandStages.empty()) return {};
    return m_islandStages[std::clamp(position, 1, GetIsLandStageCount()) - 1];
}

int32_t MatchRuleTable::GetStageCount(int32_t ruleID) const {
    return CountIf([&](const MatchStageEntry& stage) { return stage.RuleID() == ruleID; });
}

MatchStageEntry* MatchRuleTable::GetStageEntry(int32_t ruleID, int32_t stageIndex) const {
    return FindIf(
        [&](const MatchStageEntry& stage) { return stage.RuleID() == ruleID && stage.StageIndex() == stageIndex; });
}

}  // namespace X7
