// Going into a game region, meeting others there, and the ways out of it.
#include <fstream>

#include "client/app/CtRegionStage.h"
#include "client/model/CtPlayer.h"
#include "client/model/TableText.h"
#include "platform/Text.h"
#include "tests/journeys/support/Journey.h"

using namespace X7;
using testing::HasSubstr;

namespace {

class RegionJourney : public test::Journey {
protected:
    devserver::Account& AccountOf(const char* name) { return *Server().GetAccounts().FindByAccount(name); }
    devserver::Region& Region(int id = 1) { return *Server().FindRegion(id); }
    void UntilSeesText(int32_t id) { UntilSees(platform::GbkToUtf8(TableText(id))); }

    void UntilBackInLobby() {
        UntilStage(STAGE_LOBBY);
        Until([this] { return !Server().FindSession(devserver::Role::Region, AccountOf("tezro").m_iPlayerID); },
              "the region to let the player go");
    }
};

TEST_F(RegionJourney, HooksFollowThePlayersAndOneConnectionServesEveryStage) {
    std::ofstream("../games/1/main.es", std::ios::app) << R"(
        heard = {}
        for _, name in ipairs{"Initialize", "OnPlayerEnter", "OnPlayerLeave", "OnPlayerChange"} do
            local own = _G[name] or function() end
            _G[name] = function(first, second)
                local id = type(first) == "userdata" and tolua.cast(first, "CtPlayer"):GetPlayerID() or first
                heard[#heard + 1] = table.concat({name, id, second}, " ") .. ";"
                return own(first, second)
            end
        end)";
    const auto heard = [this] { return Lua("table.concat(heard)"); };
    const auto untilHeard = [&](const char* hook) {
        Until([&] { return heard().find(hook) != std::string::npos; }, hook);
    };
    LogIn();
    const GUtWeak<GDsStub> serverManager = gClient->GetCurrentStage()->GetServerManagerStub();
    EXPECT_EQ(Lua("gClient:GetRegionID() .. tostring(gClient:ChangeRegion(2)) .. tostring(gClient:GetSfxSystem())"),
              "0falsenil");
    EnterRegion(1);
    EXPECT_EQ(gClient->GetRegionID(), 1);
    EXPECT_THAT(heard(), testing::StartsWith("Initialize;OnPlayerEnter 1001;"));
    EXPECT_THAT(Log().Text(), HasSubstr("All Ready Start to Play"));

    // Money lies above the level that other players are sent.
    Region().AddPlayer(AccountOf("bob"));
    untilHeard("OnPlayerEnter 1002;");
    UntilSees(platform::GbkToUtf8(AccountOf("bob").m_strName));
    AccountOf("bob").m_iMoney = 777;
    AccountOf("tezro").m_iMoney = 4321;
    untilHeard("OnPlayerChange 1001 44;");
    EXPECT_EQ(gClient->GetMainPlayer()->GetMoney(), 4321);
    EXPECT_EQ(gClient->GetPlayer(1002)->GetMoney(), 0);

    Region().RemovePlayer(1002);
    untilHeard("OnPlayerLeave 1002;");
    EXPECT_EQ(gClient->GetPlayer(1002), nullptr);

    Click("Table Leave Button");
    UntilBackInLobby();
    EXPECT_EQ(gClient->GetMainPlayer()->GetMoney(), 4321);
    EXPECT_FALSE(IsShown("Table Frame"));
    ASSERT_TRUE(serverManager);
    EXPECT_EQ(gClient->GetCurrentStage()->GetServerManagerStub(), serverManager);

    gClient->SetNextStage(STAGE_LOGIN);
    UntilStage(STAGE_LOGIN);
    LogIn();
}

TEST_F(RegionJourney, OnlyAVipChangesToTheVipRegion) {
    constexpr int32_t kVipRegion = 2;
    std::vector<platform::Duration> requests;
    std::vector<int> leaveReasons;
    Server().GetGamebase().SetTap([&](GDsMsg& msg) {
        if (dynamic_cast<SPRMSG_ENTER_REGION*>(&msg)) requests.push_back(platform::Now());
    });
    Region().SetTap([&](GDsMsg& msg) {
        if (auto* leave = dynamic_cast<SPRMSG_LEAVE_REGION*>(&msg)) leaveReasons.push_back(int(leave->m_eReason));
    });
    LogIn();
    gClient->EnterRegion(kVipRegion);
    UntilSeesText(3106);
    ClickCaption("OK");
    Wait(1);
    EXPECT_TRUE(requests.empty());

    gClient->SetNextStage(STAGE_LOGIN);
    UntilStage(STAGE_LOGIN);
    LogIn("alice");
    EnterRegion(1);
    EXPECT_EQ(Lua("gClient:ChangeRegion(2)"), "true");
    UntilStage(STAGE_LOBBY);
    const platform::Duration left = platform::Now();
    Until([] { return gClient->GetRegionID() == kVipRegion && gClient->GetMainPlayer(); }, "the second region");
    EXPECT_THAT(leaveReasons, testing::ElementsAre(1));
    EXPECT_NEAR(std::chrono::duration<double>(requests.back() - left).count(), 3.5, 0.5);
    Region().SetTap(nullptr);
    Server().GetGamebase().SetTap(nullptr);

    // Escape is the game's to answer, and it asks first.
    Press(Key::Escape);
    ClickCaption("Yes");
    UntilStage(STAGE_LOBBY);
}

TEST_F(RegionJourney, ALostConnectionEndsInTheLobbyOrAtTheLogin) {
    LogIn();
    EnterRegion();
    Region().DropClients();
    UntilSeesText(2059);
    EXPECT_EQ(gClient->GetFirstPlayer(), nullptr);
    ClickCaption("OK");
    UntilBackInLobby();

    EnterRegion();
    Server().GetGamebase().DropClients();
    UntilSeesText(2059);
    EXPECT_EQ(gClient->GetMainPlayer(), nullptr);
    ClickCaption("OK");
    UntilStage(STAGE_LOGIN);
    LogIn();
}

TEST_F(RegionJourney, AGameWithoutAScriptCanStillBeClosed) {
    std::ofstream("../games/1/main.es") << "this is no Lua";
    ExpectInLog("main.es");
    ExpectInLog("ok && m_pEntry->AIFile().c_str()");
    LogIn();
    EnterRegion();
    Press(Key::Escape);
    EXPECT_TRUE(gClient->IsQuit());
}

}  // namespace
