#include <fstream>

#include "client/dialogs/CtUIMarket.h"
#include "client/systems/item/CtItemSystem.h"
#include "client/systems/market/CtMarketSystem.h"
#include "client/ui/CtUISystem.h"
#include "engine/ui/UIWidgets.h"
#include "tests/journeys/support/Journey.h"

using namespace X7;
using namespace X7::market;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

namespace {

constexpr uint32_t kShieldCard = 2002;
constexpr uint32_t kChest = 3004;
constexpr uint32_t kRuby = 4001;

struct MarketJourney : test::Journey {
    // The goods and counts that have reached the watched server.
    using Purchases = std::vector<std::pair<int32_t, int>>;
    std::shared_ptr<Purchases> purchases = std::make_shared<Purchases>();

    void Watch(devserver::Server& server) {
        server.SetTap([list = purchases](GDsMsg& msg) {
            if (const auto* buy = dynamic_cast<MARKETMSG_BUY*>(&msg))
                list->emplace_back(buy->m_iGoodsID, buy->m_uCount);
        });
    }
    void AwaitGoodsList() {
        Until([] { return gClient->FindSystem<CtMarketSystem>()->GetGoodsInfo(103)->GetListParam() != 0; });
    }
    void OpenMarket() {
        LogIn();
        Watch(Server().GetGamebase());
        AwaitGoodsList();
        Click("Lobby Market Button");
    }
    std::vector<std::string> Titles() {
        std::vector<std::string> titles;
        for (const std::string place : {"0_0", "0_1", "0_2", "1_0", "1_1", "1_2"}) {
            if (IsShown("Show_Cell_" + place)) titles.push_back(TextOf("Show_Cell_" + place + "/Goods_Title"));
        }
        return titles;
    }
    std::string Totals() { return TextOf("Total_Price") + ", " + TextOf("Settle_Up_Window/Remain_Money"); }
    void Dismiss(std::string_view text) {
        UntilSees(text);
        ClickCaption("OK");
        Until([&] { return !Sees(text); });
    }
    bool IsEnabled(std::string_view button) { return UICast<UIButton>(&Widget(button))->IsEnabled(); }
    static int32_t Owned(uint32_t tid) { return gClient->FindSystem<item::CtItemSystem>()->GetItemAmountByTID(tid); }
};

}  // namespace

TEST_F(MarketJourney, PagesThroughTheShelvesAndBuys) {
    OpenMarket();
    EXPECT_EQ(TextOf("Local_Page_Msg"), "Page 1 of 3");
    EXPECT_THAT(Titles(),
                ElementsAre("Shield Card", "Match Ticket", "Health Potion", "Loudspeaker", "Five Star Shards", "Ruby"));
    EXPECT_TRUE(IsShown("Show_Cell_0_0/Recommend_2"));
    EXPECT_TRUE(IsShown("Show_Cell_0_2/Recommend_1") && !IsShown("Show_Cell_0_2/Recommend_2"));
    EXPECT_FALSE(IsShown("Show_Cell_1_2/Recommend_1") || IsEnabled("Pre_Page"));
    Hover("Show_Cell_0_0/Btn_Goods_Img_Back");
    UntilSees("Lasts 30 days");
    Wait(0.2f);
    Screenshot("market");
    Click("Next_Page");
    Click("Next_Page");
    EXPECT_THAT(Titles(), ElementsAre("Kick Card"));
    EXPECT_FALSE(IsEnabled("Next_Page"));
    Click("Sub_Category_1");
    EXPECT_THAT(Titles(), ElementsAre("Match Ticket", "玫瑰", "Coin Purse", "Blessing Card"));

    Click("Main_Category_1");
    EXPECT_FALSE(IsShown("Sub_Category_0"));
    Click("Next_Page");
    EXPECT_EQ(TextOf("Local_Page_Msg"), "Page 2 of 2");
    Click("Pre_Page");
    Click("Show_Cell_0_0/Btn_Buy");
    EXPECT_EQ(Totals(), "500, 24500");
    Type("x2");
    EXPECT_EQ(Totals(), "6000, 19000");
    Screenshot("market_settle_up");
    Input().Click(Widget("Btn_Confirm"));
    Input().Click(Widget("Btn_Confirm"));
    EXPECT_EQ(TextOf("Btn_Confirm"), "Buying...");
    Until([&] { return !IsShown("Settle_Up_Frame"); });
    EXPECT_THAT(*purchases, ElementsAre(Pair(103, 12)));
    EXPECT_EQ(TextOf("Market_Window/Remain_Money"), "19000");
    EXPECT_EQ(Owned(kShieldCard), 12);

    Click("MyBag_Button");
    Click("Go_Combining");
    EXPECT_EQ(TextOf("Show_Cell_0_0/Btn_Buy"), "Combine");
    Click("Show_Cell_0_1/Btn_Buy");
    EXPECT_EQ(TextOf("Goods_Num1"), "[898989]0/1");
    EXPECT_FALSE(IsShown("Goods_Num3"));
    Click("Market_Combin/Close_Button");
    Click("Show_Cell_1_0/Btn_Buy");
    EXPECT_EQ(TextOf("Goods_Num1") + TextOf("Goods_Num3"), "[64D835]6/3[C1B152]2/3");
    EXPECT_FALSE(IsEnabled("Btn_Combin"));
    Screenshot("market_combine");
    Click("Market_Combin/Close_Button");
    Click("Show_Cell_0_0/Btn_Goods_Img_Back");
    Click("Btn_Combin");
    Until([&] { return Owned(kChest) == 2 && Owned(kRuby) == 2; });
    EXPECT_FALSE(IsShown("Combin_Frame"));
}

