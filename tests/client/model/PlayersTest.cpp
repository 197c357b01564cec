#include <gmock/gmock.h>

#include "client/model/NetEntity.h"
#include "client/model/PlayerHost.h"
#include "client/model/PlayerSystem.h"
#include "client/systems/player/PlayerMessages.h"
#include "serverframework/ESvCtClient.h"
#include "tests/support/MemoryStub.h"
#include "tests/support/ScriptChecks.h"

int tolua_player_open(lua_State* state);

namespace X7 {
namespace {

using testing::ElementsAre;

struct RecordingStage : ESvCtClient, PlayerHost {
    RecordingStage() : ESvCtClient(60) {}

    bool OnPlayerEnter(Player& player) override { return Record("enter", player.GetPlayerID()); }
    void OnPlayerLeave(Player& player) override { Record("leave", player.GetPlayerID()); }
    void OnPlayerChange(Player&, GScElement& element) override { Record("change", element.GetElementID()); }
    void OnMainPlayerUpdate() override { events.push_back("update"); }
    void OnMoneyChanged() override { events.push_back("money"); }
    bool Record(const std::string& event, int id) {
        events.push_back(event + ' ' + std::to_string(id));
        return true;
    }

    std::vector<std::string> events;
};

class Players : public testing::Test {
protected:
    Players() {
        m_stage.SetClientID(2);
        m_stage.RegisterSystem(&m_players);
    }
    NetEntity& Enter(int id, const char* name = "") {
        NetEntity& entity = m_entities[id];
        entity.SetSyncSystem(m_stage.GetSyncSystem());
        entity.Register(id);
        entity.SetPlayerID(id);
        entity.SetPlayerName(name);
        m_players.OnCreate(entity);
        return entity;
    }

