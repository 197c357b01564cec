#include "client/app/accounts/CtLoadUsers.h"
#include "engine/ui/UICheckbox.h"
#include "tests/journeys/support/Journey.h"

using namespace X7;

namespace {

using RememberedAccountJourney = test::Journey;

TEST_F(RememberedAccountJourney, AccountPasswordAndLineReturnAfterARestart) {
    {
        CtLoadUsers store;
        store.Initialize();
        for (const char* account : {"ann", "ben", "cleo", "dan", "eve", "finn"}) store.RememberUser(account, "");
    }
    Start();
    TypeInto("Account Input", "alice");
    Press(Key::Tab);
    Type("alice");
    Click("Keep Psw");
    Click("Zirozez");
    Click("Login Button");
    Screenshot("login_progress");
    UntilStage(STAGE_LOBBY);
    EXPECT_FALSE(IsShown("progress") || IsShown("Login Frame"));
    Stop();

    Start();
    EXPECT_EQ(TextOf("Account Input"), "alice");
    EXPECT_EQ(TextOf("Password Input"), "alice");
    EXPECT_TRUE(UICast<UICheckbox>(&Widget("Zirozez"))->IsChecked());
    EXPECT_EQ(gClient->GetLineID(), 1);
    Screenshot("login_remembered");

    Click("AccountPopup Button");
    Hover("Item1");
    EXPECT_EQ(TextOf("Item0/AccountName"), "finn");
    Screenshot("login_accounts");
    Click("Item0");
    Click("Login Button");
    EXPECT_FALSE(IsShown("progress")) << "finn has no kept password";
    Screenshot("login_box");
    ClickCaption("OK");

    Click("Register Button");
    Screenshot("login_register");
    Click("RegisterClose_Btn");

    TypeInto("Account Input", "alice");
    Click("Login Button");
    UntilStage(STAGE_LOBBY);
}

}  // namespace
