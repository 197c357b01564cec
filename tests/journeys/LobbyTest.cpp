// The lobby stage, the stage machine around it, and the client as its scripts see it.
#include "client/app/CtLobbyStage.h"
#include "client/model/Settings.h"
#include "client/script/CtScript.h"
#include "client/systems/GameMsg.h"
#include "client/systems/player/PlayerMessages.h"
#include "platform/FileSystem.h"
#include "tests/journeys/support/Journey.h"
#include "tests/support/ScriptChecks.h"
#include "zumi/Utility/GUtMD5.h"

using namespace X7;

namespace {

class LobbyJourney : public test::Journey {
protected:
    static CLuaState& Script() { return gClient->GetCurrentStage()->GetScript().GetState(); }

    void SendRegionStates(int claimedCount, const std::vector<std::pair<int, int>>& states) {
        ESvMsgRegionState msg;
        msg.GetWriteStream()->WriteInt(claimedCount, 16);
        for (const auto& [region, state] : states) {
            msg.GetWriteStream()->WriteInt(region, 32);
            msg.GetWriteStream()->WriteInt(state, 16);
        }
        Server().GetSessions(devserver::Role::Gamebase).front()->Send(msg);
        Wait(1);
    }
};

TEST_F(LobbyJourney, ShowsTheRegionsStatesAndRefusesAPlainPlayerTheVIPRoom) {
    LogIn();
    SendRegionStates(2, {{1, 12}, {9, 4}});
    EXPECT_THAT(TextOf("Room 1/Room State"), testing::HasSubstr("12 playing"));
    EXPECT_EQ(gClient->FindRegionState(2), 0);
    EXPECT_EQ(gClient->FindRegionState(7), -1);
    SendRegionStates(65535, {{7, 3}});
    EXPECT_EQ(gClient->FindRegionState(7), 3);
    EXPECT_EQ(gClient->FindRegionState(9), 4);
    EXPECT_EQ(gClient->FindRegionState(0), -1);
    SendRegionStates(1, {});
    EXPECT_EQ(gClient->FindRegionState(7), 0);

    int requests = 0;
    Server().GetGamebase().SetTap([&requests](GDsMsg& msg) { requests += msg.GetKey() == SPRMSG_ENTER_REGION::kKey; });
    ExpectInLog("pRegionEntry");
    EXPECT_FALSE(gClient->GetLobbyStage()->EnterRegion(99));
    EXPECT_FALSE(IsShown("progress"));
    Click("Room 2/Enter Button");
    UntilSees("This region is for VIP players only.");
    ClickCaption("OK");
    Wait(1);
    EXPECT_EQ(requests, 0);

    Server().GetGamebase().SetSilent(true);
    Click("Room 1/Enter Button");
    Until([&] { return requests == 1; });
    EXPECT_TRUE(IsShown("progress"));
    Server().GetGamebase().SetTap(nullptr);
}

TEST_F(LobbyJourney, ReturnsToTheLoginScreenWhenTheServerIsGone) {
    LogIn();
    Click("Game 2");
    Server().GetServerManager().DropClients();
    ClickCaption("OK");
    UntilStage(STAGE_LOGIN);
    LogIn();
    EXPECT_EQ(gClient->GetGameSelectIndex(), 2);
}

// The player's data, cut off after the name.
struct TruncatedPlayerData
    : GameMsg<TruncatedPlayerData, kPlayerGroup, SPRMSG_PLAYER_DATA::kID, GDsEncoding::Streamed> {
    int32_t m_iPlayerID = 5;
    GUtString m_strName = "Half";

    bool Fields(GDsArchive& a) { return a.Int(m_iPlayerID, 32) && a.String(m_strName); }
};

TEST_F(LobbyJourney, DropsATruncatedMessageAndHandlesTheNext) {
    LogIn();
    devserver::Session& session = *Server().GetSessions(devserver::Role::Gamebase).front();
    TruncatedPlayerData truncated;
    session.Send(truncated);
    Wait(1);
    EXPECT_EQ(TextOf("Player Name"), "Tezro");

    session.account.m_iMoney = 1234567;
    devserver::Gamebase::SendPlayerData(session);
    UntilSees("1,234,567");
}

TEST_F(LobbyJourney, AsksBeforeQuitting) {
    LogIn();
    Press(Key::Escape);
    Screenshot("lobby_quit");
    ClickCaption("No");
    EXPECT_FALSE(gClient->IsQuit());
    gClient->RequestExit(true);
    ClickCaption("Yes");
    EXPECT_TRUE(gClient->IsQuit());
}

TEST_F(LobbyJourney, QuitsOnAnyValueFromOnExitOrWithoutAScript) {
    const auto enterLobbyWith = [this](const std::string& onExit) {
        gClient->SetQuit(false);
        gClient->SetNextStage(STAGE_LOGIN);
        UntilStage(STAGE_LOGIN);
        platform::WriteFile("ai/lobby.es", onExit);
        gClient->SetNextStage(STAGE_LOBBY);
        UntilStage(STAGE_LOBBY);
        gClient->RequestExit(true);
        return gClient->IsQuit();
    };
    ExpectInLog("ok && path.c_str()");
    ExpectInLog("no exit");
    Start();
    EXPECT_FALSE(enterLobbyWith("function OnExit() end"));
    EXPECT_TRUE(enterLobbyWith("function OnExit() return false end"));
    EXPECT_TRUE(enterLobbyWith("function OnExit() error('no exit') end"));
    EXPECT_TRUE(enterLobbyWith(""));
}

TEST_F(LobbyJourney, StagesChangeInOrder) {
    for (const std::string stage : {"login", "lobby"}) {
        const std::string file = "ai/" + stage + ".es";
        platform::WriteFile(file, *platform::ReadFile(file) + "\nlocal stage = '" + stage + "'" + R"(
            for _, hook in ipairs({"Initialize", "Finalize"}) do
                local original = _G[hook]
                _G[hook] = function()
                    local trace = io.open("trace", "a")
                    trace:write(stage, ".", hook, "@", gClient:GetCurrentStageType(), " ")
                    trace:close()
                    gClient:SetNextStage(STAGE_QUIT)
                    original()
                end
            end)");
    }
    ExpectInLog("exp: \"0\"");
    LogIn();
    gClient->SetNextStage(STAGE_LOBBY);
    EXPECT_EQ(gClient->GetNextStageType(), STAGE_UNSPECIFIED);

    gClient->SetNextStage(STAGE_GAME);
    Wait(1);
    EXPECT_FALSE(gClient->GetCurrentStage());
    EXPECT_EQ(gClient->GetWorldTime(), 0);
    EXPECT_FALSE(gClient->LoadScene("scene/lobby"));

    gClient->SetNextStage(STAGE_LOGIN);
    Frame();
    gClient->SetNextStage(STAGE_GAME_ENDING);
    Frame();
    EXPECT_FALSE(gClient->IsQuit());
    Frame();
    EXPECT_TRUE(gClient->IsQuit());
    Stop();
    EXPECT_EQ(platform::ReadFile("trace"),
              "login.Initialize@1 login.Finalize@3 lobby.Initialize@3 lobby.Finalize@5 login.Initialize@1 ");
}

TEST_F(LobbyJourney, ScriptsSeeTheClient) {
    platform::WriteFile("config/config.ini", "[Other]\nSpnumber=5\n[SECTION]\r\n promotion = 42\r\n");
    Start();
    test::ExpectTrue(Script(), {"gClient:GetMainPlayer() == nil", "gClient:GetRegionStartRenderIndex() == 1",
                                "gClient:GetLoginCodeCookie() == 'd41d8cd98f00b204e9800998ecf8427e'"});
    RunLua("gClient:EnterRegion(1)");
    EXPECT_TRUE(Log().Contains("has been in game"));

    LogIn("bob");
    GetOption().spnumber = 7;
    const std::string bobDigest = "9f9d51bc70ef21ca5c14f307980a29d8";
    const int32_t code = Server().GetAccounts().FindByAccount("bob")->m_iLoginCode;
    EXPECT_EQ(Lua("gClient:GetCookie()"), GUtMD5Text("bob_" + bobDigest + '_' + std::to_string(code)).Str());
    RunLua("gClient:SetInternetCookie()");
    EXPECT_FALSE(Log().Contains(bobDigest));
    Until([] { return gClient->GetWorldTime() != 0; });
    EXPECT_NEAR(gClient->GetWorldTime(), platform::CalendarTime(), 3);

    Input().MoveTo({5, 300});
    Input().Press(Key::Up);
    test::ExpectTrue(
        Script(),
        {"gClient:Account() == 'bob'", "gClient.Password == nil", "gClient:GetSpnumber() == 7",
         "gClient:GetPromotionCodeCookie() == '42'", "gClient:GetPrevStageType() == STAGE_LOGIN",
         "gClient:IsKeyDown(200, false)", "not gClient:IsKeyDown(456, false)", "not gClient:IsKeyDown(456, true)",
         "gClient:GetMousePos(true).y == 300", "gClient:GetPlayer(gClient:GetMainPlayer():GetPlayerID()) == nil",
         "gClient:GetFirstPlayer() == nil", "gClient:LoadScene('scene/lobby') == gClient:GetScene()",
         "gClient:GetScene('SCENE/lobby') == nil", "gClient:LoadScene(nil) == nil"});
    RunLua("gClient = gClient");
    test::ExpectRaises(Script(), "gClient = nil", "invalid type in variable assignment.");
    test::ExpectRaises(Script(), "gClient = gClient:GetWindow()", "invalid type in variable assignment.");
    test::ExpectRaises(Script(), "gClient:IsKeyDown(1)", "error in function 'IsKeyDown'.");

    ExpectInLog("");
    test::AbuseBindings(Script(), "gClient", "EnterRegion = true, LoadScene = true");
}

}  // namespace
