#include "client/dialogs/CtUIMail.h"
#include "client/dialogs/CtUIRoom.h"
#include "client/model/CtPlayer.h"
#include "client/systems/item/CtItemSystem.h"
#include "client/systems/mail/CtMailSystem.h"
#include "client/ui/CtUIToolTip.h"
#include "devserver/services/MailService.h"
#include "tests/journeys/support/Journey.h"

using namespace X7;
using namespace X7::mail;

namespace {

constexpr int32_t kHealthPotion = 3002;
constexpr int32_t kChest = 3004;
constexpr int32_t kRose = 3005;

struct MailJourney : test::Journey {
    // The new mails that have reached the gamebase.
    std::shared_ptr<std::vector<CMailDetails>> posted = std::make_shared<std::vector<CMailDetails>>();

    static std::string Row(int row) { return "MailItem_" + std::to_string(row); }
    static CtMailSystem& System() { return *gClient->FindSystem<CtMailSystem>(); }
    static int32_t CountInBag(int32_t tid) {
        return gClient->FindSystem<item::CtItemSystem>()->GetItemAmountByTID(tid);
    }

    void OpenMail(const std::string& account = "tezro") {
        LogIn(account);
        Server().GetGamebase().SetTap([mails = posted](GDsMsg& msg) {
            if (auto* send = dynamic_cast<CCmMailSysMsg_SendMail*>(&msg)) mails->push_back(send->m_mail);
        });
        Click("Lobby Mail Button");
        Until([&] { return IsShown(Row(0)); });
    }
    void Deliver(const std::string& title) {
        CMailDetails mail;
        mail.m_strSender = "Bob";
        mail.m_strTitle = title.c_str();
        Server().Get<devserver::MailService>().Deliver(*Server().GetAccounts().FindByAccount("tezro"), mail);
    }
    void Acknowledge(std::string_view text) {
        UntilSees(text);
        ClickCaption("OK");
        Until([&] { return !Sees(text); });
    }
    void DragOntoMail(std::string_view slot) {
        Input().MoveTo(test::CenterOf(Widget(slot)));
        Input().Press();
        Wait(0.3f);
        Input().MoveTo(test::CenterOf(Widget("Write_Mail_Window/scene_bt1")));
        Input().Release();
        Wait(0.3f);
    }
    std::string TitleOf(int row) { return TextOf(Row(row) + "/RecvTheme_Label"); }
    std::string FaceOf(int row, const std::string& mark) { return Widget(Row(row) + "/" + mark).GetFace().Str(); }
    bool IsUsable(std::string_view button) { return UICast<UIButton>(&Widget(button))->IsEnabled(); }
};

}  // namespace

TEST_F(MailJourney, ReadsCollectsAnswersAndDeletes) {
    OpenMail();
    EXPECT_TRUE(IsShown("Unread Mail Mark"));
    EXPECT_EQ(TitleOf(0), "A welcome gift");
    EXPECT_EQ(FaceOf(0, "read"), "Text:UnRead");
    EXPECT_EQ(FaceOf(0, "attach"), "Text:IsAttach");
    EXPECT_EQ(TextOf(Row(1) + "/RecvInTime_Label"), "29天");
    EXPECT_EQ(TextOf(Row(2) + "/RecvInTime_Label"), "5天");
    EXPECT_FALSE(IsShown(Row(3)));
    Wait(0.3f);
    Screenshot("mail_list");

    Click(Row(0));
    UntilSees("Welcome to Tezro!");
    EXPECT_EQ(FaceOf(0, "read"), "Text:IsRead");
    EXPECT_EQ(System().CountUnreadMails(), 1);
    Hover("Read_Mail_Window/scene_bt1");
    Until([&] { return IsShown("Item_Info_Show_Wnd"); });
    Wait(0.3f);
    Screenshot("mail_read");
    Input().Click(Widget("receiveattach_bt"));
    EXPECT_FALSE(IsUsable("receiveattach_bt"));
    Until([&] { return FaceOf(0, "attach").empty(); });
    EXPECT_EQ(TextOf("Money Label"), "0");
    EXPECT_EQ(gClient->GetMainPlayer()->GetGameMoney(), 8500);
    gClient->FindSystem<item::CtItemSystem>()->RequestItemContent();
    Until([&] { return CountInBag(kRose) == 15; });

    Click("answer_bt");
    EXPECT_EQ(TextOf("Receiver Input"), "Post");
    Click("Write_Mail_Window/cancel_bt");
    Click("Read_Mail_Window/cancel_bt");
    Input().Click(Widget(Row(1)));
    EXPECT_EQ(TextOf("Real_Sender Label"), "") << "the mail is still on its way";
    Until([&] { return !IsShown("Unread Mail Mark"); });
    Click("Read_Mail_Window/cancel_bt");

    Click(Row(1) + "/Recv_Checkbox");
    EXPECT_FALSE(IsShown("Read_Mail_Window"));
    Click("deletemail_bt");
    Until([&] { return !IsShown(Row(2)); });
    EXPECT_EQ(TitleOf(1), "How the mail works");

    for (int number = 1; number <= 12; ++number) Deliver("News " + std::to_string(number));
    Until([&] { return TitleOf(0) == "News 12"; });
    EXPECT_TRUE(IsShown("Unread Mail Mark"));
    Click(Row(0) + "/Recv_Checkbox");
    Input().Wheel(-14);
    Until([&] { return TitleOf(0) == "News 8" && TitleOf(9) == "How the mail works"; });

    System().ClearMailBox();
    Input().Wheel(14);
    Until([&] { return !IsShown(Row(0)); });
}

