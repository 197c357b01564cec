#include "client/systems/friend/SCtFriendSystem.h"
#include "devserver/services/FriendService.h"
#include "engine/ui/UIPicture.h"
#include "tests/journeys/support/Journey.h"

using namespace X7;
using namespace X7::relation;
using Names = std::vector<std::string>;

namespace {

constexpr int32_t kTezro = 1001;
constexpr int32_t kBob = 1002;
constexpr int32_t kAlice = 1003;
constexpr int32_t kXiaoming = 1005;

struct FriendsJourney : test::Journey {
    devserver::FriendService& Service() { return Server().Get<devserver::FriendService>(); }
    static std::string Row(size_t row) { return "Friend Window/ItemCtrl" + std::to_string(row); }

    Names Rows() {
        Names names;
        while (IsShown(Row(names.size()) + "/Label0")) names.push_back(TextOf(Row(names.size()) + "/Label0"));
        return names;
    }
    void UntilRows(const Names& names) {
        Until([&] { return Rows() == names; }, testing::PrintToString(names));
    }
    void OpenFriends() {
        LogIn();
        Click("Lobby Friends Button");
        UntilRows({"Alice", "Bob", "小明"});
    }
    void ComeOnline(int32_t playerID, int32_t level, bool marked = false) {
        SFriendMsgFriendUpdate update;
        update.m_iKey = RelationKeyOf(playerID);
        update.m_details = {.m_iLevel = level, .m_bOnline = true, .m_iGender = playerID != kAlice, .m_bMarked = marked};
        Server().GetGamebase().Broadcast(update);
    }
    void Choose(size_t row, int entry) {
        Click(Row(row), Key::MouseRight);
        Click("FriendContextMenu Frame/ItemCtrl" + std::to_string(entry));
    }
};

}  // namespace

TEST_F(FriendsJourney, KeepsOneRowPerFriendWithTheOnlineOnesFirst) {
    OpenFriends();
    Service().SendFriendList(*Server().GetGamebase().FindSession(kTezro));
    ComeOnline(kXiaoming, 8);
    UntilRows({"小明", "Alice", "Bob"});
    ComeOnline(kAlice, 30, true);
    UntilRows({"Alice", "小明", "Bob"});
    EXPECT_EQ(TextOf(Row(0) + "/Label1"), "30");
    EXPECT_TRUE(UICast<UIPicture>(&Widget(Row(0) + "/Pic0"))->GetTexture());

    Click(Row(2), Key::MouseRight);
    EXPECT_FALSE(Widget("FriendContextMenu Frame/ItemCtrl0").ReceivesEvents()) << "no chat with an offline friend";
    Screenshot("friends");

    Click("Friend Window/Label_But0");
    EXPECT_EQ(Rows(), (Names{"小明", "Alice", "Bob"}));
    EXPECT_FALSE(IsShown("FriendContextMenu Frame"));
    Click("Friend Window/Label_But1");
    EXPECT_EQ(Rows(), (Names{"Alice", "小明", "Bob"}));
    ComeOnline(kAlice, 2);
    UntilRows({"小明", "Alice", "Bob"});
    EXPECT_FALSE(UICast<UIPicture>(&Widget(Row(1) + "/Pic0"))->GetTexture());

    Choose(2, 1);
    UntilRows({"小明", "Alice"});
    EXPECT_FALSE(Service().AreFriends(kTezro, kBob));

    // The lobby's window outlives the records.
    gClient->SetNextStage(STAGE_LOGIN);
    UntilStage(STAGE_LOGIN);
    RunLua("gClient:GetUISystem():GetUIFriend():OnFriendButton()");
    LogIn();
    Click("Lobby Friends Button");
    UntilRows({"Alice", "小明"});
}

TEST_F(FriendsJourney, AcceptsRequestsAndSurvivesOddAnswers) {
    OpenFriends();
    devserver::Gamebase& server = Server().GetGamebase();
    std::optional<SFriendMsgAskConfirm> answer;
    server.SetTap([&](GDsMsg& msg) {
        if (const auto* confirm = dynamic_cast<SFriendMsgAskConfirm*>(&msg)) answer = *confirm;
    });
    SFriendMsgAsk ask;
    ask.m_iAskerID = 7;
    ask.m_iRequest = 42;
    server.Broadcast(ask);
    Until([&] { return answer.has_value(); });
    EXPECT_TRUE(answer->m_bAccept);
    EXPECT_EQ(answer->m_iAskerKey, 0x1000007);
    EXPECT_EQ(answer->m_iRequest, 42);
    server.SetTap(nullptr);

    // The second entry replaces the record of the first before the window has seen it.
    SFriendMsgFriendList list;
    list.m_items = {{5, 50, "Gone"}, {5, 51, "Carol"}};
    server.Broadcast(list);
    SFriendMsgFriendListDetail details;
    details.m_items = {{5, {.m_iLevel = 3}}, {6, {}}};
    server.Broadcast(details);
    Until([&] { return Log().Contains("m_FrID2ItemMap.Insert(6, pNewItem) failed"); });
    EXPECT_EQ(Rows(), (Names{"Alice", "Bob", "Carol", "小明"}));

    SCtFriendSystem& system = *gClient->FindSystem<SCtFriendSystem>();
    EXPECT_EQ(system.FindFriend(5)->m_details.m_iLevel, 3);
    system.AddToBlackList(1004, "Warden");
    Until([&] { return system.FindBlackListItem(RelationKeyOf(1004)); });
    system.DelFriend(1004, "Warden");
    Until([&] { return !system.FindBlackListItem(RelationKeyOf(1004)); });
    system.DelFriend(1004, "Warden");
    Until([&] { return Log().Contains("friend iUID<16778220> not exist"); });
}

TEST_F(FriendsJourney, TakesTheListIntoARegion) {
    OpenFriends();
    EnterRegion();
    Click("Room Friends Button");
    UntilRows({"Alice", "Bob", "小明"});
    RunLua("gClient:AddFriend(gClient:GetMainPlayer():GetPlayerID())");
    UntilSees("You cannot add yourself");

    // From here the community server answers.
    Server().GetGamebase().SetSilent(true);
    Choose(0, 1);
    UntilRows({"Bob", "小明"});
    SFriendMsgAddConfirm added;
    added.m_iPlayerID = 1004;
    added.m_iKey = RelationKeyOf(1004);
    added.m_strName = "Warden";
    Server().GetCommunity().Broadcast(added);
    UntilRows({"Bob", "Warden", "小明"});
    Screenshot("friends_in_region");
}
