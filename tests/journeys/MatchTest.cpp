// A region's match: scores, ranks, moves, requests, cards and rewards.
#include <fstream>
#include <sstream>

#include "client/app/CtRegionStage.h"
#include "client/model/CtPlayer.h"
#include "client/model/tables/TableCenter.h"
#include "client/script/CtScript.h"
#include "client/systems/match/CtMatchInstance.h"
#include "client/systems/match/CtMatchSystem.h"
#include "client/systems/reward/RewardMessages.h"
#include "devserver/services/ItemService.h"
#include "devserver/services/MatchService.h"
#include "platform/Text.h"
#include "tests/journeys/support/Journey.h"
#include "tests/support/ScriptChecks.h"

using namespace X7;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

constexpr int32_t kMe = 1001;
constexpr int32_t kBob = 1002;
constexpr int32_t kCupRegion = 3;

// Adds a row to a staged table. The cells that it does not name are empty.
void AddRow(const char* table, int columns, const std::map<int, std::string>& cells) {
    const std::string path = std::string("table/") + table + ".tab";
    std::string text;
    std::getline(std::ifstream(path), text, '\0');
    const std::string dimension = "Dimension: 2, ";
    const size_t count = text.find(dimension) + dimension.size();
    text.replace(count, text.find(',', count) - count, std::to_string(std::stoi(text.substr(count)) + 1));
    for (int column = 0; column < columns; ++column)
        text += ", " + (cells.contains(column) ? cells.at(column) : "\"\"");
    std::ofstream(path) << text << '\n';
}

RankInfo Rank(int32_t playerID, int32_t rank) {
    RankInfo record;
    record.iID = playerID;
    record.iRank = rank;
    record.sName = "player " + std::to_string(playerID);
    return record;
}

class MatchJourney : public test::Journey {
protected:
    MatchJourney() {
        std::ofstream("../games/1/main.es", std::ios::app) << R"(
            heard = {}
            local function Overhear(name, describe)
                local own = _G[name]
                _G[name] = function(...) heard[#heard + 1] = describe(...) return own(...) end
            end
            Overhear("OnMessage", function(id, text) return id .. " " .. text end)
            Overhear("OnMatchMessage", function(...) return table.concat({...}, " ") end)
            Overhear("OnPlayerScoreChanged", function(id, item)
                return "score " .. id .. " " .. tolua.cast(item, "AppScoreItem"):GetScore()
            end))";
    }
    ~MatchJourney() override { Region().SetTap(nullptr); }

    void SitDown(int32_t regionID = 1) {
        m_iRegionID = regionID;
        Region().SetTap([this](GDsMsg& msg) { Note(msg); });
        LogIn();
        EnterRegion(regionID);
        RunLua(R"(match = tolua.cast(_MainMatch, "CtMatchInstance"))");
        UntilLua("match:GetMyScoreItem() ~= nil");
    }
    void BringBob() {
        Region().AddPlayer(AccountOf(kBob));
        Matches().Join(Region(), AccountOf(kBob));
        UntilLua("gClient:GetPlayer(1002) ~= nil and match:GetScoreItem(1002) ~= nil");
    }

    devserver::Account& AccountOf(int32_t playerID) { return *Server().GetAccounts().FindByPlayerID(playerID); }
    devserver::Region& Region() { return *Server().FindRegion(m_iRegionID); }
    devserver::MatchService& Matches() { return Server().Get<devserver::MatchService>(); }
    devserver::ItemService& Items() { return Server().Get<devserver::ItemService>(); }
    CLuaState& Script() { return gClient->GetRegionStage()->GetScript().GetState(); }

