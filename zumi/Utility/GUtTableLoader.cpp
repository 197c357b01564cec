#include "zumi/Utility/GUtTableLoader.h"

#include <algorithm>

#include "zumi/Utility/GUtLog.h"
#include "zumi/Utility/GUtTable.h"

bool GUtTableLoader::LoadTable(std::string_view fileName, int tableID) {
    Clear();
    GUtTable file;
    if (!file.Load(fileName) || !LoadTable(file, tableID)) return false;
    debug_out.DisplayMsg(kNoBox, "LoadTable", "%s %d ok.", GUtString(fileName).c_str(), tableID);
    return true;
}

bool GUtTableLoader::LoadTable(const GUtTable& file, int tableID) {
    Clear();
    const GUtTableListData* const table = file.FindTable(tableID);
    if (table && OnLoadTable(*table)) return true;
    debug_out << "GUtTableLoader::LoadTable(), cannot load table with id " << tableID << "\n";
    return false;
}

bool GUtTableLoader::BatchLoadTable(std::string_view fileName, std::span<BatchItem> items) {
    for (BatchItem& item : items) item.loaded = false;
    GUtTable file;
    if (!file.Load(fileName)) return false;

    for (const GUtTableListData* table = file.GetFirstTable(); table; table = file.GetNextTable()) {
        const auto item = std::find_if(items.begin(), items.end(),
                                       [&](const BatchItem& listed) { return listed.tableID == table->GetTableID(); });
        if (item != items.end()) item->loaded = item->loader->OnLoadTable(*table);
    }

    bool complete = true;
    for (const BatchItem& item : items) {
        if (item.loaded) continue;
        debug_out << "Error! GUtTableLoader::BatchLoadTable(), table index " << item.tableID << " not loaded\n";
        complete = false;
    }
    return complete;
}

bool GUtTableLoader::OnLoadTable(const GUtTableListData& table) {
    const int rows = table.GetDimension(0);
    const int columns = table.GetDimension(1);
    if (rows == 0 || columns == 0) return false;

    for (int row = 0; row < rows; ++row) {
        const std::span<const GUtString> cells = table.GetCells().subspan(row * columns, columns);
        if (m_bNumberedRows) {
            AddRow(row, cells, 0);
        } else if (const int id = cells[0].ToInt(); !m_entries.Contains(id)) {
            AddRow(id, cells, 1);
        } else {
            debug_out << "Warning: GUtTableLoader::LoadTable(). duplicated entry " << id << " found, ignore entry\n";
        }
    }
    return true;
}

void GUtTableLoader::AddRow(int id, std::span<const GUtString> cells, int firstColumn) {
    std::unique_ptr<GUtTableEntry> entry = CreateEntry();
    entry->SetEntryID(id);
    entry->ReadRow(cells, firstColumn);
    m_entries.Insert(id, std::move(entry));
}

int GUtTableLoader::GetCurrentId(int cursor) const {
    int id = -1;
    m_entries.GetCurrentKey(id, cursor);
    return id;
}
