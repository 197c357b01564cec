// Chatting in a region, with a second client that has no window: channels, commands, private chats and prompts.
#include "client/app/CtStage.h"
#include "client/dialogs/CtUIChat.h"
#include "client/dialogs/CtUIRoom.h"
#include "client/model/CtPlayer.h"
#include "client/systems/chat/SCtChatSystem.h"
#include "client/systems/friend/FriendMessages.h"
#include "client/systems/gm/CtPetitionSystem.h"
#include "client/systems/gm/GMMessages.h"
#include "client/systems/item/CtItemSystem.h"
#include "client/ui/CtUISystem.h"
#include "client/ui/CtUIToolTip.h"
#include "devserver/services/ItemService.h"
#include "engine/ui/UIWidgets.h"
#include "platform/FileSystem.h"
#include "platform/Text.h"
#include "tests/journeys/support/Journey.h"
#include "tests/serverframework/RoadWalker.h"

using namespace X7;
using namespace X7::chat;
using devserver::Role;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

namespace {

constexpr int32_t kTezro = 1001;
constexpr int32_t kBob = 1002;
constexpr uint32_t kHorn = 1;

// The chat system of a client without a window. It notes every line as "name: text".
class ChatListener : public ESvChChatSystem {
public:
    explicit ChatListener(std::vector<std::string>& heard) : m_heard(heard) {}

    bool RegisterMsgFactories() override {
        Note<SChatMsgGroupAsk>();
        Note<SChatMsgPrivateAsk>();
        Receive<SChatMsgPrivateResult>([] {});
        return true;
    }

private:
    template <class Msg>
    void Note() {
        Receive<Msg>([this](const Msg& msg) {
            m_heard.push_back(platform::GbkToUtf8(msg.m_strSenderName + ": " + msg.m_strContent));
        });
    }

    std::vector<std::string>& m_heard;
};

class ChatJourney : public test::Journey, private test::RoadWalker {
protected:
    using Journey::EnterRegion;
    using Journey::LogIn;

    ChatJourney() : RoadWalker(Server()) {}

    void Join(const char* account = "tezro") {
        LogIn(account);
        EnterRegion(1);
    }
    void BobJoins() {
        m_pBob = RoadWalker::LogIn("bob");
        RoadWalker::EnterRegion(m_pBob, 1);
    }
    void BobWhispers(std::string_view text) {
        SChatMsgPrivate line;
        line.m_iReceiverID = kTezro;
        line.m_iSenderID = kBob;
        line.m_strContent = platform::Utf8ToGbk(text);
        m_pBob->SendToCommunity(line);
    }

    // It waits out the interval between two messages first.
    void Say(std::string_view text) {
        Frame(CtUIChat::kSendInterval);
        TypeInto("Chat Frame/Message Input", text);
        Press(Key::Enter);
    }
    void UntilShows(const char* widget, std::string_view text) {
        Until([&] { return TextOf(widget).find(text) != std::string::npos; }, text);
    }
    void UntilBobHears(const std::string& line) {
        Until([&] { return std::ranges::count(m_bobHeard, line) > 0; }, line);
    }
    std::string CounterOf(const std::string& button) {
        const auto face = [&](const char* digit) { return Widget(button + "/" + digit).GetFace().Str(); };
        return face("Hundreds") + "," + face("Tens") + "," + face("Units");
    }
    void Push(Role server, GDsMsg& msg) {
        Server().FindSession(server, gClient->GetMainPlayer()->GetPlayerID())->Send(msg);
    }
    devserver::Account& AccountOf(const char* name) { return *Server().GetAccounts().FindByAccount(name); }

    Client m_pBob;
    std::vector<std::string> m_bobHeard;

private:
    bool Await(const std::function<bool()>& condition) override {
        Until(condition, "Bob's next step");
        return true;
    }
    void Equip(test::BareClient& bob) override { bob.RegisterSystem(&m_bobsEars.emplace_back(m_bobHeard)); }

