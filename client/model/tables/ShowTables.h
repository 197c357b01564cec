// The lobby's lists: "game_show" holds the games, and "worldshow" the regions below them. Each edition of the platform,
// known by its SP number, has rows of its own.
#pragma once

#include "client/model/tables/Table.h"

namespace X7 {

class CtGameShowTableEntry : public TableRow {
public:
    static constexpr int kColumnCount = 6;

    int32_t GetSpNumber() const { return m_iSpNumber; }
    int32_t GetRootID() const { return m_iRootID; }
    int32_t Index() const { return m_iIndex; }
    const GUtString& Name() const { return m_strName; }
    const GUtString& Icon() const { return m_strIcon; }

private:
    void ReadColumns(ColumnReader& row) override { row.Read(m_iSpNumber, m_iRootID, m_iIndex, m_strName, m_strIcon); }

    int32_t m_iSpNumber = 0;
    int32_t m_iRootID = 0;
    int32_t m_iIndex = 0;
    GUtString m_strName;
    GUtString m_strIcon;
};

class CtWroldShowTableEntry : public TableRow {
public:
    static constexpr int kColumnCount = 8;

    int32_t GetIndex() const { return m_iIndex; }
    int32_t GetRootID() const { return m_iRootID; }
    int32_t GetRegionID() const { return m_iRegionID; }
    const GUtString& GetName() const { return m_strName; }
    const GUtString& GetLogoName() const { return m_strLogoName; }
    int32_t GetSpNumber() const { return m_iSpNumber; }
    const GUtString& GetText() const { return m_strText; }

private:
    void ReadColumns(ColumnReader& row) override {
        row.Read(m_iIndex, m_iRootID, m_iRegionID, m_strName, m_strLogoName, m_iSpNumber, m_strText);
    }

    int32_t m_iIndex = 0;
    int32_t m_iRootID = 0;
    int32_t m_iRegionID = 0;
    GUtString m_strName;
    GUtString m_strLogoName;
    int32_t m_iSpNumber = 0;
    GUtString m_strText;
};

template <class Entry>
class EditionTable : public Table<Entry> {
public:
    int32_t GetEntryCount(int32_t spNumber) const {
        return this->CountIf([&](const Entry& entry) { return entry.GetSpNumber() == spNumber; });
    }
    // Of the row with the lowest ID; 0 for an empty table.
    int32_t GetFirstSpNumber() const { return this->GetCount() > 0 ? (*this->begin())->GetSpNumber() : 0; }
};

class CtGameShowTable : public EditionTable<CtGameShowTableEntry> {};

class CtWroldShowTable : public EditionTable<CtWroldShowTableEntry> {
public:
    GUtString GetLogoName(int32_t id) const { return Require(id).GetLogoName(); }
};

}  // namespace X7
