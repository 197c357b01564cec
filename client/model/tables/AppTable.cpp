#include "client/model/tables/AppTable.h"

namespace X7 {

void AppEntry::ReadColumns(ColumnReader& row) {
    TimeRanges regTimes;
    TimeRanges runTimes;
    int32_t repeat = 0;
    int32_t period = 0;
    std::vector<int32_t> tickets;
    std::vector<int32_t> vipTickets;
    row.Read(m_strText, m_iGameID, m_bCanSave, kUnusedColumn, m_iAppMoneyTypeID, m_fAppMoneyRate, m_bScoreVisable,
             m_strScoreName, m_iDefaultScore, kUnusedColumn, kUnusedColumn, kUnusedColumn);
    row.Read(m_bNeedRegister, regTimes, runTimes, repeat, period, kUnusedColumn);
    row.Read(m_iRegMinGameTime, m_iRegMinExpLevel, m_iRegMinGameMoney, kUnusedColumn, m_iFeeType, m_iFeeValue,
             m_iVipFeeValue, tickets, vipTickets);
    row.Read(kUnusedColumn, kUnusedColumn, kUnusedColumn, kUnusedColumn, m_iAwardTableID, m_turns);
    row.Read(m_strRegCondDesc, m_strRegFeeDesc, m_strMatchLogo, m_strMatchDesc, m_strBussDesc, m_strCompetitionDesc);

    m_runWindows.SetRepeat(repeat, period);
    m_runWindows.AddRanges(runTimes);
    m_regWindows.SetRepeat(repeat, period);
    m_regWindows.AddRanges(regTimes);
    for (const int32_t item : tickets) ++m_tickets[item];
    for (const int32_t item : vipTickets) ++m_vipTickets[item];
}

void AppLevelEntry::ReadColumns(ColumnReader& row) {
    row.Read(m_iAppID, m_iLevel, m_iMinValue, m_iMaxValue, m_iIconID, m_strLevelName);
}

void AppLevelTable::LevelName(int32_t appID, int32_t value, int32_t& iconID, GUtString& name) const {
    const AppLevelEntry* found = FindIf([&](const AppLevelEntry& level) {
        return level.GetAppID() == appID && InOpenRange(value, level.GetMinValue(), level.GetMaxValue());
    });
    iconID = found ? found->GetIconID() : 0;
    name = found ? found->GetLevelName() : "-";
}

}  // namespace X7