    // One for each of his stages.
    std::deque<ChatListener> m_bobsEars;
};

TEST_F(ChatJourney, TwoPlayersTalkInTheChannels) {
    platform::File("../games/1/main.es", platform::File::Mode::Append)
        .Write("\nfunction OnPlayerTalkInDesk(id, text) heard = id .. ' ' .. text end");
    Join();
    BobJoins();

    Say("你好，笨蛋");
    Type("again");
    Press(Key::Enter);
    UntilBobHears("Tezro: 你好，****");
    EXPECT_THAT(TextOf("Message General"), HasSubstr(": You are talking too fast."));

    SChatCmRgMsgGroup atTheDesk;
    atTheDesk.m_strContent = "该你了"_gbk;
    m_pBob->SendToRegion(atTheDesk);
    UntilShows("Message Desk", "Bob: 该你了");
    EXPECT_EQ(Lua("heard"), "1002 该你了");
    EXPECT_THAT(TextOf("Message Desk"), HasSubstr("Tezro: 你好"));
    EXPECT_THAT(m_bobHeard, Not(testing::Contains("Tezro: again")));

    Click("Channel List");
    Press(Key::Down);
    Screenshot("chat_channels");
    Press(Key::Escape);
    Say("#kick bob");
    UntilShows("Message Region", "Tezro: #kick bob");
    EXPECT_TRUE(IsShown("Message Region") && !IsShown("Message General"));

    // The hundredth byte is half a character.
    uint32_t target = 0;
    Server().FindRegion(1)->SetTap([&](GDsMsg& msg) {
        if (auto* line = dynamic_cast<SChatCmRgMsgGroup*>(&msg)) target = line->m_uTarget;
    });
    Frame(CtUIChat::kSendInterval);
    RunLua(
        "chat = gClient:GetUISystem():GetUIChat() chat:SetChatChannel('Table')"
        "chat:SendChatMsg(string.rep('x', 99) .. '好')");
    UntilBobHears("Tezro: " + std::string(99, 'x'));
    EXPECT_EQ(target, 16777216u);
    Server().FindRegion(1)->SetTap(nullptr);

    Server().FindRegion(1)->FindEntity(kTezro)->SetBufferShutupTimeLen(60);
    Until([] { return gClient->GetMainPlayer()->IsBufferShutup(); });
    EXPECT_EQ(Lua("chat:SendChatMsg('@hello')"), "false");
    EXPECT_THAT(TextOf("Message Desk"), EndsWith(": You have been muted."));
}

TEST_F(ChatJourney, ASpeakerMessageCostsAHorn) {
    Join();
    auto& items = Server().Get<devserver::ItemService>();
    const auto horns = [] { return gClient->FindSystem<item::CtItemSystem>()->GetItemAmountByTID(kHorn); };
    items.Give(AccountOf("tezro"), kHorn, 2);
    items.Take(AccountOf("tezro"), kHorn, items.Count(AccountOf("tezro"), kHorn) - 1);
    Until([&] { return horns() == 1; }, "one horn");

    RunLua("gClient:GetUISystem():GetUIChat():SetChatChannel('喇叭')");
    Say("hear me");
    UntilShows("Message Private", "<Horn> Tezro: hear me");
    Until([&] { return horns() == 0; }, "the horn to go");
    Say("@once more");
    EXPECT_THAT(TextOf("Message Private"), EndsWith("You need a horn to speak to everyone."));

    AccountOf("tezro").m_iGameMoney = 9;
    Until([] { return gClient->GetMainPlayer()->GetGameMoney() == 9; });
    Say("once more");
    EXPECT_THAT(TextOf("Message Private"), EndsWith("too little game money to use a horn."));
}

TEST_F(ChatJourney, TheWindowScrollsAndFolds) {
    Join();
    const auto& area = static_cast<UITextArea&>(Widget("Message General"));
    const auto scrollAfterWheel = [&] {
        Hover("Message General");
        Click("Message General");
        Input().Wheel(2);
        Wait(0.3f);
        return area.GetScroll();
    };
    RunLua("chat = gClient:GetUISystem():GetUIChat() chat:AddGeneralParagraph('a[CRLF][CRLF]b', nil, 0x0000FF)");
    EXPECT_EQ(TextOf("Message General"), "a\nb");
    EXPECT_EQ(area.GetParagraphs().back().color, Color4ub(255, 0, 0));
    EXPECT_EQ(scrollAfterWheel(), 0);

    RunLua("chat:AddGeneralParagraph(string.rep('line[CRLF]', 45), nil, 0xFFFFFF)");
    EXPECT_EQ(area.GetParagraphs().size(), 42u);
    EXPECT_FLOAT_EQ(scrollAfterWheel(), 2.0f / 42);

    const UIRect open = Widget("Chat Frame").GetRegion().GetRect();
    Click("Chat Frame/Close Button");
    EXPECT_EQ(Widget("Chat Frame").GetRegion().GetTop(), open.bottom - 24);
    Click("Chat Frame/Open Button");
    EXPECT_EQ(Widget("Chat Frame").GetRegion().GetRect(), open);
    Click("SCrollDown Button");
    Wait(0.3f);
    EXPECT_FLOAT_EQ(area.GetScroll(), 1.0f / 42);
}

TEST_F(ChatJourney, AGameMasterCommandsAndPetitions) {
    Join("gm");
    BobJoins();
    Server().FindRegion(1)->AddPlayer(AccountOf("alice")).setJob(1);
    Until([this] { return gClient->GetPlayer(AccountOf("alice").m_iPlayerID) && gClient->GetPlayer(kBob); });

    Say("#lie Alice hi there");
    UntilBobHears("Alice: hi there");
    for (const auto& [line, answer] : {std::pair("#lie Alice", "invalid params! #lie [name] [msg]"),
                                       {"#lie Nobody hi", "invalid player"},
                                       {"#lie Bob hi", "the player is not robot"}}) {
        Say(line);
        EXPECT_THAT(TextOf("Message General"), HasSubstr(std::string("GM: ") + answer));
    }

    Say("#kick bob");
    UntilShows("Message General", "GM: Bob has been put out of the room.");
    Until([] { return !gClient->GetPlayer(kBob); }, "Bob to leave");
    EXPECT_THAT(Log().Text(), HasSubstr("execute gm cmd:#kick bob"));

    gm::SGMMSG_GMCMD_ACK answer;
    answer.m_strText = "unused";
    answer.m_pieces = {"\n fir", "st \n\nsecond\n"};
    Push(Role::Gamebase, answer);
    UntilShows("Message General", "room.\nGM: first \nGM: second");

    std::vector<int> requests;
    Server().GetGamebase().SetTap([&](GDsMsg& msg) {
        if (msg.GetType() == gm::kGMGroup) requests.push_back(msg.GetID());
    });
    auto& petitions = *gClient->FindSystem<gm::CtPetitionSystem>();
    petitions.ChatToGM(1, 2, "help");
    petitions.ChatToGM(1, 2, "anyone?");
    petitions.SendPetition(1, 2, "a", "b", "c");
    Until([&] { return requests.size() >= 2; });
    EXPECT_THAT(requests, ElementsAre(31, 11));
    Server().GetGamebase().SetTap(nullptr);
}

TEST_F(ChatJourney, AGameMastersAnnouncementsCrossTheStripInOrder) {
    platform::WriteFile("gonggao.txt", "First 300:::1\r\nSecond 300:::1\r\nThird 300:::1\r\n");
    Join("gm");
    UntilShows("Message Private", "Announcement: Third");
    const auto shell = [](int index) { return "FrmScrollShell_" + std::to_string(index); };
    const auto rectOf = [&](int index) { return Widget(shell(index)).GetRegion().GetRect(); };
    while (!IsShown(shell(2)) && IsShown(shell(0))) Frame(0.3f);
    Wait(3);

    EXPECT_EQ(TextOf(shell(0) + "/LabContent"), "Announcement: First");
    EXPECT_EQ(TextOf(shell(2) + "/LabContent"), "Announcement: Third");
    EXPECT_LT(rectOf(0).right, rectOf(1).left);
    EXPECT_LT(rectOf(1).right, rectOf(2).left);
    const int before = rectOf(2).left;
    Frame(1);
    EXPECT_NEAR(before - rectOf(2).left, 40, 1);
    Screenshot("chat_announcements");

    Wait(30);
    EXPECT_FALSE(IsShown("Common_Widget_Hor_ScrollMsg_Frame"));
}

TEST_F(ChatJourney, APrivateChatOutlastsItsWindowItsRegionAndTheClient) {
    const std::string hostile = "你好');DROP TABLE PrivateChat;--";
    const char* const window = "Private_Chat_Dialog_Window_0";
    const char* const history = "Private_Chat_Dialog_Window_0/Chat_area";
    Join();
    BobJoins();
    BobWhispers("first");
    BobWhispers(hostile);
    Until([this] { return m_bobHeard.size() == 2 && CounterOf("message_bt") == ",,one"; }, "the notice");

    Click("message_bt");
    UntilShows(history, hostile);
    EXPECT_EQ(CounterOf("message_bt"), ",,");
    EXPECT_EQ(TextOf("Title_Label"), "Private chat: 我 - Bob");
    TypeInto("Private_Chat_Dialog_Window_0/Message Input", "在吗？");
    Click("send_bt", Key::MouseRight);
    EXPECT_EQ(TextOf("Private_Chat_Dialog_Window_0/Message Input"), "在吗？");
    Click("Private_Chat_Dialog_Window_0/Message Input");
    Press(Key::NumpadEnter);
    UntilBobHears("Tezro: 在吗？");
    UntilShows(history, "在吗？");
    const std::string conversation = TextOf(history);
    EXPECT_THAT(conversation, testing::ContainsRegex("^.{8}Bob  [0-9:]{8}\n  first\n.*\nTezro  [0-9:]{8}\n  在吗？$"));
    Screenshot("chat_private");

    // With nothing waiting, the message button opens the friend list. Bob is on top, as he alone is online.
    Click("close_bt");
    EXPECT_FALSE(IsShown(window));
    Click("message_bt");
    Click("Friend Window/ItemCtrl0", Key::MouseRight);
    Click("FriendContextMenu Frame/ItemCtrl0");
    EXPECT_TRUE(IsShown(window));
    EXPECT_EQ(TextOf(history), conversation);

    Click("Table Leave Button");
    UntilStage(STAGE_LOBBY);
    EXPECT_FALSE(IsShown(window) || IsShown("Chat Frame") || IsShown("ToolTip_Window"));
    EnterRegion(1);
    Until([] { return gClient->GetPlayer(kBob); });
    RunLua("gClient:SendPrivateMsg(1001) gClient:SendPrivateMsg(77) gClient:SendPrivateMsg(1002)");
    EXPECT_EQ(TextOf(history), conversation);
    TypeInto("Private_Chat_Dialog_Window_0/Message Input", "back");
    Click("send_bt");
    UntilShows(history, "back");

    Stop();
    m_pBob.reset();
    PrivateChatStore store;
    store.Open("accounts/tezro.db");
    store.Insert({{kBob, "Bob"}, {kTezro, "Tezro"}, "long ago", "2010-03-05 08:04:09"});
    store.Insert({{kBob, "Bob"}, {kTezro, "Tezro"}, "damaged", GetChatLogTime().SubString(0, 10)});
    Join();
    SCtPrivateChat& privateChat = gClient->FindSystem<SCtChatSystem>()->GetPrivateChat();
    privateChat.OpenPrivateChatSession(kBob, "Bob");
    EXPECT_THAT(TextOf(history), HasSubstr(hostile));
    EXPECT_THAT(TextOf(history), testing::ContainsRegex("Bob  2010-03-05 08:04:09\n.*long ago\n.*Bob  \n  damaged$"));
    TypeInto("Private_Chat_Dialog_Window_0/Message Input", "still there?");
    Click("send_bt");
    UntilSees("That player is not in a room.");
    privateChat.OpenPrivateChatSession(kTezro, "Tezro");
    UntilSees("You cannot chat with yourself.");
}

TEST_F(ChatJourney, TheRoomHasDialogsOfItsOwnAndBearsMissingWidgets) {
    Join();
    CtUISystem& ui = *gClient->GetUISystem();
    const GUtWeak<CtUIRoom> room = ui.GetUIRoom();
    const GUtWeak<CtUIChat> firstChat = ui.GetUIChat();
    EXPECT_NE(room->GetBank(), ui.GetUIBank());
    ui.CreateUIRoom();
    EXPECT_TRUE(room && !firstChat);
    for (const std::string tool : {"Bank", "Bag", "Friends"}) {
        const std::string before = ShownTexts();
        Click("Room " + tool + " Button");
        EXPECT_NE(ShownTexts(), before) << tool;
        Click("Room " + tool + " Button");
    }

    ui.DestroyUIRoom();
    for (const char* widget : {"Tool Frame", "Message Slider"}) Widget(widget).Destroy();
    ui.CreateUIRoom();
    EXPECT_EQ(Lua("gClient:GetUISystem():GetUIChat():SendChatMsg('hello')"), "false");
    SChatMsgPrivateAsk line;
    line.m_iReceiverID = kTezro;
    Push(Role::Community, line);
    line.m_iSenderID = kBob;
    Push(Role::Community, line);
    Until([this] { return CounterOf("message_bt") == ",,one"; }, "the notice");
    EXPECT_THAT(Log().Text(), HasSubstr("two ends player is null! end1<0> end2<1001>"));
    Click("message_bt");
    RunLua("gClient:GetUISystem():GetUIRoom():GetBank():SwapBankShow()");
    EXPECT_FALSE(IsShown("Private_Chat_Dialog_Window_0") || IsShown("Bank_Window"));
}

TEST_F(ChatJourney, FriendRequestsStayAsPromptsUntilTheyAreClicked) {
    Join();
    for (const char* name : {"Ann", "Ben"}) {
        relation::SFriendMsgAsk request;
        request.m_strAskerName = name;
        Push(Role::Community, request);
    }
    UntilSees("Ann");
    UntilSees("Ben");
    EXPECT_EQ(CounterOf("hint_bt"), ",,two");

    Stop();
    Join();
    EXPECT_EQ(CounterOf("hint_bt"), ",,two");
    Click("hint_bt");
    EXPECT_THAT(TextOf("SystemPrompt Window/ItemCtrl0/Label0"), HasSubstr("Ann"));
    CtUIRoom::Current()->GetToolTip()->SetMailCount(305);
    Screenshot("chat_prompts");
    Click("SystemPrompt Window/ItemCtrl0");
    EXPECT_FALSE(Sees("Ann"));
    EXPECT_TRUE(Sees("Ben"));
    EXPECT_EQ(CounterOf("hint_bt"), ",,one");
    Click("hint_bt");
    EXPECT_FALSE(IsShown("SystemPrompt Window"));

    for (const auto& [count, digits] : {std::pair(305, "three,zero,five"),
                                        {10, ",one,zero"},
                                        {1234, "two,three,four"},
                                        {1000, ",,zero"},
                                        {0, ",,"},
                                        {-10, ",,"}}) {
        CtUIRoom::Current()->GetToolTip()->SetMailCount(count);
        EXPECT_EQ(CounterOf("mail_bt"), digits) << count;
    }
}

}  // namespace
