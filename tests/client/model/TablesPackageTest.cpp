#include <cstdlib>

#include "client/model/tables/TableCenter.h"
#include "platform/Clock.h"
#include "tests/client/model/TableFiles.h"
#include "tests/support/ScriptChecks.h"

int tolua_tables_open(lua_State* state);

namespace X7 {
namespace {

using test::NumberedCells;
using test::WriteTable;

class TablesPackage : public testing::Test {
protected:
    TablesPackage() {
        test::InstallTables();
        tolua_tables_open(m_lua.GetLuaState());
        m_lua.SetGlobal("tables", CLuaValue::Object(&m_tables, "CtTableCenter"));
        m_lua.Run(R"lua(
            -- Everything that a call returns, as one text.
            function gives(expected, ...)
                local texts = {}
                for i = 1, select("#", ...) do texts[i] = tostring((select(i, ...))) end
                assert(table.concat(texts, " ") == expected, expected .. " expected, got " .. table.concat(texts, " "))
            end
            function columns(row, expected)
                for name, value in pairs(expected) do
                    assert(row[name](row) == value, name .. " gives " .. tostring(row[name](row)))
                end
            end)lua");
    }
    void Run(const std::string& text) {
        if (CtTableCenter::Current() != &m_tables) m_tables.Initialize();
        test::ExpectRuns(m_lua, text);
    }

