// A table kept as plain text cells, by row number and column.
#pragma once

#include "zumi/Utility/GUtTableLoader.h"

class GUtStringTableEntry : public GUtTableEntry {
public:
    explicit GUtStringTableEntry(int width) : m_iWidth(width) {}

    void ReadRow(std::span<const GUtString> cells, int firstColumn) override;
    // Null beyond the width, and beyond the cells that the file had.
    const GUtString* GetString(int column) const;

private:
    int m_iWidth;
    std::vector<GUtString> m_cells;
};

class GUtStringTableLoader : public GUtTableLoader {
public:
    explicit GUtStringTableLoader(int width) : GUtTableLoader(true), m_iWidth(width) {}

    bool OnLoadTable(const GUtTableListData& table) override;
    std::unique_ptr<GUtTableEntry> CreateEntry() override { return std::make_unique<GUtStringTableEntry>(m_iWidth); }

    const GUtString* GetString(int id, int column) const;

private:
    int m_iWidth;
};
