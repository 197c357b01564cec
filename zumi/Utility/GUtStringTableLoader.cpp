#include "zumi/Utility/GUtStringTableLoader.h"

#include "zumi/Utility/GUtLog.h"
#include "zumi/Utility/GUtTable.h"

void GUtStringTableEntry::ReadRow(std::span<const GUtString> cells, int) {
    GUtCheck(m_iWidth == std::ssize(cells), "m_iWidth == iCol");
    m_cells.insert(m_cells.end(), cells.begin(), cells.end());
}

const GUtString* GUtStringTableEntry::GetString(int column) const {
    return column >= 0 && column < m_iWidth && column < std::ssize(m_cells) ? &m_cells[column] : nullptr;
}

bool GUtStringTableLoader::OnLoadTable(const GUtTableListData& table) {
    const int columns = table.GetDimension(1);
    if (columns == 0) return false;
    for (int row = 0; row < table.GetDimension(0); ++row) {
        if (GetEntry(row)) {
            debug_out << "Warning: GUtTableLoader::LoadTable(). duplicated entry " << row << "found, ignore entry\n";
        } else {
            AddRow(row, table.GetCells().subspan(row * columns, columns), 0);
        }
    }
    return true;
}

const GUtString* GUtStringTableLoader::GetString(int id, int column) const {
    const auto* const entry = static_cast<const GUtStringTableEntry*>(GetEntry(id));
    return entry ? entry->GetString(column) : nullptr;
}
