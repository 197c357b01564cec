#include <gmock/gmock.h>

#include "client/model/GoodsInfo.h"
#include "client/model/ItemData.h"
#include "client/model/ItemInfo.h"
#include "client/model/TableText.h"
#include "client/model/tables/AppTable.h"
#include "client/model/tables/EconomyTables.h"
#include "client/model/tables/LookupTables.h"
#include "client/model/tables/MatchTable.h"
#include "client/model/tables/RegionTable.h"
#include "client/model/tables/ShowTables.h"
#include "client/model/tables/TableCenter.h"
#include "platform/Text.h"
#include "tests/client/model/TableFiles.h"
#include "tests/support/LogCapture.h"
#include "zumi/Utility/GUtMemoryStream.h"
#include "zumi/Utility/GUtTable.h"

namespace X7 {
namespace {

using test::NumberedCells;
using test::WriteTable;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::Pair;

class Tables : public testing::Test {
protected:
    Tables() { test::InstallTables(); }

    test::LogCapture m_log;
    CtTableCenter m_tables;
};

TEST_F(Tables, TheStarterSetLoadsCleanlyAndEachListedRegionCanBeEntered) {
    ASSERT_TRUE(m_tables.Initialize());
    EXPECT_TRUE(m_tables.GetMatchAwardTable() && m_tables.GetMatchRuleTable());
    for (const CtWroldShowTableEntry* shown : *m_tables.GetWorldShowTable()) {
        EXPECT_TRUE(m_tables.GetGameShowTable()->GetEntry(shown->GetRootID()));
        const RegionEntry* region = m_tables.GetRegionTable()->GetEntry(shown->GetRegionID());
        ASSERT_TRUE(region);
        const MatchEntry* match = m_tables.GetMatchTable(region->MatchFile())->GetEntry(region->RegionID());
        ASSERT_TRUE(match);
        EXPECT_TRUE(match->InOpenTime() && match->ParentID() == 0 && m_tables.GetAppTable()->GetEntry(match->AppID()));
    }
    for (const char* complaint : {"Assertion", "duplicated", "columns"})
        EXPECT_FALSE(m_log.Contains(complaint)) << m_log.Text();
}

TEST_F(Tables, EveryStarterTableLoadsEqualFromItsBinaryForm) {
    for (const auto& file : std::filesystem::directory_iterator(test::BuildPath("data/client/table"))) {
        const std::string name = file.path().stem();
        SCOPED_TRACE(name);
        GUtTable text;
        GUtTable binary;
        ASSERT_TRUE(text.Load(name + ".tab") && text.Save(name, true) && binary.Load(name + ".btb"));
        EXPECT_THAT(binary.FindTable(0)->GetCells(), ElementsAreArray(text.FindTable(0)->GetCells()));
        // A row with a cell too few shifts the IDs of those after it.
        const GUtTableListData& table = *text.FindTable(0);
        for (int cell = 0; cell < table.GetCellCount(); cell += table.GetDimension(1))
            EXPECT_TRUE(table.GetCell(cell)->IsNumber() && !table.GetCell(cell)->IsEmpty()) << cell;
    }
}

TEST_F(Tables, BadTablesAreReportedByNameAndTheRestLoad) {
    std::filesystem::remove("table/world.tab");
    std::ofstream("table/bank.tab") << "Table: 0\nDimension: x";
    WriteTable("app", 3, {{{0, "1"}, {1, "Short"}, {2, "7"}}, {{0, "2"}}});
    WriteTable("url_12", 2, {{{0, "1"}, {1, "edition 12"}}});

    CtTableCenter tables(12);
    EXPECT_FALSE(tables.Initialize());
    EXPECT_TRUE(m_log.Contains(R"(ok && "Load world table error!\n")") && m_log.Contains("load bank table error!"));
    EXPECT_THAT(m_log.Text(), testing::HasSubstr("table/app has 3 columns of 40"));
    EXPECT_EQ(tables.GetRegionTable()->GetCount(), 0);
    EXPECT_EQ(tables.GetAppTable()->GetEntry(1)->GameID(), 7);
    EXPECT_TRUE(tables.GetAppTable()->GetEntry(1)->CanSave());
    EXPECT_EQ(tables.GetUrlTable()->GetUrl(1), "edition 12");

    EXPECT_FALSE(m_log.Contains("pEntry"));
    EXPECT_EQ(tables.GetBankTable()->GetLevelLimit(BankTable::kDeposit), 99999);
    EXPECT_EQ(tables.GetBankTable()->GetFeeRate(BankTable::kDeposit), 1);
    EXPECT_TRUE(m_log.Contains("pEntry"));
}

TEST_F(Tables, MatchListsAreKeptUnderTheTextOfTheirName) {
    m_tables.Initialize();
    EXPECT_NE(m_tables.GetMatchTable("matchlist"), m_tables.GetMatchTable("table/matchlist"));
    EXPECT_EQ(m_tables.GetMatchEntry(1), m_tables.GetMatchTable("matchlist")->GetEntry(1));

    EXPECT_FALSE(m_tables.GetMatchTable("later") || m_tables.GetMatchEntry(77));
    WriteTable("later", 64, {{{0, "77"}}});
    EXPECT_TRUE(m_tables.GetMatchTable("later") && m_tables.GetMatchEntry(77));
}

TEST_F(Tables, TheEconomyReadsItsColumns) {
    WriteTable("bank", 10, {NumberedCells(1, 10), {{0, "2"}}});
    WriteTable("mail", 19, {NumberedCells(1, 19)});
    WriteTable("reward", 20, {NumberedCells(1, 20)});
    WriteTable("action", 5, {{{0, "1"}, {1, "2001:2"}, {3, "500"}, {4, "true"}}});
    WriteTable("app", 40, {{{0, "1"}, {26, "5001;5001;5002"}, {27, "7"}}});
    m_tables.Initialize();

    const BankTable& bank = *m_tables.GetBankTable();
    EXPECT_THAT((std::array{bank.GetLevelLimit(1), bank.GetGMRightLimit(1), bank.GetMinMoney(1), bank.GetMaxMoney(1),
                            bank.GetMinGameMoney(1), bank.GetMaxGameMoney(1), bank.GetText(1).ToInt()}),
                ElementsAre(1, 2, 3, 4, 5, 6, 9));
    EXPECT_EQ(bank.GetFeeRate(1), 7);
    EXPECT_EQ(bank.GetFeeRate(2), 0);

    const MailTable& mail = *m_tables.GetMailTable();
    EXPECT_THAT((std::array{mail.GetPostage(1), mail.GetVipType(1), mail.GetMinMoney(1), mail.GetContentMaxLen(1),
                            mail.GetPostage(2)}),
                ElementsAre(1, 5, 13, 18, 0));

    const RewardTable& reward = *m_tables.GetClientRewardTable();
    EXPECT_THAT(
        (std::array{reward.GetText(1, 11), reward.GetText(1, 12), reward.GetText(1, 15), reward.GetText(1, 16)}),
        ElementsAre("11", "16", "19", ""));
    EXPECT_EQ(reward.GetNumber(1, 4), 15);

    const ActionEntry& kick = *m_tables.GetActionTable()->GetEntry(1);
    EXPECT_EQ(
        std::tie(kick.m_iCardID, kick.m_iCardCount, kick.m_iMoneyAlternative, kick.m_iGameMoney, kick.m_bNeedsBoth),
        std::tuple(2001, 2, 0, 500, true));

    const AppEntry& app = *m_tables.GetAppTable()->GetEntry(1);
    EXPECT_THAT(app.GetTickets(), ElementsAre(Pair(5001, 2), Pair(5002, 1)));
    EXPECT_THAT(app.GetVipTickets(), ElementsAre(Pair(7, 1)));
}

TEST_F(Tables, TheKeywordFilterEndsOnAnyKeywordAndKeepsCharactersWhole) {
    WriteTable(
        "keyword", 2,
        {{{0, "1"}}, {{0, "2"}, {1, "**"}}, {{0, "3"}, {1, "abc"}}, {{0, "5"}, {1, "笨蛋"_gbk}}, {{0, "9"}, {1, "x"}}});
    m_tables.Initialize();
    const CtKeywordTable& keywords = *m_tables.GetKeywordTable();
    EXPECT_EQ(keywords.Filter("xabcyabc**"), "x***y*****");
    EXPECT_EQ(keywords.Filter("你笨蛋"_gbk), "你****"_gbk);
    EXPECT_EQ(keywords.Filter("\x81"
                              "abc"),
              "\x81"
              "abc");
}

TEST_F(Tables, FormattingATextNeverThrows) {
    WriteTable("text", 2, {{{0, "1"}, {1, "%s has %d"}}, {{0, "2"}, {1, "%2% before %1%"}}, {{0, "3"}, {1, "100%"}}});
    EXPECT_EQ(TableText(1), "");
    m_tables.Initialize();
    EXPECT_EQ(TableText(1), "%s has %d");
    EXPECT_EQ(TableText(1, GUtString("Bob"), uint8_t{65}), "Bob has 65");
    EXPECT_EQ(TableText(1, "Bob"), "Bob has ");
    EXPECT_EQ(TableText(1, 1.5, "many", "spare"), "1.5 has many");
    EXPECT_EQ(TableText(2, std::string("%d"), 4), "4 before %d");
    EXPECT_EQ(TableText(3, 4), "100%");
    EXPECT_EQ(TableText(4, 4), "");
}

TEST_F(Tables, ItemTemplatesJoinTwoTables) {
    WriteTable("items", 29,
               {NumberedCells(5, 29, {{1, "70000"}, {5, "258"}, {25, "0;3;-2;0"}}), {{0, "6"}, {25, "3;x;5"}}});
    WriteTable("item_text", 8, {NumberedCells(5, 8)});
    item::ItemInfoManager items;
    ASSERT_TRUE(items.LoadItemContext());

    const item::ItemDetailInfo& info = *items.GetItemInfo(5);
    EXPECT_EQ(std::tie(info.m_values[1], info.m_uBag, info.m_bMailable, info.m_uKind, info.m_uRequiredLevel,
                       info.m_uRequiredJob, info.m_uRequiredGender, info.m_iGold),
              std::tuple(4464, 2, true, 13, 20, 21, 22, 26));
    EXPECT_THAT((std::array{info.m_strText0, info.m_strName, info.m_strUseNotice, info.m_strAwardDescription}),
                ElementsAre("28", "1", "5", "7"));
    EXPECT_THAT(info.m_apps, ElementsAre(3, 0));
    EXPECT_THAT(items.GetItemInfo(6)->m_apps, ElementsAre(3));
    EXPECT_TRUE(m_log.Contains("_GetVectorByFlag(3;x;5) failed") && m_log.Contains("pEntry"));

    std::filesystem::remove("table/item_text.tab");
    EXPECT_FALSE(items.LoadItemContext() || items.GetItemInfo(5));
    EXPECT_TRUE(m_log.Contains("load table:table/item_text failed!"));
}

TEST_F(Tables, LoadingGoodsReplacesTheCatalogue) {
    WriteTable("goods", 9, {NumberedCells(1, 9, {{2, "1001:2;1002;"}, {5, "0:5;7:1"}, {6, ""}})});
    market::GoodsInfoManager catalogue;
    ASSERT_TRUE(catalogue.LoadAllGoods());
    const market::GoodsInfo& goods = *catalogue.FindGoods(1);
    EXPECT_THAT(goods.GetItems(), ElementsAre(IntPair{1001, 2}, IntPair{1002, 1}));
    EXPECT_THAT(goods.GetPrice(), ElementsAre(IntPair{7, 1}));
    EXPECT_THAT(goods.GetSalePrice(), ElementsAre());
    EXPECT_EQ(std::tuple(goods.GetType(), goods.GetListParam(), goods.GetMoneyType(), goods.GetAttribute(),
                         goods.GetListed()),
              std::tuple(1, 3, 4, 7, true));

    WriteTable("goods", 9, {{{0, "2"}}});
    EXPECT_TRUE(catalogue.LoadAllGoods() && catalogue.FindGoods(2) && !catalogue.FindGoods(1));
}

TEST(ItemData, TravelsFieldByFieldAndFailsWhenCutOrTooLong) {
    item::ItemData item{.m_uTemplateID = 3001,
                        .m_iCount = 2,
                        .m_uSlot = 600,
                        .m_uByteB = 200,
                        .m_strTextB = "b",
                        .m_strTextC = "c",
                        .m_iNumberF = -5,
                        .m_extension = {{{7, -8}, 9}}};
    GUtMemoryStream expected(64);
    expected.WriteInt(3001, 32);
    expected.WriteInt(2, 32);
    expected.WriteInt(200, 8);
    expected.WriteString("b");
    expected.WriteString("c");
    for (const auto& [value, bits] : {std::pair{-5, 32}, {600, 16}, {1, 1}, {2, 8}, {7, 32}, {-8, 32}, {9, 8}})
        expected.WriteInt(value, bits);
    GUtMemoryStream written(2000);
    ASSERT_TRUE(item.SerializeTo(written));
    EXPECT_THAT(written.GetBytes(), ElementsAreArray(expected.GetBytes()));

    for (size_t size = 1; size <= expected.GetBytes().size(); ++size) {
        GUtMemoryStream stream(expected.GetBytes().first(size));
        item::ItemData read;
        EXPECT_EQ(read.SerializeFrom(stream), size == expected.GetBytes().size());
        if (size == expected.GetBytes().size()) {
            EXPECT_TRUE(read == item);
        }
    }
    item.m_extension->m_numbers.resize(256);
    EXPECT_FALSE(item.SerializeTo(written));
}

}  // namespace
}  // namespace X7
