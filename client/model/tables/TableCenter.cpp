#include "client/model/tables/TableCenter.h"

#include "client/model/Settings.h"
#include "client/model/tables/AppTable.h"
#include "client/model/tables/CompetitionTables.h"
#include "client/model/tables/EconomyTables.h"
#include "client/model/tables/LookupTables.h"
#include "client/model/tables/MatchTable.h"
#include "client/model/tables/RegionTable.h"
#include "client/model/tables/ShowTables.h"
#include "platform/Text.h"

namespace X7 {

namespace {

GUtWeak<CtTableCenter> gCurrent;

bool Report(bool ok, const char* failure) {
    return GUtCheck(ok, platform::Printf(R"(ok && "%s\n")", failure).c_str());
}

template <class T>
bool Load(std::unique_ptr<T>& table, const std::string& name, const char* failure) {
    table = std::make_unique<T>();
    return Report(table->Load(GetPathes().table + name), failure);
}

template <class T>
T* LoadOnDemand(std::unique_ptr<T>& table, const std::string& fileName) {
    if (!table) {
        table = std::make_unique<T>();
        if (!table->Load(fileName)) table.reset();
    }
    return table.get();
}

}  // namespace

TableCenter::TableCenter() = default;
TableCenter::~TableCenter() = default;

bool TableCenter::Initialize() {
    bool ok = Load(m_pRegionTable, "world", "Load world table error!");
    ok &= Report(GetMatchTable(GetPathes().table + "matchlist"), "Load match table error!");
    ok &= Load(m_pAppTable, "app", "load app table error!");
    ok &= Load(m_pRewardTable, "reward", "load reward table error!");
    ok &= Load(m_pMailTable, "mail", "load mail table error!");
    ok &= Load(m_pBankTable, "bank", "load bank table error!");
    ok &= Load(m_pExpTable, "exp", "load exp table error!");
    ok &= Load(m_pChatTable, "chat", "load chat table error!");
    ok &= Load(m_pActionTable, "action", "load action table error!");
    ok &= Load(m_pAppLevelTable, "applevel", "load applevel table error!");
    return ok;
}

MatchTable* TableCenter::GetMatchTable(std::string_view name) {
    const auto position = m_matchTables.try_emplace(std::string(name)).first;
    MatchTable* table = LoadOnDemand(position->second, position->first);
    if (!table) m_matchTables.erase(position);
    return table;
}

MatchAwardTable* TableCenter::GetMatchAwardTable(int32_t) {
    return LoadOnDemand(m_pMatchAwardTable, GetPathes().table + "matchaward");
}

MatchRuleTable* TableCenter::GetMatchRuleTable() {
    return LoadOnDemand(m_pMatchRuleTable, GetPathes().table + "matchrule");
}

MatchEntry* TableCenter::GetMatchEntry(int32_t matchID) const {
    for (const auto& [name, table] : m_matchTables) {
        if (MatchEntry* entry = table->GetEntry(matchID)) return entry;
    }
    return nullptr;
}

CtTableCenter::CtTableCenter(int32_t spNumber) : m_iSpNumber(spNumber) {}
CtTableCenter::~CtTableCenter() = default;

CtTableCenter* CtTableCenter::Current() {
    return gCurrent;
}

bool CtTableCenter::Initialize() {
    bool ok = TableCenter::Initialize();
    ok &= Load(m_pGameShowTable, "game_show", "Load game_show table error!");
    ok &= Load(m_pIconTable, "icon", "Load icon table error!");
    ok &= Load(m_pModelTable, "model", "Load model table error!");
    ok &= Load(m_pTextTable, "text", "Load text table error!");
    ok &= Load(m_pUrlTable, "url_" + std::to_string(m_iSpNumber), "Load url table error!");
    ok &= Load(m_pShowTable, "show", "Load show_table table error!");
    ok &= Load(m_pClientRewardTable, "reward", "Load reward table error!");
    ok &= Load(m_pFlagTable, "flag", "load flag table error!");
    ok &= Load(m_pWorldShowTable, "worldshow", "load worldshow table error!");
    ok &= Load(m_pKeywordTable, "keyword", "load keyword table error!");
    gCurrent = this;
    return ok;
}

}  // namespace X7
