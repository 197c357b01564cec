// Table files. A file holds tables by id, each an n-dimensional array of string cells, as text (".tab") or compressed
// binary (".btb"):
//
//     Table: 0
//        Dimension: 2, 2, 3      # two dimensions: 2 rows of 3 columns
//        RawData: 1, "first, quoted", 10,
//                 2, , 20
#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <span>
#include <vector>

#include "zumi/Utility/GUtLList.h"
#include "zumi/Utility/GUtString.h"

// One table. The last dimension runs fastest: row r, column c is cell r * columns + c.
class GUtTableListData : public GUtListData {
public:
    static constexpr int kMaxCellCount = 1 << 24;

    // Empty when there is no size, one is below 1, or they make more than kMaxCellCount cells.
    static std::optional<int> CountCells(std::span<const int32_t> sizes);

    // Missing cells are empty. Sizes that CountCells rejects give a table without dimensions.
    GUtTableListData(int id, std::vector<int32_t> sizes, std::vector<GUtString> cells = {});

    int GetTableID() const { return m_iTableID; }
    std::span<const int32_t> GetDimensions() const { return m_sizes; }
    // 0 for a dimension that the table lacks.
    int GetDimension(int index) const { return static_cast<size_t>(index) < m_sizes.size() ? m_sizes[index] : 0; }

    int GetCellCount() const { return static_cast<int>(m_cells.size()); }
    std::span<const GUtString> GetCells() const { return m_cells; }
    // Out of range these give null and do nothing.
    const GUtString* GetCell(int index) const { return HasCell(index) ? &m_cells[index] : nullptr; }
    void SetCell(int index, GUtString text);

private:
    bool HasCell(int index) const { return index >= 0 && index < GetCellCount(); }

    int m_iTableID;
    std::vector<int32_t> m_sizes;
    std::vector<GUtString> m_cells;
};

class GUtTable {
public:
    // A bare name lies in the table directory. Without an extension, ".btb" is tried before ".tab". Tables are added to
    // those already held; after an error the ones before it stay.
    bool Load(std::string_view name);
    bool LoadText(platform::File& file);
    bool LoadBinary(platform::File& stream);

    // The form decides the extension. Cells that the text form could not read back are refused before anything is
    // written.
    bool Save(std::string_view name, bool binary) const;
    bool SaveText(platform::File& file) const;
    bool SaveBinary(platform::File& stream) const;

    void AddTable(std::unique_ptr<GUtTableListData> table) { m_tables.Append(std::move(table)); }
    void Clear();

    int GetTableCount() const { return m_tables.GetCount(); }
    GUtTableListData* GetTable(int index) const { return static_cast<GUtTableListData*>(m_tables.GetAt(index)); }
    // The first one with that id.
    GUtTableListData* FindTable(int id) const;
    GUtTableListData* GetFirstTable() { return static_cast<GUtTableListData*>(m_tables.GetFirst()); }
    GUtTableListData* GetNextTable() { return static_cast<GUtTableListData*>(m_tables.GetNext()); }

private:
    friend class GUtTableTextReader;

    bool FitsTextForm() const;

    GUtString m_strFileName;
    GUtLList m_tables;
    // Only the text form refuses a repeated id.
    std::set<int> m_textTableIDs;
    int m_iLastTableID = -1;
};