    void UntilLua(const char* condition) {
        Until([&] { return Lua(condition) == "true"; }, condition);
    }
    void SetItemCount(uint32_t tid, int32_t count) {
        Items().Take(AccountOf(kMe), tid, Items().Count(AccountOf(kMe), tid));
        if (count > 0) Items().Give(AccountOf(kMe), tid, count);
        Until([&] { return gClient->GetItemAmountByTID(tid) == count; }, "the items");
    }
    // What the script's hooks get from the message.
    std::string Hear(GDsMsg& msg) {
        RunLua("heard = {}");
        Region().Broadcast(msg);
        UntilLua("#heard > 0");
        return Lua(R"(table.concat(heard, "|"))");
    }
    // What the statements send. A last request, which nothing can overtake, marks the end.
    std::vector<std::string> Sent(std::string_view statements) {
        m_received.clear();
        RunLua(statements);
        gClient->EnterMatch(m_iRegionID);
        Until([this] { return !m_received.empty() && m_received.back().empty(); }, "the requests");
        m_received.pop_back();
        return m_received;
    }

private:
    template <class... Values>
    void Note(const char* name, const Values&... values) {
        std::ostringstream line;
        ((line << name) << ... << (" " + testing::PrintToString(values)));
        m_received.push_back(line.str());
    }
    void Note(GDsMsg& msg) {
        if (dynamic_cast<SMCMSG_ENTER_REQUEST*>(&msg)) Note("");
        if (auto* m = dynamic_cast<SMCMSG_GAME_COMMON*>(&msg)) Note(m->m_strText.c_str(), int{m->m_iMsgID});
        if (auto* m = dynamic_cast<SMCMSG_MATCH_COMMON*>(&msg))
            Note("common", int(m->m_eKind), m->m_iMsgID, m->m_iMatchID, m->m_iSubID, m->m_iValue, m->m_strText.Str());
        if (auto* m = dynamic_cast<SMCMSG_ENTERGAME_REQUEST*>(&msg))
            Note("sit", m->m_iMatchID, m->m_iDeskID, m->m_iSeatID, m->m_bFlag);
        if (auto* m = dynamic_cast<SMCMSG_EXITGAME_REQUEST*>(&msg)) Note("rise", m->m_iMatchID, m->m_iFlag);
        if (auto* m = dynamic_cast<SMCMSG_MATCH_ACTION*>(&msg))
            Note("action", m->m_iAction, m->m_iTargetID, m->m_iMatchID, m->m_iDeskID, m->m_iSeatID);
    }

    int32_t m_iRegionID = 1;
    std::vector<std::string> m_received;
};

TEST_F(MatchJourney, ScoresAndMovesFollowTheServer) {
    SitDown();
    BringBob();
    EXPECT_THAT(Lua("table.concat(heard, '|')"), HasSubstr("score 1002 0"));

    EXPECT_TRUE(Matches().Move(Region(), AccountOf(kBob), 4, {3, 4}));
    UntilLua("board.pieces[4].row == 4 and match:GetScoreItem(1002):GetScore() == 1");
    EXPECT_THAT(Lua("table.concat(heard, '|')"), HasSubstr("score 1002 1"));
    EXPECT_EQ(gClient->GetPlayer(kBob)->GetScoreItem(1)->GetScore(), 1);
    Wait(1);
    EXPECT_THAT(TextOf("Score Names"), testing::StartsWith(platform::GbkToUtf8(AccountOf(kBob).m_strName)));
    Screenshot("match_scores");

    // The server undoes a move onto a square that is taken.
    RunLua("board.Place(1, 3, 4) match:SendGameMessage(0, 1001, '1 3 4', 0)");
    UntilLua("board.pieces[1].row == 1");
    RunLua("match:SendGameMessage(0, 1001, '1 2 2', 0)");
    UntilLua("board.pieces[1].row == 2 and match:GetMyScoreItem():GetScore() == 1");

    test::ExpectTrue(Script(), {"match:GetOnlineCount() == 2", "match:GetPlayerCountByGameStatus(0) == 2",
                                "match:GetPlayerCountByGameStatus(7) == 0", "match:GetPlayerCountByAppStatus(0) == 2"});
    RunLua("bobs = match:GetScoreItem(1002) first, cursor = match:GetFirstScore(0)");
    Matches().Part(Region(), AccountOf(kBob));
    UntilLua("match:GetScoreItem(1002) == nil");
    test::ExpectRaises(Script(), "bobs:GetScore()", "invalid 'self' in function 'GetScore'");
    test::ExpectTrue(Script(), {"first:GetPlayerID() == 1001", "match:GetNextScore(cursor) == nil"});

    // The score and the board are still there on the next visit.
    Click("Table Leave Button");
    UntilStage(STAGE_LOBBY);
    Until([this] { return Region().GetScores().GetContainerCount() == 0; }, "the region to let the player go");
    EnterRegion();
    RunLua(R"(match = tolua.cast(_MainMatch, "CtMatchInstance"))");
    UntilLua("match:GetMyScoreItem() ~= nil and match:GetMyScoreItem():GetScore() == 1");
    EXPECT_EQ(Lua("board.pieces[4].row"), "4");
}

