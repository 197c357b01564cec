#include "client/model/tables/Table.h"

#include "client/model/Settings.h"
#include "zumi/Utility/GUtLog.h"
#include "zumi/Utility/GUtTable.h"

namespace X7 {

const GUtString& ColumnReader::Next() {
    static const GUtString missing;
    const size_t column = m_nColumn++;
    return column < m_cells.size() ? m_cells[column] : missing;
}

void TableRow::ReadRow(std::span<const GUtString> cells, int firstColumn) {
    ColumnReader row(cells, firstColumn);
    ReadColumns(row);
}

bool TableBase::Load(std::string_view fileName) {
    m_strFileName = GUtString(fileName);
    return LoadTable(fileName, 0);
}

bool TableBase::OnLoadTable(const GUtTableListData& table) {
    if (table.GetDimension(1) < m_iColumnCount) {
        debug_out.Error("LoadTable", "%s has %d columns of %d; the others read as empty", m_strFileName.c_str(),
                        table.GetDimension(1), m_iColumnCount);
    }
    return GUtTableLoader::OnLoadTable(table);
}

bool LoadTableOrTell(TableBase& table, std::string_view name, const char* title) {
    const std::string fileName = GetPathes().table + std::string(name);
    if (table.Load(fileName)) return true;
    debug_out.DisplayMsg(kShowBox, GUtLogType::Error, title, "load table:%s failed!", fileName.c_str());
    return false;
}

bool GetListElement(const std::vector<int32_t>& list, int32_t index, int32_t& value) {
    if (index < 0 || index >= std::ssize(list)) return false;
    value = list[index];
    return true;
}

}  // namespace X7