    RecordingStage m_stage;
    std::map<int, NetEntity> m_entities;
    CtPlayerSystem m_players;
};

TEST(NetEntity, HasTheServersLayout) {
    constexpr int kIDs[] = {1,  3,  2,  4,  6,  7,  9,  10, 11, 12, 14, 13, 16, 5,  8,  21, 43, 24, 44, 26, 27, 28, 29,
                            30, 15, 31, 36, 37, 38, 39, 40, 41, 20, 22, 23, 18, 19, 25, 32, 33, 34, 35, 42, 17, 77, 78};
    const std::map<int, int> narrow = {{9, 20},  {10, 20}, {11, 10}, {12, 7},  {14, 14}, {13, 4},
                                       {16, 24}, {8, 7},   {21, 2},  {43, 14}, {24, 4},  {28, 3},
                                       {30, 1},  {15, 3},  {31, 4},  {19, 8},  {42, 1},  {17, 4}};
    const std::map<int, int> levels = {{1, 10},   {2, 10},  {3, 10},  {13, -35}, {29, -35},
                                       {30, -35}, {44, 75}, {26, 75}, {28, 75}};
    NetEntity entity;
    ASSERT_EQ(entity.GetElementCount(), 78);
    for (int position = 0; position < 78; ++position) {
        SCOPED_TRACE(position);
        const GScElement& element = *entity.GetElement(position);
        const bool isBuff = position >= 46;
        const int id = isBuff ? (position % 2 ? 61 : 45) + (position - 46) / 2 : kIDs[position];
        EXPECT_EQ(element.GetElementID(), id);
        EXPECT_EQ(element.GetSyncLevel(), levels.contains(id) ? levels.at(id) : 35);
        if (id == 5) continue;
        EXPECT_EQ(element.GetBitLen(), isBuff ? 30 : narrow.contains(id) ? narrow.at(id) : 32);
        EXPECT_EQ(entity.GetProperty(PlayerProperty{id}), id == 1 || id == 3 || id == 8 || id == 42);
    }
}

TEST_F(Players, ChangesReachTheStageAndTheMainPlayersMoneyRefreshesFirst) {
    NetEntity& other = Enter(1);
    NetEntity& own = Enter(2);
    EXPECT_EQ(m_players.GetMainPlayer(), m_players.GetPlayer(2));
    EXPECT_FALSE(m_players.GetMainPlayer()->UpdateIcon(3));
    other.OnElementChanged(18, *other.GetElement(18));
    for (const int position : {18, 37, 25}) own.OnElementChanged(position, *own.GetElement(position));
    EXPECT_THAT(m_stage.events, ElementsAre("enter 1", "enter 2", "change 44", "money", "change 44", "money",
                                            "change 25", "change 31"));
}

TEST_F(Players, NothingDanglesWhicheverDiesFirst) {
    Enter(1, "Bob");
    NetEntity& own = Enter(2);
    Enter(3, "bob").SetMoney(5);
    EXPECT_EQ(m_players.FindPlayerByName("bob"), m_players.GetPlayer(3));
    EXPECT_EQ(m_players.GetFirstPlayer(), m_players.GetPlayer(1));

    m_players.OnDelete(own);
    m_players.RemovePlayer(2);
    own.OnElementChanged(18, *own.GetElement(18));
    EXPECT_FALSE(m_players.GetMainPlayer() || own.GetPlayer());
    CtPlayer* last = m_players.GetNextPlayer();
    ASSERT_EQ(last, m_players.GetPlayer(3));
    EXPECT_FALSE(m_players.GetNextPlayer());

    m_entities.clear();
    last->SetMoney(9);
    EXPECT_EQ(last->GetMoney(), 0);

    auto robot = std::make_unique<NetEntity>();
    robot->SetPlayerID(3);
    const GUtWeak<NetEntity> robotEntity = robot.get();
    m_players.AddPlayer(std::make_unique<CtPlayer>(&m_players, std::move(robot)));
    EXPECT_EQ(m_players.GetPlayer(3)->GetEntity(), robotEntity.Get());
    m_players.Clear();
    EXPECT_FALSE(robotEntity.Get());
    EXPECT_THAT(m_stage.events, ElementsAre("enter 1", "enter 2", "enter 3", "leave 2", "enter 3"));
}

TEST(CtPlayer, KeepsAScoreItemForEachApplication) {
    CtPlayer player(nullptr, nullptr);
    AppScoreItem item;
    item.m_iAppID = 4;
    player.UpdateScoreItem(item);
    const GUtWeak<AppScoreItem> stored = player.GetScoreItem(4);
    item.AddScore(30);
    player.UpdateScoreItem(item);
    EXPECT_EQ(stored->GetScore(), 30);

    player.SetScoreItem(*stored);
    EXPECT_FALSE(stored.Get());
    EXPECT_EQ(player.GetScoreItem(4)->GetScore(), 30);
    player.RemoveScoreItem(*player.GetScoreItem(4));
    EXPECT_FALSE(player.GetScoreItem(4));
}

class PlayerPackage : public Players {
protected:
    PlayerPackage() {
        Enter(1, "Bob");
        Enter(2);
        tolua_player_open(m_lua.GetLuaState());
        m_lua.SetGlobal("player", CLuaValue::Object(m_players.GetPlayer(1), "CtPlayer"));
        m_lua.SetGlobal("own", CLuaValue::Object(m_players.GetMainPlayer(), "CtMainPlayer"));
        m_lua.SetGlobal("lobby", CLuaValue::Object<CtMainPlayer>(&m_lobbyPlayer, "CtMainPlayer"));
    }

