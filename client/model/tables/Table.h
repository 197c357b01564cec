// What all game tables share. A row class lists its columns once, and the type of a member picks the parser:
//
//     struct PriceEntry : TableRow {
//         static constexpr int kColumnCount = 4;  // with the ID
//         void ReadColumns(ColumnReader& row) override { row.Read(m_strName, kUnusedColumn, m_iPrice); }
//     };
//     using PriceTable = Table<PriceEntry>;
#pragma once

#include <concepts>

#include "client/model/tables/Cells.h"
#include "zumi/Utility/GUtTableLoader.h"

namespace X7 {

struct IntPair {
    int32_t first = 0;
    int32_t second = 0;

    bool operator==(const IntPair&) const = default;
};

// Stands for a column that only the servers or the tools read.
inline constexpr struct UnusedColumn {
} kUnusedColumn;

// Takes the cells of a row from left to right. Those that a short row lacks are empty.
class ColumnReader {
public:
    ColumnReader(std::span<const GUtString> cells, int firstColumn) : m_cells(cells), m_nColumn(firstColumn) {}

    template <class... Fields>
    void Read(Fields&... fields) {
        (Store(Next(), fields), ...);
    }
    const GUtString& Next();

private:
    // A narrow integer keeps the low bits.
    template <std::integral Number>
    static void Store(const GUtString& cell, Number& number) {
        number = static_cast<Number>(cell.ToInt());
    }
    static void Store(const GUtString& cell, bool& flag) { ReadCellBool(cell, flag); }
    static void Store(const GUtString& cell, float& number) { number = cell.ToFloat(); }
    static void Store(const GUtString& cell, GUtString& text) { text = cell; }
    static void Store(const GUtString& cell, IntPair& pair) { ReadCellIntPair(cell, pair.first, pair.second); }
    static void Store(const GUtString& cell, std::vector<int32_t>& numbers) { ReadCellIntList(cell, numbers); }
    static void Store(const GUtString& cell, TimeRanges& ranges) { ReadCellTimeRangeList(cell, ranges); }
    static void Store(const GUtString& cell, IpRanges& ranges) { ReadCellIpRangeList(cell, ranges); }
    static void Store(const GUtString&, UnusedColumn) {}

    std::span<const GUtString> m_cells;
    size_t m_nColumn;
};

class TableRow : public GUtTableEntry {
public:
    void ReadRow(std::span<const GUtString> cells, int firstColumn) final;

protected:
    virtual void ReadColumns(ColumnReader& row) = 0;
};

class TableBase : public GUtTableLoader, public GUtWeakTarget {
public:
    // Reads table 0 of the file. One with too few columns loads, and is reported.
    bool Load(std::string_view fileName);
    bool OnLoadTable(const GUtTableListData& table) override;

protected:
    TableBase(int columnCount, bool numberedRows) : GUtTableLoader(numberedRows), m_iColumnCount(columnCount) {}

private:
    int m_iColumnCount;
    GUtString m_strFileName;
};

// Loads a table of the table folder, and reports a failure in a box with this title.
bool LoadTableOrTell(TableBase& table, std::string_view name, const char* title);

// In the tables, an upper bound of 0 means none.
constexpr bool InOpenRange(int32_t value, int32_t min, int32_t max) {
    return value >= min && (max == 0 || value <= max);
}

// Gives `value` the element at `index`, if the list has one.
bool GetListElement(const std::vector<int32_t>& list, int32_t index, int32_t& value);

template <class Entry>
class Table : public TableBase {
public:
    struct Iterator {
        std::map<int, GUtTableEntry*>::const_iterator position;

        Entry* operator*() const { return static_cast<Entry*>(position->second); }
        void operator++() { ++position; }
        bool operator==(const Iterator&) const = default;
    };

    explicit Table(bool numberedRows = false) : TableBase(Entry::kColumnCount, numberedRows) {}

    std::unique_ptr<GUtTableEntry> CreateEntry() override { return std::make_unique<Entry>(); }

    // Null for a missing ID.
    Entry* GetEntry(int id) const { return static_cast<Entry*>(GUtTableLoader::GetEntry(id)); }
    Entry* FindEntry(int id) const { return GetEntry(id); }

    // In the order of the IDs: `for (const Entry* entry : table)`.
    Iterator begin() const { return {GetEntries().Entries().begin()}; }
    Iterator end() const { return {GetEntries().Entries().end()}; }

    // The walk of the scripts. It holds one of the table's four cursors until it is closed.
    Entry* GetFirstEntry(int& cursor) const { return static_cast<Entry*>(BeginIterate(cursor)); }
    Entry* GetNextEntry(int cursor) const { return static_cast<Entry*>(GetNext(cursor)); }
    bool CloseGetEntry(int cursor) const { return EndIterate(cursor); }

protected:
    // For a row that has to exist. A missing one is reported and reads as a row of defaults.
    const Entry& Require(int id) const { return OrDefaults(GetEntry(id)); }
    static const Entry& OrDefaults(const Entry* entry) {
        static const Entry defaults{};
        return GUtCheck(entry, "pEntry") ? *entry : defaults;
    }

    // These borrow a cursor, and so find nothing while scripts hold all four.
    template <class Test>
    Entry* FindIf(Test test) const {
        int cursor = kNoCursor;
        Entry* entry = GetFirstEntry(cursor);
        while (entry && !test(*entry)) entry = GetNextEntry(cursor);
        CloseGetEntry(cursor);
        return entry;
    }
    template <class Test>
    int CountIf(Test test) const {
        int count = 0;
        FindIf([&](const Entry& entry) {
            count += test(entry);
            return false;
        });
        return count;
    }
};

}  // namespace X7
