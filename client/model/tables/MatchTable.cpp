#include "client/model/tables/MatchTable.h"

namespace X7 {

void MatchEntry::ReadColumns(ColumnReader& row) {
    TimeRanges openTimes;
    row.Read(m_iRegionID, m_bInvlid, m_strName, m_iType, m_iAppID, m_iGroupID, m_iParentID, kUnusedColumn,
             kUnusedColumn);
    row.Read(m_iBaseScore, m_moneyPerTurn, m_iAppScoreTimes, m_iTurnScore, m_iEnterTax, m_fWinTax, m_iDeskTax);
    row.Read(m_visibleTimes, m_iVisableMinExpLevel, m_iVisableMinGameMoney, m_visibleGameLevels,
             m_bVisibleOnlyRegistered, m_iViewGroup, m_bSceneVisable, m_bDeskVisable, m_bOtherPlayerVisable);
    row.Read(m_desks, m_iDeskSeatNum, m_iMaxOnline, kUnusedColumn);
    row.Read(m_gameTimes, m_expLevels, m_gameMoney, m_bCanChat, kUnusedColumn, kUnusedColumn, m_bCanLookOn);
    row.Read(openTimes, kUnusedColumn, m_bNeedRegister, kUnusedColumn, m_allowedAddresses, m_forbiddenAddresses,
             m_clubs, m_iVipLevel, m_iJobLimit);
    row.Read(m_iExpAwardPerMinute, m_iExpAwardPerTurn, m_iExpAwardPerWinTurn, m_iExpAwardPerLoseTurn, m_iRuleID,
             m_gameParams, kUnusedColumn, kUnusedColumn, kUnusedColumn, kUnusedColumn);
    row.Read(m_strBgSceneFile, m_strSceneAIFile, m_strSceneUIModel, m_strPlayerPanelUIFile, m_iFireTimeout,
             m_iWaitRunTimeout, m_iTaskAward, kUnusedColumn);
    m_openWindows.AddRanges(openTimes);
}

}  // namespace X7
