#include <filesystem>

#include "client/app/CtStage.h"
#include "client/dialogs/CtUIItemBag.h"
#include "client/dialogs/CtUIMarketDescPannel.h"
#include "client/model/CtPlayer.h"
#include "client/model/GoodsInfo.h"
#include "client/script/CtScript.h"
#include "client/systems/item/CtItemSystem.h"
#include "client/ui/CtUISystem.h"
#include "devserver/services/ItemService.h"
#include "engine/ui/UIButton.h"
#include "tests/journeys/support/Journey.h"

namespace X7::item {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Where the starter bag has them.
enum Slot { kPotions = 0, kWisdom = 1, kPurses = 2, kRubies = 8, kTrophy = 12, kFirstFree = 14, kLocked = 50 };

class BagJourney : public test::Journey {
protected:
    void OpenBag() {
        LogIn();
        Click("Lobby Bag Button");
        Until([&] { return IsShown("Item_Bag_Window") && CountIn(kPotions) == "5"; });
        Wait(0.3f);
        Tap(Server().GetGamebase());
    }

    void Tap(devserver::Backend& server) {
        server.SetTap([this](GDsMsg& msg) {
            if (msg.GetType() == kItemGroup) m_requests.push_back(msg.GetID());
        });
    }

    // What the server has been asked since the last call. A content request follows, so nothing is still on its way.
    std::vector<int> TakeRequests() {
        Items().RequestItemContent();
        Until([&] { return !m_requests.empty() && m_requests.back() == SITEMMSG_REQUEST_ITEMCONTENT::kID; });
        m_requests.pop_back();
        return std::exchange(m_requests, {});
    }

    static std::string PathOf(int slot) { return "Slot_" + std::to_string(slot / 8) + "_" + std::to_string(slot % 8); }
    static CtItemSystem& Items() { return *gClient->FindSystem<CtItemSystem>(); }
    std::string CountIn(int slot) { return TextOf(PathOf(slot) + "/Item_Num"); }
    Vector2i At(int slot) { return test::CenterOf(Widget(PathOf(slot))); }
    devserver::Account& Me() { return *Server().GetAccounts().FindByAccount("tezro"); }
    void Push(GDsMsg& msg) { Server().GetGamebase().Broadcast(msg); }

    void Drag(int slot, Vector2i to) {
        Input().Drag(At(slot), to);
        Wait(0.3f);
    }

