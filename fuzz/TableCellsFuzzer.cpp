// Every cell parser, and the rows with parsers of their own, on one arbitrary cell.
#include "client/model/GoodsInfo.h"
#include "client/model/ItemInfo.h"
#include "client/model/tables/AppTable.h"
#include "client/model/tables/CompetitionTables.h"
#include "client/model/tables/MatchTable.h"

namespace {

template <class Entry>
void ReadAndAsk(const GUtString& cell, auto ask) {
    Entry entry;
    entry.ReadRow(std::vector<GUtString>(Entry::kColumnCount, cell), 1);
    ask(entry);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace X7;
    const GUtString cell(std::string(data, data + size));
    ReadAndAsk<MatchEntry>(cell, [](MatchEntry& match) { match.InOpenTime(); });
    ReadAndAsk<AppEntry>(cell, [](AppEntry& app) { app.GetNextEndRegTime(); });
    ReadAndAsk<MatchAwardEntry>(cell, [](MatchAwardEntry& award) { award.InRank(1); });
    ReadAndAsk<MatchStageEntry>(cell, [](MatchStageEntry& stage) { stage.GetIsLandStageInfoTimes(2); });
    market::GoodsInfo().SetItems(cell);
    std::vector<int32_t> numbers;
    item::ItemInfoManager::_GetVectorByFlag(cell, ";", numbers);
    SplitCell(cell, '|');
    return 0;
}