TEST_F(MarketJourney, BuysFromTheRegionServerInARegion) {
    LogIn();
    EnterRegion(1);
    Watch(*Server().FindRegion(1));
    AwaitGoodsList();
    Click("Room Market Button");
    Click("Show_Cell_0_0/Btn_Buy");
    Click("Btn_Confirm");
    Until([&] { return Owned(kShieldCard) == 1 && TextOf("Market_Window/Remain_Money") == "24500"; });
    EXPECT_THAT(*purchases, ElementsAre(Pair(103, 1)));
    Screenshot("market_in_room");
}

TEST_F(MarketJourney, SendsNothingThatThePlayerDidNotMean) {
    OpenMarket();
    Click("Show_Cell_0_2/Btn_Buy");
    EXPECT_EQ(TextOf("Price_Explain"), "250 game money each");
    Hover("Btn_Confirm");
    for (int turn = 0; turn < 8 && !Widget("Btn_Confirm").HasKeyboardFocus(); ++turn) Press(Key::Tab);
    EXPECT_TRUE(IsEnabled("Btn_Confirm"));

    TypeInto("Buy_Num", "4294967297");
    Click("Btn_Add");
    EXPECT_EQ(TextOf("Buy_Num") + ", " + Totals(), "99, 24750, Not enough");
    EXPECT_EQ(UICast<UILabel>(&Widget("Settle_Up_Window/Remain_Money"))->GetLabel().GetColor(),
              Color4ub(Color3f(1, 0, 0)));
    Click("Btn_Confirm");
    Dismiss("not have enough");
    TypeInto("Buy_Num", "0");
    Click("Btn_Reduce");
    Click("Btn_Confirm");
    Dismiss("from 1 to 99");
    TypeInto("Buy_Num", "3");
    Press(Key::Backspace);
    EXPECT_EQ(Totals(), "0, 8000");
    Click("Btn_Confirm");
    Dismiss("how many you want");
    Click("Btn_Cancel");
    EXPECT_THAT(*purchases, IsEmpty());

    // The server knows better what the player has.
    Click("Show_Cell_0_2/Btn_Buy");
    Server().GetAccounts().FindByAccount("tezro")->m_iGameMoney = 0;
    Click("Btn_Confirm");
    Dismiss("cannot pay");
    EXPECT_FALSE(IsEnabled("Btn_Confirm"));
    Click("Btn_Cancel");

    MARKETMSG_GOODS_LIST list;
    list.m_entries = {{777, 0}, {204, kHotMark}};
    Server().GetGamebase().Broadcast(list);
    MARKETMSG_BUYRESULT nonsense;
    nonsense.m_iGoodsID = 777;
    Server().GetGamebase().Broadcast(nonsense);
    nonsense.m_eResult = BuyResult{200};
    Server().GetGamebase().Broadcast(nonsense);
    Dismiss("The purchase failed");
    EXPECT_TRUE(Log().Contains("the goods<777> did not existed"));
    Click("Sub_Category_1");
    EXPECT_THAT(Titles(), ElementsAre("玫瑰"));
    Click("Main_Category_1");
    EXPECT_EQ(TextOf("Local_Page_Msg"), "Page 0 of 0");
    EXPECT_FALSE(IsEnabled("Pre_Page") || IsEnabled("Next_Page"));
}

TEST_F(MarketJourney, SurvivesAFaultyCatalogue) {
    ExpectInLog("iLocationID<MAX_");
    std::ofstream("table/categories.tab")
        << "Table: 0\nDimension: 2, 3, 4\nRawData: 1, A, 0, 6, 11, B, 0, 0, 12, C, 11, -1";
    OpenMarket();
    EXPECT_EQ(TextOf("Main_Category_0"), "B");
    EXPECT_TRUE(Log().Contains("MAX_MAIN_CATEGORY_SHOW_NUM") && Log().Contains("MAX_SUB_CATEGORY_SHOW_NUM"));

    CtUIMarket& window = *CtUIMarket::GetCurrent();
    auto& goods = const_cast<CtGoodsInfo&>(*gClient->FindSystem<CtMarketSystem>()->GetGoodsInfo(101));
    for (const char* price : {"", "4001;4001;4001;4001;4001", "9999:1"}) {
        goods.SetPrice(price);
        EXPECT_FALSE(window.OpenCombine(&goods)) << price;
    }
    goods.SetPrice("0:5");
    EXPECT_FALSE(window.OpenSettleUp(&goods));
    for (const auto& [price, text] :
         {std::pair("1:25000", "2万5000 money each"), {"1:1073741824", "107374万1824 money each"}}) {
        goods.SetPrice(price);
        ASSERT_TRUE(window.OpenSettleUp(&goods));
        EXPECT_EQ(TextOf("Price_Explain"), text);
    }
    TypeInto("Buy_Num", "4");
    EXPECT_EQ(Totals(), "4294967296, Not enough");
    for (const char* items : {"", "9999:1"}) {
        goods.SetItems(items);
        EXPECT_FALSE(window.OpenSettleUp(&goods)) << items;
    }
}
