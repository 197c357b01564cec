// From the login screen to the lobby, and all that can go wrong on the way.
#include "client/app/CtStage.h"
#include "client/systems/login/LoginMessages.h"
#include "platform/FileSystem.h"
#include "tests/journeys/support/Journey.h"
#include "tests/support/Install.h"

using namespace X7;

namespace {

class LoginJourney : public test::Journey {
protected:
    // Keeps the codes that "OnLoginFailed" gets in the script's global "failures".
    void StartRecordingFailures() {
        const std::string script = *platform::ReadFile("ai/login.es") + R"(
            failures = ""
            local tell = OnLoginFailed
            function OnLoginFailed(code) failures = failures .. code tell(code) end)";
        platform::WriteFile("ai/login.es", script);
        Start();
    }

    void Attempt(std::string_view account, std::string_view password) {
        TypeInto("Account Input", account);
        TypeInto("Password Input", password);
        Click("Login Button");
    }

    void Acknowledge(std::string_view message) {
        UntilSees(message);
        ClickCaption("OK");
        Until([&] { return !Sees(message); });
    }
};

TEST_F(LoginJourney, ReachesTheLobbyByKeyboardAndLogsOutAgain) {
    int32_t version = 0;
    Server().GetMasterLogin().SetTap([&version](GDsMsg& msg) {
        if (const auto* login = dynamic_cast<Login::SLMSG_LOGIN*>(&msg)) version = login->m_iVersion;
    });
    Start();
    Screenshot("login");
    Type("tezro");
    Press(Key::Tab);
    Type("tezro");
    Press(Key::Enter);
    UntilSees("Tezro\n");
    EXPECT_EQ(gClient->GetCurrentStageType(), STAGE_LOBBY);
    EXPECT_EQ(TextOf("Player Money"), "25,000");
    EXPECT_EQ(TextOf("Player Game Money"), "8,000");
    EXPECT_EQ(version, 65536 + 10);
    Screenshot("lobby");

    Click("Logout Button");
    UntilStage(STAGE_LOGIN);
    EXPECT_FALSE(FindWidget("Lobby Frame"));
    LogIn("xiaoming");
    EXPECT_EQ(TextOf("Player Name"), "小明");
    Server().GetMasterLogin().SetTap(nullptr);
}

TEST_F(LoginJourney, SaysWhyAnAttemptFailedAndStaysUsable) {
    StartRecordingFailures();
    Attempt("", "");
    Acknowledge("Please enter your account.");
    Attempt("tezro", "wrong");
    UntilSees("password is wrong");
    Screenshot("login_refused");
    Acknowledge("password is wrong");
    EXPECT_EQ(Lua("failures"), "72");

    Server().GetMasterLogin().SetSilent(true);
    Attempt("tezro", "tezro");
    Wait(19);
    EXPECT_EQ(Lua("failures"), "72");
    Screenshot("login_waiting");
    Wait(2);
    Acknowledge("does not answer");
    EXPECT_EQ(Lua("failures"), "729");

    // The silent connection is still open, and must neither stall the next attempt nor count as its failure.
    Attempt("tezro", "tezro");
    Wait(1);
    EXPECT_EQ(Lua("failures"), "729");
    Server().GetMasterLogin().DropClients();
    Acknowledge("was lost");
    EXPECT_EQ(Lua("failures"), "7296");

    Server().GetMasterLogin().SetSilent(false);
    LogIn();
}

TEST_F(LoginJourney, GivesUpOnAServerThatIsDown) {
    test::SetServerPort(1);
    StartRecordingFailures();
    Attempt("tezro", "tezro");
    Wait(21);
    EXPECT_TRUE(Sees("does not answer"));
    Wait(30);
    EXPECT_EQ(Lua("failures"), "9");
}

}  // namespace