    std::vector<int> m_requests;
};

TEST_F(BagJourney, DragsBetweenSlotsAndOutOfTheBag) {
    OpenBag();
    Server().GetGamebase().SetSilent(true);
    Drag(kPotions, At(kWisdom));
    EXPECT_THAT(TakeRequests(), ElementsAre(SITEMMSG_MOVEITEM::kID));
    EXPECT_EQ(CountIn(kPotions) + CountIn(kWisdom), "53");

    Server().GetGamebase().SetSilent(false);
    Drag(kPotions, At(kWisdom));
    Until([&] { return CountIn(kPotions) + CountIn(kWisdom) == "35"; });
    EXPECT_EQ(TextOf("Item_Bag_Window/Item_Name"), "Health Potion");
    Hover(PathOf(kRubies));
    Until([&] { return IsShown("Item_Info_Show_Wnd"); });
    EXPECT_THAT(TextOf("Item_Info_Show_Wnd/Item_Info"), HasSubstr("Ruby\nA fire"));
    Wait(0.3f);
    Screenshot("bag");
    TakeRequests();

    // Neither a slot beyond the bag's size nor one that is lent to a mail takes an item.
    CtUIItemBag& bag = *CtUIItemBag::GetCurrent();
    bag.DisableSlot(kFirstFree);
    Drag(kRubies, At(kFirstFree));
    Drag(kRubies, At(kLocked));
    EXPECT_EQ(bag.GetSelectedSlot(), kRubies);
    EXPECT_FALSE(UICast<UIButton>(&Widget(PathOf(kLocked)))->IsEnabled());

    const Vector2i outside{300, 300};
    Drag(kRubies, outside);
    UntilSees("Throw this item away?");
    ClickCaption("Cancel");
    EXPECT_THAT(TakeRequests(), ElementsAre());
    Drag(kRubies, outside);
    ClickCaption("OK");
    Until([&] { return CountIn(kRubies).empty(); });
    EXPECT_THAT(TakeRequests(), ElementsAre(SITEMMSG_DROPITEM::kID));
}

TEST_F(BagJourney, UsesAnItemUnlessTheScriptOrItsTermsForbidIt) {
    OpenBag();
    RunLua(R"(function OnUseItem_PreSendMsg(tid) asked = tid return answer end
              function OnUseItem_RecvResult(tid, result) told = tid .. " " .. result end)");
    Items().BindScript(gClient->GetCurrentStage()->GetScript());
    Click(PathOf(kPurses), Key::MouseRight);
    for (const char* veto : {"answer = false", "answer = 1"}) {
        RunLua(veto);
        Click("Slot_UseBtn");
    }
    EXPECT_EQ(Lua("asked"), "3003");

    RunLua("answer = true");
    constexpr uint32_t kCrownOfLevel30 = 3006;
    Server().Get<devserver::ItemService>().Give(Me(), kCrownOfLevel30, 1);
    Until([&] { return Items().HasItemByTID(kCrownOfLevel30); });
    EXPECT_TRUE(Items().UseItemByTID(kCrownOfLevel30));
    EXPECT_FALSE(Items().UseItem(0, kRubies));
    EXPECT_THAT(TakeRequests(), ElementsAre());

    const std::string richer = std::to_string(Me().m_iGameMoney + 1000);
    Click("Slot_UseBtn");
    Until([&] { return Lua("told") == "3003 0"; });
    EXPECT_EQ(CountIn(kPurses), "1");
    EXPECT_EQ(TextOf("Money_Silver"), richer);

    // The lobby has no match to claim an award in, but the exchange works.
    Click(PathOf(kTrophy), Key::MouseRight);
    Click("Slot_AcceptAwardBtn");
    EXPECT_EQ(TextOf("ExchangeGold"), "兑换500金币");
    Screenshot("bag_award");
    Click("AcceptAwardConfim_Button");
    EXPECT_TRUE(Log().Contains("can not get match<0> info"));
    Click("Slot_AcceptAwardBtn");
    Click("ExchangeGoldConfim_Button");
    Until([&] { return CountIn(kTrophy).empty(); });
    EXPECT_FALSE(IsShown("AcceptAward_Wnd"));

    // A result reaches the script without a window too.
    gClient->GetUISystem()->DestroyUIItemBag();
    SITEMMSG_USEITEMRESULT result;
    result.m_iResult = -56;
    Push(result);
    Until([&] { return Lua("told") == "0 -56"; });
}

TEST_F(BagJourney, ClaimsAnAwardInARoomAndReturns) {
    LogIn();
    EXPECT_EQ(Lua("gClient:GetItemAmountByTID(4001)"), "0");
    EnterRegion(1);
    Until([&] { return Lua("gClient:GetItemAmountByTID(4001)") == "6"; });
    devserver::Region& region = *Server().FindRegion(1);
    region.FindEntity(Me().m_iPlayerID)->SetMatchID(1);
    Until([] { return gClient->GetMainPlayer()->GetMatchID() == 1; });
    std::string leaveWord;
    region.SetTap([&leaveWord](GDsMsg& msg) {
        if (const auto* claim = dynamic_cast<SITEMMSG_AWARDREQUEST*>(&msg)) leaveWord = claim->m_strLeaveWord.c_str();
    });

    // The lobby's window has outlived its stage.
    RunLua("gClient:GetUISystem():GetUIItemBag():SetVisable(true)");
    EXPECT_FALSE(IsShown("Item_Bag_Window"));

    Click("Room Bag Button");
    Click(PathOf(kPurses), Key::MouseRight);
    const std::string richer = std::to_string(Me().m_iGameMoney + 1000);
    Click("Slot_UseBtn");
    Until([&] { return Sees("You find 1000 game money.") && TextOf("Money_Silver") == richer; });

    Click(PathOf(kTrophy), Key::MouseRight);
    Click("Slot_AcceptAwardBtn");
    TypeInto("LeaveWord", "Thank you");
    Click("AcceptAwardConfim_Button");
    UntilSees("Trophy has been claimed.");
    EXPECT_EQ(leaveWord, "Thank you");
    region.SetTap(nullptr);
    Screenshot("bag_in_room");

    gClient->SetNextStage(STAGE_LOBBY);
    UntilStage(STAGE_LOBBY);
    Until([&] { return CountIn(kPurses) == "1"; });
    EXPECT_EQ(CountIn(kTrophy), "");
}

TEST_F(BagJourney, TheGoodsTooltipStacksItsParts) {
    Start();
    CtUISystem& ui = *gClient->GetUISystem();
    ASSERT_TRUE(test::LoadUIText(ui, R"(Layout {; Window = "Goods_Tooltip_Wnd" {; Titlebar Height = 8
        Text Area = "Goods_Title" {; Rect = 8 0 90 20; Font = "Global 12"; Linespacing = 1.5; }
        Text Area = "Goods_Desc" {; Rect = 8 24 90 20; Font = "Global 12"; Linespacing = 1.5; }
        Text Area = "Goods_Addition_Info" {; Rect = 8 50 90 20; Font = "Global 12"; Linespacing = 1.5; }; }; })"));
    CtUIMarketDescPannel panel(&ui);
    ASSERT_TRUE(panel.Initialize());

    // A line is 12 * 1.5 + 1 high, the gap is 4 and the margin 8.
    panel.SetGoodsData(market::GoodsInfo(1), "Title", "one[CRLF][CRLF]two");
    EXPECT_EQ(panel.GetHeight(), 19 + 4 + 2 * 19 + 16);
    market::GoodsInfo lasting(2);
    lasting.SetAttribute(30);
    panel.SetGoodsData(lasting, "Title", "one");
    panel.SetGoodsData(lasting, "Title", "the same goods[CRLF]changes nothing");
    EXPECT_EQ(panel.GetHeight(), 19 + 4 + 19 + 5 + 19 + 16);
    EXPECT_THAT(TextOf("Goods_Addition_Info"), HasSubstr("30 days"));
}

TEST_F(BagJourney, TheLobbyWorksWithoutTheItemTables) {
    std::filesystem::remove("table/items.tab");
    ExpectInLog("not handled");
    LogIn();
    Click("Lobby Bag Button");
    Wait(1);
    const std::string& log = Log().Text();
    const std::string_view report = "ItemInfoManager::LoadItemContext Error";
    EXPECT_NE(log.find(report), std::string::npos);
    EXPECT_EQ(log.find(report), log.rfind(report));
    EXPECT_TRUE(Items().IsStarted());
    EXPECT_NE(gClient->GetCurrentStage()->GetGamebaseStub(), nullptr);
}

}  // namespace
}  // namespace X7::item
