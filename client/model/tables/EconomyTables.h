// The limits and prices of the economy: the tables "bank", "mail", "exp", "reward", "chat" and "action". The look-ups
// by ID report a missing row and give its defaults.
#pragma once

#include <array>

#include "client/model/tables/Table.h"

namespace X7 {

struct BankEntry : TableRow {
    static constexpr int kColumnCount = 10;

    void ReadColumns(ColumnReader& row) override;

    // The defaults let nobody in.
    int32_t m_iLevelLimit = 99999;
    int32_t m_iGMRightLimit = 99999;
    int32_t m_iMinMoney = 0;
    int32_t m_iMaxMoney = 0;
    int32_t m_iMinGameMoney = 0;
    int32_t m_iMaxGameMoney = 0;
    float m_fFeeRate = 1;
    GUtString m_strText;
};

class BankTable : public Table<BankEntry> {
public:
    enum Row { kTransfer = 1, kDeposit = 2, kWithdrawal = 3 };

    int32_t GetLevelLimit(int32_t row) const { return Require(row).m_iLevelLimit; }
    int32_t GetGMRightLimit(int32_t row) const { return Require(row).m_iGMRightLimit; }
    int32_t GetMinMoney(int32_t row) const { return Require(row).m_iMinMoney; }
    int32_t GetMaxMoney(int32_t row) const { return Require(row).m_iMaxMoney; }
    int32_t GetMinGameMoney(int32_t row) const { return Require(row).m_iMinGameMoney; }
    int32_t GetMaxGameMoney(int32_t row) const { return Require(row).m_iMaxGameMoney; }
    float GetFeeRate(int32_t row) const { return Require(row).m_fFeeRate; }
    GUtString GetText(int32_t row) const { return Require(row).m_strText; }
};

struct MailEntry : TableRow {
    static constexpr int kColumnCount = 19;
    enum Column {
        kPostage = 1,
        kValue = 2,
        kVipType = 5,
        kItemGMRight = 6,
        kItemLevel = 7,
        kItemVipType = 8,
        kMoneyGMRight = 9,
        kMoneyLevel = 10,
        kMoneyVipType = 11,
        kMinMoney = 13,
        kMaxMoney = 14,
        kKeepDays = 15,
        kReadKeepDays = 16,
        kTitleMaxLen = 17,
        kContentMaxLen = 18,
    };

    void ReadColumns(ColumnReader& row) override;

    std::array<int32_t, kColumnCount> m_columns{};
};

class MailTable : public Table<MailEntry> {
public:
    static constexpr int32_t kPlayerMail = 1;

    // 0 for a column that the table lacks.
    int32_t GetColumn(int32_t row, int column) const;

    // Without an attachment, and with one.
    int32_t GetPostage(int32_t row) const { return GetColumn(row, MailEntry::kPostage); }
    int32_t GetValue(int32_t row) const { return GetColumn(row, MailEntry::kValue); }
    // What a sender must be. A VIP type below 1 asks for none.
    int32_t GetVipType(int32_t row) const { return GetColumn(row, MailEntry::kVipType); }
    int32_t GetItemGMRight(int32_t row) const { return GetColumn(row, MailEntry::kItemGMRight); }
    int32_t GetItemLevel(int32_t row) const { return GetColumn(row, MailEntry::kItemLevel); }
    int32_t GetItemVipType(int32_t row) const { return GetColumn(row, MailEntry::kItemVipType); }
    int32_t GetMoneyGMRight(int32_t row) const { return GetColumn(row, MailEntry::kMoneyGMRight); }
    int32_t GetMoneyLevel(int32_t row) const { return GetColumn(row, MailEntry::kMoneyLevel); }
    int32_t GetMoneyVipType(int32_t row) const { return GetColumn(row, MailEntry::kMoneyVipType); }
    int32_t GetMinMoney(int32_t row) const { return GetColumn(row, MailEntry::kMinMoney); }
    int32_t GetMaxMoney(int32_t row) const { return GetColumn(row, MailEntry::kMaxMoney); }
    // While unread, and once read.
    int32_t GetKeepDays(int32_t row) const { return GetColumn(row, MailEntry::kKeepDays); }
    int32_t GetReadKeepDays(int32_t row) const { return GetColumn(row, MailEntry::kReadKeepDays); }
    int32_t GetTitleMaxLen(int32_t row) const { return GetColumn(row, MailEntry::kTitleMaxLen); }
    int32_t GetContentMaxLen(int32_t row) const { return GetColumn(row, MailEntry::kContentMaxLen); }
};

// Its ID is the level.
class ExpEntry : public TableRow {
public:
    static constexpr int kColumnCount = 6;

    int32_t NextExp() const { return m_iNextExp; }

private:
    void ReadColumns(ColumnReader& row) override { row.Read(m_iNextExp); }

    int32_t m_iNextExp = 0;
};

class ExpTable : public Table<ExpEntry> {
public:
    // The experience that passes the level. A level without a row cannot be passed.
    int32_t NextExp(int32_t level) const;
};

// Its columns are texts 1 to 11, numbers 1 to 4, and texts 12 to 15.
class RewardEntry : public TableRow {
public:
    static constexpr int kColumnCount = 20;
    // "template:count;template:count"
    static constexpr int kItemListText = 12;

    // Both count from 1, and give nothing for a column that does not exist.
    GUtString GetText(int number) const;
    int32_t GetNumber(int number) const;

private:
    void ReadColumns(ColumnReader& row) override;

    std::vector<GUtString> m_texts;
    std::vector<int32_t> m_numbers;
};

class RewardTable : public Table<RewardEntry> {
public:
    GUtString GetText(int32_t id, int number) const { return Require(id).GetText(number); }
    int32_t GetNumber(int32_t id, int number) const { return Require(id).GetNumber(number); }
};

// One way to pay for a loudspeaker message: the player needs both.
struct ChatEntry : TableRow {
    static constexpr int kColumnCount = 3;

    void ReadColumns(ColumnReader& row) override { row.Read(m_iItemID, m_iGameMoney); }

    int32_t m_iItemID = 99'999'999;
    int32_t m_iGameMoney = 9'999'999;
};

class ChatTable : public Table<ChatEntry> {};

// The price of an action on another player. Its ID is the action's number.
struct ActionEntry : TableRow {
    static constexpr int kColumnCount = 5;

    void ReadColumns(ColumnReader& row) override;

    int32_t m_iCardID = 99'999'999;
    int32_t m_iCardCount = 0;
    // Below 1, a player without the cards cannot pay instead.
    int32_t m_iMoneyAlternative = 9'999'999;
    int32_t m_iGameMoney = 0;
    bool m_bNeedsBoth = false;
};

class ActionTable : public Table<ActionEntry> {};

}  // namespace X7