    CtLobbyPlayer m_lobbyPlayer;
    CLuaState m_lua;
};

TEST_F(PlayerPackage, EachPropertyIsItsOwnElement) {
    const std::pair<std::string, int> properties[] = {{"AccountID", 2},
                                                      {"PlayerID", 4},
                                                      {"GMRight", 6},
                                                      {"Level", 8},
                                                      {"GameID", 9},
                                                      {"GameTypeID", 10},
                                                      {"GameType", 11},
                                                      {"GameStatusType", 12},
                                                      {"State", 13},
                                                      {"Scene", 14},
                                                      {"PartyLight", 15},
                                                      {"ResourceID", 16},
                                                      {"LoginStatus", 17},
                                                      {"HP", 18},
                                                      {"BagSize", 19},
                                                      {"Gender", 21},
                                                      {"Exp", 22},
                                                      {"NextExp", 23},
                                                      {"Status", 24},
                                                      {"GameMoney", 25},
                                                      {"BlackOptions", 26},
                                                      {"ClubID", 27},
                                                      {"ClubMemberClass", 28},
                                                      {"PartyID", 29},
                                                      {"Mode", 31},
                                                      {"OnlineTime", 32},
                                                      {"GameTime", 33},
                                                      {"LastLogInTime", 34},
                                                      {"LastLogOutTime", 35},
                                                      {"Icon", 36},
                                                      {"Show", 37},
                                                      {"Skin", 38},
                                                      {"MatchID", 39},
                                                      {"DeskID", 40},
                                                      {"SeatID", 41},
                                                      {"Charisma", 43},
                                                      {"Money", 44}};
    for (const auto& [name, id] : properties) {
        test::ExpectRuns(m_lua, "assert(player:Get" + name + "() ~= 2) player:Set" + name + "(2.9)");
        EXPECT_EQ(m_entities[1].GetProperty(PlayerProperty{id}), 2) << name;
        test::ExpectRuns(m_lua, "assert(player:Get" + name + "() == 2)");
    }
    test::ExpectRuns(m_lua, R"(
        player:SetLevel(150) player:SetBagSize(300) own:SetLevel(0)
        assert(player:GetLevel() == 99 and player:GetBagSize() == 255 and own:GetLevel() == 1)
        assert(player:GetPlayerName("") == "Bob" and not pcall(player.GetPlayerName, player))
        player:SetPlayerName(nil) player:EnableDebugMode() player:setJob(4)
        assert(player:GetPlayerName("x") == "" and player:IsOnDebugMode() and player:getJob() == 4)
        player:SetReady() assert(player:InReady() and not player:InGame())
        player:SetFight() assert(player:GetGameStatusType() == 7 and player:InGame())
        assert(player:LoadModel(1) and not own.LoadModel and not player.UpdateIcon)

        lobby:SetLevel(65535) lobby:SetScene(3) lobby:SetBuff(0, 1)
        assert(lobby:GetLevel() == 65535 and lobby:GetScene() == 0 and lobby:GetBuff(0) == 0))");
}

TEST_F(PlayerPackage, Buffs) {
    test::ExpectRuns(m_lua, R"(
        own:SetVIPTimeLen(50) own:AddVIPTimeLen(100)
        assert(own:GetVIPTimeLen() == 150 and own:GetVIPTimeLen(2) == 0 and own:IsVIP(7) and own:GetVIPTime() == 150)
        own:AddVIPTimeLen(10, 2)
        assert(own:GetVIP() == 2 and own:GetBuffFrame(0) == 10)
        own:AddVIPTimeLen(2^31 - 1, 2)
        assert(own:GetVIPTime() == 900000000)

        player:SetIcon(3) player:SetBufferPigTimeLen(10, 5)
        assert(player:GetIcon() == 5 and player:IsBuffPig(5) and not player:IsBuffPig())
        player:SetBufferGodblessTimeLen(10)
        assert(player:GetIcon() == 3 and player:GetBuff(4) == 1)
        player:SetBufferNoentryTimeLen(2) player:SetBufferShutupTimeLen(3)
        assert(player:GetBuffFrame(2) == 2 and player:GetBuffFrame(3) == 3)

        player:AddBufferExpTimeLen(0, 2) assert(player:GetBufferExpTimes() == 0)
        player:AddBufferExpTimeLen(9, 1) assert(player:GetBufferExpTimes() == 3)

        -- The neighbours of the buffs are the money and the IP address.
        player:SetBuff(-1, 7) player:SetBuffFrame(16, 7)
        assert(player:GetMoney() == 0 and player:GetIP() == 0))");
}

TEST_F(PlayerPackage, NoArgumentCrashesAndADeletedPlayerRaises) {
    test::AbuseBindings(m_lua, "player, lobby");
    m_players.Clear();
    test::ExpectRaises(m_lua, "own:GetMoney()", "invalid 'self' in function 'GetMoney'");
}

TEST_F(Players, TheLobbyPlayerTakesTheGamebasesDataAndThenTheRegions) {
    RecordingStage lobby;
    CtPlayerCenter center;
    lobby.RegisterSystem(&center);
    center.Initialize();
    CtLobbyPlayer& player = CtPlayerCenter::GetLobbyPlayer();

    SPRMSG_PLAYER_DATA msg;
    msg.m_data = {2, "Alice", 65535, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19};
    center.HandleMsg(msg, nullptr);
    EXPECT_THAT((std::array{lobby.GetClientID(), player.GetLevel(), player.GetGender(), player.GetResourceID(),
                            player.GetIcon(), player.GetShow(), player.GetMode(), player.GetSkin(), player.GetMoney(),
                            player.GetGameMoney(), player.GetExp(), player.GetHP(), player.GetChrisma(),
                            player.GetBankGameMoney(), player.GetVIP(), player.GetVIPTimeLen(), player.GetAccountID()}),
                ElementsAre(2, 65535, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19));
    EXPECT_TRUE(player.IsVIP());
    EXPECT_THAT(lobby.events, ElementsAre("update", "money"));

    NetEntity& own = Enter(2, "Alice II");
    own.SetMoney(500);
    own.SetIcon(3);
    own.setJob(6);
    own.SetBufferPigTimeLen(10, 5);
    center.SetMainPlayer(m_players.GetMainPlayer());
    m_entities.clear();
    center.SetMainPlayer(m_players.GetMainPlayer());
    EXPECT_EQ(std::tuple(player.GetPlayerName(), player.GetMoney(), player.GetIcon(), player.GetLobbyJob(),
                         player.IsVIP(), player.GetBankGameMoney()),
              std::tuple("Alice II", 500, 3, 6, false, 16));
    EXPECT_EQ(lobby.events.back(), "update");
}

// A gamebase may send more than the block; the client reads the block and leaves the rest.
TEST(PlayerData, LeavesWhatFollowsTheBlockUnread) {
    SPRMSG_PLAYER_DATA msg;
    msg.m_data = {2, "A", 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19};
    std::vector<uint8_t> bytes = test::WireBytes(msg);
    // After the key, the block's size in 20 bits: 32, then the name in 32, three times 16 and fourteen times 32.
    ASSERT_EQ((std::vector<uint8_t>(bytes.begin() + 2, bytes.begin() + 5)), (std::vector<uint8_t>{0x30, 0x02, 0}));
    bytes[2] = 0x40;
    bytes.insert(bytes.end(), {0xFF, 0xFF});

    GDsSerializableFactory factory;
    factory.Register<SPRMSG_PLAYER_DATA>();
    const auto read = test::FromWireBytes(bytes, factory);
    ASSERT_TRUE(read);
    const PlayerDataBlock& data = dynamic_cast<SPRMSG_PLAYER_DATA&>(*read).m_data;
    EXPECT_EQ(std::tuple(data.m_iPlayerID, data.m_strName, data.m_iLevel, data.m_iAccountID),
              std::tuple(2, GUtString("A"), 3, 19));

    bytes[2] = 0x20;
    bytes.resize(bytes.size() - 4);
    EXPECT_FALSE(test::FromWireBytes(bytes, factory)) << "the account ID cut";
}

}  // namespace
}  // namespace X7