TEST_F(MailJourney, SendsPartOfAStackToAnotherPlayer) {
    OpenMail();
    Click("writemail_bt");
    Click("Write_Mail_Window/Item_Image");
    Until([&] { return CountInBag(kHealthPotion) == 5; });
    Wait(0.5f);
    DragOntoMail("Slot_0_1");
    EXPECT_FALSE(IsUsable("Slot_0_1"));
    CtUIMail::GetCurrent()->ShowWriteMailWindow(true, "Bob");
    EXPECT_TRUE(IsUsable("Slot_0_1"));
    Click("Slot_GiveBtn");
    EXPECT_EQ(TextOf("Set_Item_Num"), "3");
    Type("0");
    Click("set_item_ok_bt");
    EXPECT_TRUE(IsUsable("Slot_0_1"));

    TypeInto("Receiver Input", "Bob");
    DragOntoMail("Slot_0_0");
    Click("set_item_right_bt");
    EXPECT_EQ(TextOf("Set_Item_Num"), "5");
    TypeInto("Set_Item_Num", "2");
    Screenshot("mail_number");
    Click("set_item_ok_bt");
    const std::string text = "Two potions for the road, and a little money. Mind the table by the window: it cheats.";
    TypeInto("Title Input", "Potions");
    Click("Content Input5");
    Type(text);
    EXPECT_NE(TextOf("Content Input2"), "");
    TypeInto("Money Input", "300");
    Screenshot("mail_write");
    Input().Click(Widget("send_bt"));
    Input().Click(Widget("send_bt"));
    Until([&] { return !IsShown("Write_Mail_Window") && CountInBag(kHealthPotion) == 3; });
    ASSERT_EQ(posted->size(), 1u);
    EXPECT_EQ(posted->front().m_iItemCount, 2);
    EXPECT_EQ(posted->front().m_strContent, text.c_str());
    EXPECT_TRUE(IsUsable("Slot_0_0"));
    EXPECT_EQ(gClient->GetMainPlayer()->GetGameMoney(), 7650);

    Stop();
    OpenMail("bob");
    EXPECT_EQ(TitleOf(0), "Potions");
    EXPECT_EQ(FaceOf(0, "read"), "Text:UnRead");
    Click("Lobby Bag Button");
    Click("invert_bt");
    Until([&] { return CountInBag(kHealthPotion) == 7 && gClient->GetMainPlayer()->GetGameMoney() == 8800; });
}

TEST_F(MailJourney, SendsNothingThatThePlayerDidNotMean) {
    OpenMail();
    const struct {
        const char* receiver;
        std::string title;
        int32_t money;
        int32_t item;
        const char* refusal;
    } cases[] = {
        {"", "Hi", 1, 0, "name of the receiver"},
        {"Tezro", "Hi", 1, 0, "to yourself"},
        {"Bob", std::string(41, 'x'), 1, 0, "subject is too long"},
        {"Bob", "Hi", 0, 0, "write a text or attach"},
        {"Bob", "Hi", -5, 0, "from 1 to 1000000"},
        {"Bob", "Hi", INT32_MAX, 0, "from 1 to 1000000"},
        {"Bob", "Hi", 7951, 0, "does not cover"},
        {"Bob", "Hi", 0, kChest, "cannot be sent by mail"},
    };
    for (const auto& mail : cases) {
        EXPECT_FALSE(System().SendMail(mail.receiver, mail.title.c_str(), "", mail.money, mail.item, mail.item != 0));
        Acknowledge(mail.refusal);
    }

    Click("writemail_bt");
    TypeInto("Receiver Input", "Nobody");
    TypeInto("Title Input", std::string(29, 'x') + "明yz");
    EXPECT_EQ(TextOf("Title Input"), std::string(29, 'x') + "y");
    Press(Key::Tab);
    const std::string text = std::string(278, 'w') + "a";
    Type(text + "明bc");
    TypeInto("Money Input", "-5");
    Click("send_bt");
    Acknowledge("no player of that name");
    EXPECT_TRUE(IsUsable("send_bt"));
    ASSERT_EQ(posted->size(), 1u);
    EXPECT_EQ(posted->front().m_iMoney, 0);
    EXPECT_EQ(posted->front().m_strContent, (text + "b").c_str());
}

TEST_F(MailJourney, CountsAndReadsInARegion) {
    const auto counter = [] { return CtUIRoom::Current()->GetToolTip()->GetMailCount(); };
    LogIn();
    EnterRegion();
    Until([&] { return counter() == 2; }, "the server's count while the mailbox is closed");
    Deliver("Hello");
    Until([&] { return counter() == 3; });

    Click("mail_bt");
    Click(Row(1));
    Until([&] { return IsUsable("receiveattach_bt"); });
    Click("receiveattach_bt");
    UntilSees("The attachment is collected");
    EXPECT_EQ(counter(), 2);
    Until([&] { return CountInBag(kRose) == 15 && gClient->GetMainPlayer()->GetGameMoney() == 8500; });
    Screenshot("mail_region");
    Click("Room Mail Button");
    EXPECT_FALSE(IsShown("Mail_List_Window"));
    RunLua("gClient:SendMail(1001) gClient:SendMail(4242) gClient:GetUISystem():GetUIMail():SwapMailShow()");
    EXPECT_FALSE(IsShown("Write_Mail_Window") || IsShown("Mail_List_Window"));

    gClient->SetNextStage(STAGE_LOBBY);
    UntilStage(STAGE_LOBBY);
    Until([&] { return IsShown("Unread Mail Mark"); });
    Click("Lobby Mail Button");
    Until([&] { return IsShown(Row(0)) && TitleOf(0) == "Hello"; });
}