TEST_F(MatchJourney, AScriptRegistersAndMakesRequests) {
    constexpr uint32_t kTicket = 5001;
    SitDown(kCupRegion);
    const auto expectRefusal = [this](const char* text) {
        EXPECT_THAT(Sent("match:RequestRegister(0)"), ElementsAre());
        UntilSees(text);
        ClickCaption("OK");
        Wait(0.5f);
    };
    SetItemCount(kTicket, 0);
    expectRefusal("门票不够，报名失败");
    SetItemCount(kTicket, 1);
    AccountOf(kMe).m_iGameMoney = 99;
    UntilLua("gClient:GetMainPlayer():GetGameMoney() == 99");
    expectRefusal("报名费不够，报名失败");
    AccountOf(kMe).m_iGameMoney = 100;
    UntilLua("gClient:GetMainPlayer():GetGameMoney() == 100");
    Screenshot("match_cup");
    Click("Score Register Button");
    UntilLua("not match:MustRegister() and match:GetMyScoreItem():GetUserAppStatus() == APPUSERSTATUS_REGISTER");

    EXPECT_THAT(Sent(R"(match:RequestRegister(1, 9) match:RequestCancelRegister(1) match:RequestStartGame(5)
                        match:RequestEnterDesk(2, 1, true) match:RequestExitDesk())"),
                ElementsAre(R"(common 1 500 3 0 9 "{0}")", R"(common 1 498 3 0 0 "{0}")", R"(common 2 103 3 5 0 "")",
                            "sit 3 2 1 true", "rise 3 0"));
    // With its frame, a body of 1007 bytes is the longest that a message holds.
    EXPECT_THAT(Sent(R"(match:SendMessage(7, nil) match:SendMessage(7, "[1]") gClient:SendMessage("hi")
                        gClient:SendMessage("lost", 256) gClient:SendMessage("lost", -1)
                        match:SendMessage(7, ("1"):rep(1008)) match:SendMessage(7, ("1"):rep(1007)))"),
                ElementsAre(R"({"id":7} 1)", R"({"id":7,"body":[1]} 1)", "hi 2", testing::EndsWith("11} 1")));
    UntilLua("table.concat(heard, '|'):find('|2 hi|') ~= nil");

    RunLua("gClient:EnterMatch(77)");
    UntilSees("The region does not exist.");
    ClickCaption("OK");
    UntilStage(STAGE_LOBBY);
}

