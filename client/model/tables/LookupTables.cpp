#include "client/model/tables/LookupTables.h"

#include "client/model/Settings.h"
#include "platform/Gbk.h"

namespace X7 {

GUtString CtKeywordTable::Filter(const GUtString& message) const {
    std::string text = message.Str();
    for (int id = 1; id <= GetCount(); ++id) {
        const CtKeywordTableEntry* keyword = GetEntry(id);
        if (keyword) platform::gbk::Replace(text, keyword->m_strText, std::string(keyword->m_strText.Length(), '*'));
    }
    return text;
}

void CtIconTableEntry::ReadRow(std::span<const GUtString> cells, int firstColumn) {
    ColumnReader row(cells, firstColumn);
    const bool isLobbyRow = firstColumn == 0;
    if (isLobbyRow) {
        row.Read(m_iFileID, m_strFile, m_iIsFree);
    } else {
        row.Read(m_strIcon);
    }
}

bool CtIconTable::LoadIconFile() {
    return GUtCheck(m_lobbyIcons.Load(GetPathes().table + "icon"), R"(ok && "Load icon table error!\n")");
}

GUtString CtFlagTable::GetFile(int32_t firstKey, int32_t secondKey) const {
    const IntPair keys{firstKey, secondKey};
    return OrDefaults(FindIf([&](const CtFlagTableEntry& flag) { return flag.m_keys == keys; })).m_strFile;
}

}  // namespace X7
