#include "client/systems/bank/CtBankSystem.h"
#include "devserver/services/BankService.h"
#include "engine/ui/UIButton.h"
#include "tests/journeys/support/Journey.h"

using namespace X7;
using namespace X7::bank;

namespace {

struct BankJourney : test::Journey {
    // The bank's requests that have reached a server.
    std::shared_ptr<int> requests = std::make_shared<int>();

    void Watch(devserver::Server& server) {
        server.SetTap([count = requests](GDsMsg& msg) { *count += msg.GetType() == kBankGroup; });
    }
    void OpenBank() {
        LogIn();
        Watch(Server().GetGamebase());
        Click("Lobby Bank Button");
        UntilBalances("50000", "25000");
    }
    void UntilBalances(const std::string& bank, const std::string& carried) {
        Until([&] { return TextOf("Bank_Money_Lab") == bank && TextOf("Carried_Money_Lab") == carried; }, bank);
    }
    void Acknowledge(std::string_view text) {
        UntilSees(text);
        ClickCaption("OK");
        Until([&] { return !Sees(text); });
    }
    void Submit(const std::string& page, std::string_view answer) {
        Click(page + "/ok_bt");
        Acknowledge(answer);
    }
    bool IsUsable(std::string_view button) { return UICast<UIButton>(&Widget(button))->IsEnabled(); }
    void FillTransfer(std::string_view receiver, std::string_view again, std::string_view amount) {
        TypeInto("recvuser Input", receiver);
        TypeInto("recvuserok Input", again);
        TypeInto("transferaccount Input", amount);
        TypeInto("Changeaccouts Frame/password Input", "tezro");
    }
};

}  // namespace

TEST_F(BankJourney, DepositsWithdrawsAndTransfers) {
    OpenBank();
    TypeInto("savingmoney Input", "5x00");
    Input().Click(Widget("Savings Frame/ok_bt"));
    EXPECT_FALSE(IsUsable("Savings Frame/ok_bt"));
    Input().Click(Widget("Savings Frame/ok_bt"));
    Acknowledge("The deposit is done");
    UntilBalances("50500", "24500");
    EXPECT_TRUE(IsUsable("Savings Frame/ok_bt"));
    EXPECT_EQ(TextOf("savingmoney Input"), "");

    TypeInto("savingGamemoney Input", "70");
    Submit("Savings Frame", "The deposit is done");
    Until([&] { return TextOf("Bank_GameMoney_Lab") == "70" && TextOf("Carried_GameMoney_Lab") == "7930"; });

    Click("changepassword_bt");
    TypeInto("oldpassword Input", "tezro");
    TypeInto("newpassword Input", "abc");
    TypeInto("newpasswordok Input", "abc");
    Submit("Changepassword Frame", "The password is changed");
    const devserver::Account& self = *Server().GetAccounts().FindByAccount("tezro");
    auto& service = Server().Get<devserver::BankService>();
    EXPECT_EQ(service.GetVault(self).passwordHash, "900150983cd24fb0d6963f7d28e17f72");

    Click("getmoney_bt");
    TypeInto("getmoney Input", "1500");
    TypeInto("Getmoney Frame/password Input", "tezro");
    Submit("Getmoney Frame", "The bank password is wrong");
    TypeInto("Getmoney Frame/password Input", "abc");
    Screenshot("bank_withdraw");
    Submit("Getmoney Frame", "The withdrawal is done");
    UntilBalances("49000", "26000");

    Click("changeaccounts_bt");
    FillTransfer("小明", "小明", "10");
    EXPECT_EQ(TextOf("NotifyMsg_label"), "Fee 0, total 10");
    TypeInto("transferaccount Input", "1000");
    EXPECT_EQ(TextOf("NotifyMsg_label"), "Fee 50, total 1050");
    Press(Key::Backspace);
    EXPECT_EQ(TextOf("NotifyMsg_label"), "Fee 5, total 105");
    TypeInto("Changeaccouts Frame/password Input", "abc");
    Screenshot("bank_transfer");
    Submit("Changeaccouts Frame", "The transfer is done");
    UntilBalances("48895", "26000");
    EXPECT_EQ(service.GetVault(*Server().GetAccounts().FindByAccount("xiaoming")).money, 50100);
}

TEST_F(BankJourney, SendsNothingThatThePlayerDidNotMean) {
    OpenBank();
    Click("close_bt");
    Click("Lobby Bank Button");

    TypeInto("savingmoney Input", "25001");
    Submit("Savings Frame", "not carry that much money");
    TypeInto("savingmoney Input", "4294967297");
    TypeInto("savingGamemoney Input", "5");
    Submit("Savings Frame", "valid amount");

    Click("getmoney_bt");
    TypeInto("getmoney Input", "10");
    Submit("Getmoney Frame", "enter your bank password");
    Click("getmoney Input");
    Hover("Getmoney Frame/ok_bt");
    Press(Key::Tab);
    Press(Key::Tab);
    Type("tezro");
    Press(Key::Tab);
    EXPECT_TRUE(Widget("Getmoney Frame/ok_bt").HasKeyboardFocus());

    Click("changeaccounts_bt");
    FillTransfer("Bob", "bob", "2147483647");
    EXPECT_EQ(TextOf("NotifyMsg_label"), "Fee 107374184, total 2254857831");
    Submit("Changeaccouts Frame", "names of the receiver differ");
    FillTransfer("Bob", "Bob", "47621");
    Submit("Changeaccouts Frame", "does not cover");
    EXPECT_FALSE(gClient->FindSystem<CtBankSystem>()->Transfer("Bob", 100, INT32_MAX, "tezro"));
    Acknowledge("game money in the bank does not cover");
    EXPECT_FALSE(gClient->FindSystem<CtBankSystem>()->Transfer("Tezro", 100, 0, "tezro"));
    Acknowledge("to yourself");
    EXPECT_EQ(*requests, 1) << "the first request for the balances alone";

    BANKMSG_CC_SAVE_RESULT nonsense;
    nonsense.m_eResult = SaveResult{200};
    Server().GetGamebase().Broadcast(nonsense);
    Acknowledge("The deposit failed");
}

TEST_F(BankJourney, BanksWithTheRegionFromARegion) {
    LogIn();
    EnterRegion();
    Click("Room Bank Button");
    UntilBalances("50000", "25000");

    Server().GetGamebase().SetSilent(true);
    TypeInto("savingmoney Input", "300");
    Submit("Savings Frame", "The deposit is done");
    UntilBalances("50300", "24700");
    Server().GetGamebase().SetSilent(false);

    gClient->SetNextStage(STAGE_LOBBY);
    UntilStage(STAGE_LOBBY);
    Click("Lobby Bank Button");
    UntilBalances("50300", "24700");
    TypeInto("savingmoney Input", "700");
    Submit("Savings Frame", "The deposit is done");
    UntilBalances("51000", "24000");
}