TEST_F(MatchJourney, RanksRulesAndRobotsReachTheScript) {
    SitDown();
    SMCMSG_MATCH_RANKLIST list;
    list.m_ranks = {Rank(7, 1), Rank(kMe, 2)};
    EXPECT_EQ(Hear(list), R"(0 0 522 {"iRank":2} 1|0 0 523 {} 1)");
    RunLua("seven = match:GetRankInfo(1)");
    SMCMSG_MATCH_RANKLIST_SIMPLE changes;
    changes.m_ranks = {{7, 3, 40, APPUSERSTATUS_OUT}, {8, 1, 0, 0}};
    EXPECT_EQ(Hear(changes), "0 0 523 {} 1");
    test::ExpectTrue(Script(), {"match:GetRankCount() == 2", "seven == match:GetPlayerRank(7)", "seven.iScore == 40",
                                "seven.sName == 'player 7'", "not match:GetRankInfo(1)", "not match:GetPlayerRank(0)"});
    test::ExpectRuns(Script(), "seven.sName = nil seven.bVIP = nil assert(seven.sName == '' and seven.bVIP == false)");
    test::ExpectRaises(Script(), "seven.iRank = 'x'", "invalid type in variable assignment.");
    test::ExpectRaises(Script(), "match:AddScoreItem(nil)", "error in function 'AddScoreItem'.");
    test::ExpectRaises(Script(), "MatchAwardEntry.GetAwardMoney(1)", "error in function 'GetAwardChrisma'.");
    test::ExpectTrue(Script(), {"type(match:CheckEnter(gClient:GetPlayer(1001))) == 'userdata'",
                                "match:GetMyScoreItem():SetUserAppStatus(300) == 44", "match:IsVisable(nil)"});
    test::AbuseBindings(Script(), "match:GetMyScoreItem(), seven, match",
                        "SendMessage = 1, SendMatchMessage = 1, SendGameMessage = 1, RequestStartGame = 1,"
                        "RequestEnterDesk = 1, RequestExitDesk = 1, RequestRegister = 1, RequestCancelRegister = 1,"
                        "GetFirstScore = 1");

    SMCMSG_MATCH_RULEINFO rule;
    rule.m_iMatchID = 1;
    rule.m_bValid = true;
    rule.m_iAppStatus = APPSTATUS_REGISTER;
    rule.m_iCurStage = 2;
    rule.m_iCurRound = 3;
    rule.m_iGroupID = 4;
    rule.m_iValidPlayerCount = 5;
    rule.m_iCurTurn = 6;
    rule.mContent = R"(["%s"])";
    EXPECT_EQ(Hear(rule),
              R"(1 0 520 {"m_iGroupID":4,"m_bValid":true,"m_bPause":false,"m_iAppStatus":1,"m_iCurStage":2,)"
              R"("m_iCurRound":3,"m_bCanRegister":false,"m_iValidPlayerCount":5,"m_iCurTurn":6,"mContent":["%s"]} 1)");
    test::ExpectRaises(Script(), "return seven.iID", "invalid 'self' in accessing variable 'iID'");

    SMCMSG_MATCH_ROBOTINFO robot;
    robot.m_iPlayerID = 9001;
    robot.m_iChrisma = 12;
    robot.m_strName = "Tin Man";
    Region().Broadcast(robot);
    UntilSees("Tin Man");
    EXPECT_EQ(gClient->GetPlayer(9001)->GetChrisma(), 12);

    // Not even a robot with the local player's ID leaves anything dangling.
    SMCMSG_MATCH_ROBOTLEAVE leave;
    leave.m_iPlayerID = robot.m_iPlayerID = kMe;
    Region().Broadcast(robot);
    Region().Broadcast(leave);
    AccountOf(kMe).m_iMoney = 1;
    UntilLua("gClient:GetPlayer(1001) == nil");
    Wait(0.5f);
    EXPECT_EQ(gClient->GetMainPlayer(), nullptr);
}

TEST_F(MatchJourney, KicksAndCardsHaveTheirPrices) {
    constexpr uint32_t kKickCard = 2001;
    constexpr uint32_t kPigCard = 2005;
    SitDown();
    BringBob();
    const auto expectRefusal = [this](const char* statement, const char* text) {
        EXPECT_THAT(Sent(statement), ElementsAre()) << statement;
        UntilSees(text);
    };
    SetItemCount(kPigCard, 0);
    expectRefusal("gClient:PlayerPigRequest(1002)", "您没有猪头卡了，请购买后再使用");
    expectRefusal("gClient:ActionRequest(1002, 99)", "非法动作类型！");
    SetItemCount(kPigCard, 1);
    EXPECT_THAT(Sent("gClient:ActionRequest(4444, 5) gClient:ActionRequest(1002, 5)"),
                ElementsAre("action 5 1002 1 0 0"));
    Until([] { return gClient->GetPlayer(kBob)->IsBuffPig(); }, "the card to work");

    SetItemCount(kKickCard, 0);
    AccountOf(kMe).m_iGameMoney = 499;
    UntilLua("gClient:GetMainPlayer():GetGameMoney() == 499");
    expectRefusal("gClient:KickPlayerRequest(1002)", "您既没有踢人道具，也没有足够的金币，不能踢人");
    SetItemCount(kKickCard, 3);
    EXPECT_THAT(Sent("gClient:KickPlayerRequest(1002) gClient:KickPlayerRequest(1002)"),
                ElementsAre("action 1 1002 1 0 0"));
    UntilSees("踢人不能太频繁，请8秒后再踢");
    Wait(8);
    EXPECT_THAT(Sent("gClient:KickPlayerRequest(1002)"), ElementsAre("action 1 1002 1 0 0"));

    Region().FindEntity(kBob)->SetGameStatusType(kStatusFight);
    UntilLua("gClient:GetPlayer(1002):InGame()");
    expectRefusal("gClient:KickPlayerRequest(1002)", "玩家在游戏中，不能踢了");
}

