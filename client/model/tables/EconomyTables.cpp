#include "client/model/tables/EconomyTables.h"

namespace X7 {

void BankEntry::ReadColumns(ColumnReader& row) {
    row.Read(m_iLevelLimit, m_iGMRightLimit, m_iMinMoney, m_iMaxMoney, m_iMinGameMoney, m_iMaxGameMoney, m_fFeeRate,
             kUnusedColumn, m_strText);
}

void MailEntry::ReadColumns(ColumnReader& row) {
    for (int32_t& column : std::span(m_columns).subspan(1)) row.Read(column);
}

int32_t MailTable::GetColumn(int32_t row, int column) const {
    return column > 0 && column < MailEntry::kColumnCount ? Require(row).m_columns[column] : 0;
}

int32_t ExpTable::NextExp(int32_t level) const {
    const ExpEntry* entry = GetEntry(level);
    return entry ? entry->NextExp() : INT32_MAX;
}

void RewardEntry::ReadColumns(ColumnReader& row) {
    constexpr int kFirstNumberColumn = 12;
    constexpr int kLastNumberColumn = 15;
    for (int column = 1; column < kColumnCount; ++column) {
        if (column >= kFirstNumberColumn && column <= kLastNumberColumn) {
            row.Read(m_numbers.emplace_back());
        } else {
            row.Read(m_texts.emplace_back());
        }
    }
}

GUtString RewardEntry::GetText(int number) const {
    return number > 0 && number <= std::ssize(m_texts) ? m_texts[number - 1] : GUtString();
}

int32_t RewardEntry::GetNumber(int number) const {
    return number > 0 && number <= std::ssize(m_numbers) ? m_numbers[number - 1] : 0;
}

void ActionEntry::ReadColumns(ColumnReader& row) {
    ReadCellIntPair(row.Next(), m_iCardID, m_iCardCount);
    row.Read(m_iMoneyAlternative, m_iGameMoney, m_bNeedsBoth);
}

}  // namespace X7
