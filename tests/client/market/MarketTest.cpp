#include <gmock/gmock.h>

#include "client/systems/market/CtCategoryInfo.h"
#include "client/systems/market/CtGoodsInfo.h"
#include "devserver/services/MarketService.h"
#include "tests/client/model/TableFiles.h"
#include "tests/support/LogCapture.h"
#include "tests/support/MemoryStub.h"

using namespace X7::market;
using Bytes = std::vector<uint8_t>;
using IDs = std::vector<int32_t>;

// The keys are 7 * 512 + 4, 5 and 3.
TEST(MarketMessages, TravelWithoutTypeTags) {
    MARKETMSG_BUY buy;
    buy.m_iGoodsID = 1001;
    buy.m_uCount = 12;
    EXPECT_EQ(test::WireBytes(buy), (Bytes{0x04, 0x0E, 0xE9, 3, 0, 0, 12}));

    MARKETMSG_BUYRESULT result;
    result.m_eResult = BuyResult::NotEnoughMoney;
    result.m_iGoodsID = 1001;
    result.m_iAmount = 258;
    EXPECT_EQ(test::WireBytes(result), (Bytes{0x05, 0x0E, 4, 0xE9, 3, 0, 0, 2, 1, 0, 0}));

    MARKETMSG_GOODS_LIST list;
    list.m_entries = {{1001, 3}, {1002, 0}};
    EXPECT_EQ(test::WireBytes(list), (Bytes{0x03, 0x0E, 2, 0, 0, 0, 0xE9, 3, 0, 0, 3, 0xEA, 3, 0, 0, 0}));
}

TEST(MarketMessages, AGoodsListDoesNotTrustItsCount) {
    const test::LogCapture log;
    GDsSerializableFactory factory;
    factory.Register<MARKETMSG_GOODS_LIST>();
    EXPECT_FALSE(test::FromWireBytes(Bytes{0x03, 0x0E, 0xFF, 0xFF, 0xFF, 0x7F, 1, 0, 0, 0, 3}, factory));

    const auto negative = test::FromWireBytes(Bytes{0x03, 0x0E, 0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0, 3}, factory);
    ASSERT_TRUE(negative);
    EXPECT_TRUE(dynamic_cast<MARKETMSG_GOODS_LIST&>(*negative).m_entries.empty());
    EXPECT_TRUE(log.Contains("iSize>=0"));
}

TEST(GoodsShelves, AreWholeNumbersUpToTheFirstThatIsNone) {
    const struct {
        const char* text;
        IDs shelves;
        bool result;
        const char* complaint;
    } cases[] = {
        {"3;0;-2;+7", {3, 7}, true, nullptr}, {"3;x;7", {3}, false, "<x>"},
        {"3;7;", {3, 7}, true, "<>"},         {"", {}, true, "<>"},
        {"3; 7", {3}, true, "< 7>"},          {"4294967297;3", {}, false, "<4294967297>"},
    };
    for (const auto& one : cases) {
        SCOPED_TRACE(one.text);
        const test::LogCapture log;
        CtGoodsInfo goods;
        EXPECT_EQ(goods.SetShelves(one.text), one.result);
        EXPECT_EQ(goods.GetShelves(), one.shelves);
        EXPECT_EQ(log.Contains(one.complaint ? one.complaint : "lexical_cast"), one.complaint != nullptr);
    }
}

struct Catalogue : testing::Test {
    Catalogue() { test::InstallTables(); }

    IDs Page(int32_t category, int32_t page) {
        IDs ids;
        for (const auto* one : goods.GetLocalShelfGoodsList(category, page, pageCount)) ids.push_back(one->GetID());
        return ids;
    }

    test::LogCapture log;
    CtCategoryInfoManager categories;
    CtGoodsInfoManager goods{categories};
    int32_t pageCount = -1;
};

TEST_F(Catalogue, PagesTheListedGoodsOfAShelf) {
    // Goods 14 is not listed, and 15 has no texts.
    std::vector<test::Cells> rows;
    std::vector<test::Cells> texts;
    for (int id = 1; id <= 15; ++id) {
        rows.push_back({{0, std::to_string(id)}, {3, id == 6 ? "2" : id == 7 ? "1" : "0"}, {8, id == 14 ? "0" : "1"}});
        if (id < 15) texts.push_back({{0, std::to_string(id)}, {5, "1;3"}});
    }
    test::WriteTable("goods", 9, rows);
    test::WriteTable("goods_text", 6, texts);
    ASSERT_TRUE(goods.LoadAllGoods() && categories.LoadAllCategories());
    EXPECT_TRUE(log.Contains("pEntry"));
    EXPECT_EQ(goods.FindGoods(15)->GetShelves(), IDs{});

    EXPECT_EQ(Page(99, 1), IDs{});
    EXPECT_EQ(pageCount, -1);
    EXPECT_TRUE(log.Contains("Get CategoryInfo<99> failed"));
    EXPECT_EQ(Page(3, 1), (IDs{6, 7, 13, 12, 11, 10}));
    EXPECT_EQ(Page(3, 3), IDs{1});
    EXPECT_EQ(Page(3, 4), IDs{});
    EXPECT_EQ(Page(3, 0), IDs{});
    EXPECT_EQ(pageCount, 3);
    EXPECT_EQ(Page(2, 1), IDs{});
    EXPECT_EQ(pageCount, 0);

    std::filesystem::remove("table/goods_text.tab");
    EXPECT_FALSE(goods.LoadAllGoods());
    EXPECT_TRUE(goods.GetAllGoods().empty());
}

TEST_F(Catalogue, ShowsWhatTheDevelopmentServerCharges) {
    const auto records = [](const std::vector<devserver::ItemStack>& stacks) {
        GoodsInfo::Records pairs;
        for (const auto& stack : stacks) pairs.push_back({static_cast<int32_t>(stack.tid), stack.count});
        return pairs;
    };
    ASSERT_TRUE(goods.LoadAllGoods());
    for (const auto& offer : devserver::MarketService::GetOffers()) {
        SCOPED_TRACE(offer.id);
        const CtGoodsInfo* shown = goods.FindGoods(offer.id);
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->GetItems(), records({offer.product}));
        EXPECT_EQ(shown->GetMoneyType(), offer.payment);
        EXPECT_EQ(shown->GetPrice(), offer.price ? records({{1, offer.price}}) : records(offer.ingredients));
        EXPECT_EQ(shown->GetSalePrice(), records(offer.vipIngredients));
    }
}