TEST_F(MatchJourney, ADeepTreeIsWholeAndStaysATree) {
    enum Column { kID, kRegion, kParent = 7, kViewGroup = 22, kNeedsRegistration = 39, kColumns = 64 };
    for (int id = 11; id <= 16; ++id) {
        AddRow("matchlist", kColumns,
               {{kID, std::to_string(id)},
                {kRegion, "1"},
                {kViewGroup, "11"},
                {kParent, std::to_string(id == 11 ? 1 : id - 1)},
                {kNeedsRegistration, "1"}});
    }
    AddRow("matchlist", kColumns, {{kID, "20"}, {kParent, "20"}});
    SitDown();
    CtMatchSystem& system = *gClient->FindSystem<CtMatchSystem>();
    CtMatchInstance& main = *system.GetMainMatch();
    CtMatchInstance* const deepest = system.FindInstance(16);
    ASSERT_TRUE(deepest);
    EXPECT_EQ(main.GetChildren().size(), 1u);
    EXPECT_EQ(deepest->GetViewRoot(), system.FindInstance(11));
    EXPECT_FALSE(deepest->AddChild(main));
    EXPECT_FALSE(main.SetParent(&main));
    EXPECT_EQ(deepest->CheckEnter(*gClient->GetMainPlayer()), CtMatchInstance::kEnterNeedsRegistration);

    CtMatchInstance ownParent(system, *gClient->GetTableCenter()->GetMatchEntry(20));
    EXPECT_TRUE(ownParent.LoadChildren());
    EXPECT_TRUE(ownParent.GetChildren().empty());

    deepest->AddScoreItem(*main.GetMyScoreItem());
    main.DeletePlayerScore(kMe);
    EXPECT_EQ(deepest->GetMyScoreItem()->GetPlayerID(), kMe) << "it has a copy of its own";
}

TEST_F(MatchJourney, AWinBringsTwoRewardsAndTheNewestShowsFirst) {
    AddRow("reward", 20, {{0, "9"}, {16, R"("3001:1;3002:0;3003:3;3004:4;3005:5;4001:6")"}});
    SitDown();
    const auto reward = [this](int32_t id) {
        reward::REWARDMSG_REWARD msg;
        msg.m_iRewardID = id;
        Region().Broadcast(msg);
    };
    RunLua("match:SendGameMessage(0, 1001, '1 1 6', 0)");
    UntilSees("You have won your first game.");
    reward(404);
    Until([this] { return Log().Contains("GetRewardInfo(404) failed"); }, "the unknown reward");
    EXPECT_EQ(TextOf("RewardMsg_Window/Slot_2/Item_ID"), "4001");
    EXPECT_EQ(TextOf("RewardMsg_Window/Slot_2/Item_Num"), "2");
    EXPECT_FALSE(IsShown("RewardMsg_Window/Slot_4/Item_Num"));
    Wait(0.5f);
    Hover("RewardMsg_Window/Slot_2");
    UntilSees("Ruby");
    Wait(0.5f);
    Screenshot("reward");

    Click("RewardMsg_Window/Ok_Button");
    UntilSees("A potion and three roses.");
    EXPECT_EQ(TextOf("RewardMsg_Window/Slot_3/Item_ID"), "0");
    Click("RewardMsg_Window/Ok_Button");
    Until([this] { return !IsShown("RewardMsg_Window"); }, "the window to go");

    // A count of 0 uses up its slot, and the sixth item has none.
    reward(9);
    Until([this] { return TextOf("RewardMsg_Window/Slot_5/Item_ID") == "3005"; }, "five slots");
    EXPECT_EQ(TextOf("RewardMsg_Window/Slot_2/Item_ID"), "0");
}

}  // namespace