    CtTableCenter m_tables;
    CLuaState m_lua;
};

TEST_F(TablesPackage, MatchRows) {
    WriteTable("matchlist", 64,
               {NumberedCells(40, 64,
                              {{2, "1"},
                               {11, "11:111"},
                               {15, "0.25"},
                               {22, "1"},
                               {23, "1"},
                               {25, "1"},
                               {26, "26:126"},
                               {30, "30:130"},
                               {31, "31:131"},
                               {32, "32:132"},
                               {33, "1"},
                               {37, ""},
                               {51, "256;9"}}),
                {{0, "41"}, {24, "1"}, {36, "true"}, {37, "2001-1-1 0:0,2001-1-2 0:0"}}});
    Run(R"(
        local match = tables:GetMatchEntry(40)
        columns(match, {EntryID = 40, RegionID = 1, Invlid = true, Name = "3", Text = "3", Type = 4, AppID = 5,
            GroupID = 6, ParentID = 7, BaseScore = 10, AppMoneyTimes = 10, MinMoneyPerTurn = 11, MaxMoneyPerTurn = 111,
            AppScoreTimes = 12, TurnScore = 13, EnterTax = 14, WinTax = 0.25, DeskTax = 16, VisableMinExpLevel = 18,
            VisableMinGameMoney = 19, ViewGroup = 40, isViewGroupRoot = true, SceneVisable = true, DeskVisable = false,
            OtherPlayerVisable = true, BeginDeskID = 26, DeskCount = 126, DeskSeatNum = 27, MaxOnline = 28,
            MinGameTime = 30, MaxGameTime = 130, MinExpLevel = 31, MaxExpLevel = 131, MinGameMoney = 32,
            MaxGameMoney = 132, CanChat = true, CanLookOn = false, InOpenTime = true, VipLevel = 44, JobLimit = 45,
            ExpAwardPerMinute = 46, ExpAwardPerTurn = 47, ExpAwardPerWinTurn = 48, ExpAwardPerLoseTurn = 49,
            RuleID = 50, BgSceneFile = "56", SceneAIFile = "57", SceneUIModel = "58", PlayerPanelUIFile = "59",
            FireTimeout = 60, WaitRunTimeout = 61, TaskAward = 62, InVisableTime = true, NeedPwd = false})
        columns(tables:GetMatchTable():GetEntry(41),
            {DeskVisable = true, CanLookOn = true, InOpenTime = false, ViewGroup = 0, isViewGroupRoot = false})
        gives("true 256", match:GameParam(0, 7))
        gives("false 7", match:GetParam(2, 7.8))
        gives("false 7", match:GetParam(-1, 7))
        gives("3 -2", match:VisableMinGameLevel(3.7, -2.5))
        assert(tables:GetMatchTable() == tables:GetMatchTable("matchlist") and not tables:GetMatchTable("none")))");
    test::ExpectRaises(m_lua, "tables:GetMatchEntry(40):IsValidIP()", "error in function 'IsValidIP'.");
    test::ExpectRaises(m_lua, "tables:GetMatchAwardTable()", "error in function 'GetMatchAwardTable'.");
}

TEST_F(TablesPackage, ApplicationsAndLevels) {
    setenv("TZ", "UTC", 1);
    platform::ManualClock clock;
    clock.SetCalendarTime(86400 + 5400);
    WriteTable("app", 40,
               {NumberedCells(3, 40,
                              {{3, "0"},
                               {6, "0.5"},
                               {7, "1"},
                               {13, "1"},
                               {14, "1970-1-1 1:0,1970-1-1 2:0"},
                               {15, "1970-1-1 3:0,1970-1-1 4:0"},
                               {17, "86400"},
                               {33, "33:133"}})});
    WriteTable("applevel", 12, {NumberedCells(1, 12), {{0, "2"}, {1, "1"}, {3, "50"}, {5, "9"}, {6, "Master"}}});
    WriteTable("exp", 6, {{{0, "1"}, {1, "100"}}});
    Run(R"(
        columns(tables:GetAppTable():GetEntry(3), {EntryID = 3, Text = "1", GameID = 2, CanSave = false,
            AppMoneyTypeID = 5, AppMoneyRate = 0.5, ScoreVisable = true, ScoreName = "8", DefaultScore = 9,
            NeedRegister = true, RegMinGameTime = 19, RegMinExpLevel = 20, RegMinGameMoney = 21, FeeType = 23,
            FeeValue = 24, VipFeeValue = 25, AwardTableID = 32, MaxTurn = 133, RegCondDesc = "34", RegFeeDesc = "35",
            MatchLogo = "36", MatchDesc = "37", BussDesc = "38", CompetitionDesc = "39",
            InRegTime = true, GetBeginRegTime = 90000, GetEndRegTime = 93600, GetNextBeginRegTime = 176400,
            InRunTime = false, GetBeginRunTime = 0, GetNextBeginRunTime = 97200, GetNextEndRunTime = 100800})

        local levels = tables:GetAppLevelTable()
        gives("5 6", levels:LevelName(1, 4, 0, ""))
        gives("9 Master", levels:LevelName(1, 1e6, 0, ""))
        gives("0 -", levels:LevelName(1, 49, 5, "x"))
        local level = tolua.cast(levels:FindEntry(1.9), "AppLevelEntry")
        columns(level, {EntryID = 1, GetAppID = 1, GetLevel = 2, GetMinValue = 3, GetMaxValue = 4, GetIconID = 5})
        gives("GUtString", tolua.type(level:GetLevelName()))
        gives("100 2147483647", tables:GetExpTable():NextExp(1), tables:GetExpTable():NextExp(2)))");
}

TEST_F(TablesPackage, AwardsAndStages) {
    WriteTable("matchaward", 12,
               {NumberedCells(1, 12, {{1, "9"}, {2, "1-1"}, {8, "5001,2;5002:1;5001:3"}}),
                {{0, "2"}, {1, "9"}, {2, "2-3"}, {8, "0,4;7;x"}},
                {{0, "3"}, {1, "7"}, {2, "1-5"}, {8, ";5"}},
                {{0, "4"}, {1, "9"}, {2, "4-0"}}});
    WriteTable("matchrule", 20,
               {NumberedCells(1, 20, {{9, "9-109"}, {19, "1-5:2;oops;6-10:3;11-0:1"}}), {{0, "2"}, {1, "1"}}});
    Run(R"(
        local awards = tables:GetMatchAwardTable(0)
        columns(awards:GetEntry(1), {AwardID = 9, GetRankBegin = 1, GetRankEnd = 1, RankExplain = "3", GetAwardHP = 4,
            GetAwardChrisma = 5, GetAwardGameMoney = 6, GetAwardExp = 7, GetAwardItemCount = 2, Notice = "9",
            Description = "10", ItemList = "11"})
        gives("3 5 0", awards:GetRankCount(9), awards:GetRankCount(7), awards:GetRankCount(8))
        gives("2 0", awards:GetEntry(2):GetAwardItemCount(), awards:GetEntry(3):GetAwardItemCount())
        for _ = 1, 5 do gives("4 nil", awards:FindRankEntry(9, 1000):EntryID(), awards:FindRankEntry(7, 6)) end

        local rules = tables:GetMatchRuleTable()
        local stage, bare = rules:GetStageEntry(1, 2), rules:GetStageEntry(1, 0)
        gives("2 nil", rules:GetStageCount(1), rules:GetStageEntry(1, 3))
        columns(stage, {Name = "3", StageText = "4", StageRule = 5, DispatchRule = 6, Round = 7, TurnPerRound = 8,
            NeedMinPlayingCount = 9, NeedMaxPlayingCount = 109, UpPercent = 10, UpBringScoreRule = 11, StageScore = 13,
            AppScoreTimes = 14, OutLine = 15, UpCountPerDesk = 17, DownCountPerDesk = 18, GetIsLandStageCount = 3})
        gives("true 12", stage:GetParam(0, 0))
        for turn, index in pairs({[0] = 1, [5] = 1, [6] = 2, [500] = 3, [-1] = 3}) do
            assert(stage:GetIsLandStageIndex(turn) == index)
        end
        gives("6 10 3", stage:GetIsLandStageInfo(7, 0, 0, 0))
        gives("1 10 1", stage:GetIsLandStageInfoBegin(0), stage:GetIsLandStageInfoEnd(2), stage:GetIsLandStageInfoTimes(9))
        gives("7 8 9", bare:GetIsLandStageInfo(4, 7, 8, 9))
        gives("1 0 0", bare:GetIsLandStageIndex(0), bare:GetIsLandStageIndex(4), bare:GetIsLandStageInfoBegin(1)))");
}

TEST_F(TablesPackage, WalkingTheLobbyLists) {
    WriteTable("world", 6, {NumberedCells(8, 6), NumberedCells(7, 6)});
    WriteTable("worldshow", 8, {NumberedCells(1, 8), NumberedCells(2, 8), NumberedCells(3, 8, {{6, "0"}})});
    WriteTable("game_show", 6, {NumberedCells(1, 6)});
    Run(R"(
        local regions = tables:GetRegionTable()
        local region, cursor = regions:GetFirstEntry(99)
        columns(region, {EntryID = 7, RegionID = 7, MaxVisitor = 3, MatchFile = "4", AIFile = "5", Name = ""})
        gives("8 nil", regions:GetNextEntry(cursor):EntryID(), regions:GetNextEntry(cursor))
        gives("true false false", regions:CloseGetEntry(cursor), regions:CloseGetEntry(cursor), regions:CloseGetEntry(4))
        columns(RegionEntry(), {RegionID = 0, EntryID = 0, SceneFile = ""})
        columns(tables:GetGameShowTable():FindEntry(1), {GetSpNumber = 1, GetRootID = 2, Index = 3, Name = "4", Icon = "5"})

        local shown = tables:GetWorldShowTable()
        columns(shown:FindEntry(2), {GetIndex = 1, GetRootID = 2, GetRegionID = 3, GetName = "4", GetLogoName = "5",
            GetSpNumber = 6, GetText = "7"})
        gives("6 2", shown:GetFirstSpNumber(), shown:GetEntryCount(6))
        for _ = 1, 4 do shown:GetFirstEntry(0) end
        gives("nil -1", shown:GetFirstEntry(0))
        gives("6 0", shown:GetFirstSpNumber(), shown:GetEntryCount(6)))");
}

TEST_F(TablesPackage, IconsAndLookUps) {
    WriteTable("icon", 3, {{{0, "9"}, {1, "nine"}, {2, "1"}}, {{0, "4"}, {1, "four"}}});
    WriteTable("flag", 4, {{{0, "1"}, {1, "2"}, {2, "5"}, {3, "a"}}, {{0, "2"}, {1, "2"}, {2, "5"}, {3, "b"}}});
    Run(R"(
        assert(tables:GetFlagTable():GetFile(2, 5) == "a" and tables:GetFlagTable():GetFile(5, 2) == "")
        assert(tables:GetTextTable():GetText(10601) == "OK" and tables:GetTextTable():GetText(-1) == "")
        icons = tables:GetIconTable()
        gives("four 0 nil", icons:GetIcon(4), icons:GetIconNumber(), icons:GetIcon_Lobby(0))
        gives("true true 2 nil", icons:LoadIconFile(), icons:LoadIconFile(), icons:GetIconNumber(), icons:GetIcon_Lobby(2))
        first = icons:GetIcon_Lobby(0)
        columns(first, {GetIconFileID = 9, GetIconFile = "nine", GetIconFileIsFree = 1, GetIcon = ""}))");
    std::filesystem::remove("table/icon.tab");
    Run(R"(gives("false 0", icons:LoadIconFile(), icons:GetIconNumber()))");
    test::ExpectRaises(m_lua, "first:GetIconFile()", "invalid 'self' in function 'GetIconFile'");
}

TEST_F(TablesPackage, NoArgumentCrashes) {
    Run("tables:GetIconTable():LoadIconFile()");
    for (const char* objects :
         {"tables, tables:GetIconTable():GetIcon_Lobby(0), tables:GetIconTable(), tables:GetModelTable()",
          "tables:GetTextTable(), tables:GetUrlTable(), tables:GetShowTable(), tables:GetFlagTable()",
          "tables:GetAppTable(), tables:GetAppTable():GetEntry(1), tables:GetMatchTable(), tables:GetMatchEntry(1)",
          "tables:GetRegionTable(), RegionEntry:new(), tables:GetGameShowTable(), "
          "tables:GetGameShowTable():FindEntry(1)",
          "tables:GetWorldShowTable(), tables:GetWorldShowTable():FindEntry(1), tables:GetExpTable()",
          "tables:GetAppLevelTable(), tolua.cast(tables:GetAppLevelTable():FindEntry(11), 'AppLevelEntry')",
          "tables:GetMatchAwardTable(0), tables:GetMatchAwardTable(0):GetEntry(1)",
          "tables:GetMatchRuleTable(), tables:GetMatchRuleTable():GetStageEntry(1, 1)"}) {
        test::AbuseBindings(m_lua, objects);
    }
}

}  // namespace
}  // namespace X7
