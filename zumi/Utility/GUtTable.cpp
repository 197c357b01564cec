#include "zumi/Utility/GUtTable.h"

#include <algorithm>

#include "platform/Gbk.h"
#include "platform/Text.h"
#include "zumi/Utility/GUtFile.h"
#include "zumi/Utility/GUtLog.h"
#include "zumi/Utility/GUtPath.h"
#include "zumi/Utility/GUtTableTextReader.h"

namespace {

constexpr int kBinaryMode = GUtFile::MODE_BINARY | GUtFile::MODE_COMPRESS;
constexpr const char* kLineBreak = "\n           ";

bool ReportLoadError(const char* title, const GUtString& name) {
    debug_out.DisplayMsg(kShowBox, title, "Table file - %s load error !\n", name.c_str());
    return false;
}

// Every counted thing takes at least four bytes, which bounds what a damaged count can allocate.
bool FitsBlock(const GUtFile& file, int32_t count) {
    return !file.HasFailed() && count >= 0 && static_cast<size_t>(count) <= file.GetBytesLeft() / sizeof(int32_t);
}

std::unique_ptr<GUtTableListData> ReadBinaryTable(GUtFile& file) {
    int32_t id = 0;
    int32_t dimensionCount = 0;
    file >> id >> dimensionCount;
    if (!FitsBlock(file, dimensionCount)) return nullptr;
    std::vector<int32_t> sizes(dimensionCount);
    for (int32_t& size : sizes) file >> size;

    const std::optional<int> cellCount = GUtTableListData::CountCells(sizes);
    if (!cellCount || !FitsBlock(file, *cellCount)) return nullptr;
    std::vector<GUtString> cells(*cellCount);
    for (GUtString& cell : cells) {
        if ((file >> cell).HasFailed()) return nullptr;
    }
    return std::make_unique<GUtTableListData>(id, std::move(sizes), std::move(cells));
}

// A quote ends the cell, a lone lead byte would swallow the closing one, and CR LF comes back as LF.
bool ReadsBackAsText(const GUtString& cell) {
    return cell != ',' && cell.Str().find("\r\n") == std::string::npos &&
           platform::gbk::FindFirstOf(cell + '"', "\"") == cell.Str().size();
}

std::string ToText(const GUtTableListData& table) {
    const std::span<const int32_t> sizes = table.GetDimensions();
    std::string text = platform::Printf("Table: %d\n   Dimension: %zu", table.GetTableID(), sizes.size());
    for (const int32_t size : sizes) text += ',' + std::to_string(size);
    text += '\n';

    int written = 0;
    for (const GUtString& cell : table.GetCells()) {
        text += (written == 0 ? "   RawData: \"" : ",\"") + cell.Str() + '"';
        if (++written == 1) continue;
        // One line break for each dimension that this cell completes.
        int period = 1;
        for (auto size = sizes.rbegin(); size != sizes.rend() && written % (period *= *size) == 0; ++size) {
            text += kLineBreak;
        }
    }
    return text + "\n\n";
}

}  // namespace

std::optional<int> GUtTableListData::CountCells(std::span<const int32_t> sizes) {
    if (sizes.empty()) return std::nullopt;
    int count = 1;
    for (const int32_t size : sizes) {
        if (size < 1 || size > kMaxCellCount / count) return std::nullopt;
        count *= size;
    }
    return count;
}

GUtTableListData::GUtTableListData(int id, std::vector<int32_t> sizes, std::vector<GUtString> cells)
    : m_iTableID(id), m_sizes(std::move(sizes)), m_cells(std::move(cells)) {
    m_cells.resize(CountCells(m_sizes).value_or(0));
    if (!GUtCheck(!m_cells.empty(), "m_iRowDataSize > 0")) m_sizes.clear();
}

void GUtTableListData::SetCell(int index, GUtString text) {
    if (HasCell(index)) m_cells[index] = std::move(text);
}

bool GUtTable::Load(std::string_view name) {
    GUtString fullName = GUtResolveTableName(name);
    const GUtString extension = GUtPath(fullName).GetExtension().GetUpper();
    bool binary = extension == "BTB";
    if (extension.IsEmpty()) {
        binary = static_cast<bool>(platform::File(fullName + ".btb", platform::File::Mode::Read));
        fullName += binary ? ".btb" : ".tab";
    } else if (!binary && extension != "TAB") {
        return ReportLoadError("GUtTable: file format error !", fullName);
    }

    platform::File file(fullName, platform::File::Mode::Read);
    if (!file) return ReportLoadError("GUtTable: file not found!", fullName);
    m_strFileName = fullName;
    return binary ? LoadBinary(file) : LoadText(file);
}

bool GUtTable::LoadText(platform::File& file) {
    return GUtTableTextReader(*this, file).ReadAll();
}

bool GUtTable::LoadBinary(platform::File& stream) {
    GUtFile file(stream, kBinaryMode | GUtFile::MODE_READ);
    int32_t tableCount = 0;
    file >> tableCount;
    bool intact = FitsBlock(file, tableCount);
    for (; intact && tableCount > 0; --tableCount) {
        std::unique_ptr<GUtTableListData> table = ReadBinaryTable(file);
        intact = table != nullptr;
        AddTable(std::move(table));
    }
    return intact || ReportLoadError("GUtTable: file format error !", m_strFileName);
}

bool GUtTable::FitsTextForm() const {
    for (int index = 0; index < GetTableCount(); ++index) {
        const std::span<const GUtString> cells = GetTable(index)->GetCells();
        const auto unfit = std::find_if_not(cells.begin(), cells.end(), ReadsBackAsText);
        if (unfit == cells.end()) continue;
        debug_out.Error("GUtTable: Save Table error !", "the cell would not read back (tID=%d,i=%td)",
                        GetTable(index)->GetTableID(), unfit - cells.begin());
        return false;
    }
    return true;
}

bool GUtTable::Save(std::string_view name, bool binary) const {
    if (!binary && !FitsTextForm()) return false;
    const GUtString target = GUtPath(GUtResolveTableName(name)).GetPathName() + (binary ? ".btb" : ".tab");
    platform::File file(target, platform::File::Mode::Write);
    if (file && (binary ? SaveBinary(file) : SaveText(file)) && file.Close()) return true;
    debug_out.DisplayMsg(kShowBox, "GUtTable: can't open file !", "Table file - %s save error !\n", target.c_str());
    return false;
}

bool GUtTable::SaveText(platform::File& file) const {
    bool written = FitsTextForm();
    for (int index = 0; written && index < GetTableCount(); ++index) written = file.Write(ToText(*GetTable(index)));
    return written && file.Flush();
}

bool GUtTable::SaveBinary(platform::File& stream) const {
    GUtFile file(stream, kBinaryMode | GUtFile::MODE_WRITE);
    file << GetTableCount();
    for (int index = 0; index < GetTableCount(); ++index) {
        const GUtTableListData& table = *GetTable(index);
        file << table.GetTableID() << static_cast<int32_t>(table.GetDimensions().size());
        for (const int32_t size : table.GetDimensions()) file << size;
        for (const GUtString& cell : table.GetCells()) file << cell;
    }
    return file.Close();
}

void GUtTable::Clear() {
    *this = GUtTable();
}

GUtTableListData* GUtTable::FindTable(int id) const {
    for (int index = 0; index < GetTableCount(); ++index) {
        if (GetTable(index)->GetTableID() == id) return GetTable(index);
    }
    return nullptr;
}
