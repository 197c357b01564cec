// What the chat and the petitions do without a window: their bytes, the command script, the announcements and the log.
#include <gmock/gmock.h>

#include "client/app/sql/SqlDatabase.h"
#include "client/model/Settings.h"
#include "client/systems/chat/ChatCommand.h"
#include "client/systems/chat/SCtChatSystem.h"
#include "client/systems/gm/Announcements.h"
#include "client/systems/gm/GMMessages.h"
#include "platform/FileSystem.h"
#include "platform/Text.h"
#include "tests/support/LogCapture.h"
#include "tests/support/MemoryStub.h"

using namespace X7::chat;
using namespace X7::gm;
using testing::ElementsAre;

namespace {

template <class Msg>
std::optional<Msg> Read(std::vector<uint8_t> bytes) {
    GDsSerializableFactory factory;
    factory.Register<Msg>();
    const auto msg = test::FromWireBytes(bytes, factory);
    return msg ? std::optional(static_cast<Msg&>(*msg)) : std::nullopt;
}

// A text is its length with the final zero, filled up to two bytes, and then its characters.
TEST(ChatMessages, HaveTheBytesThatTheServersSpeak) {
    SChatMsgPrivate line;
    line.m_iReceiverID = 0x0102;
    line.m_iSenderID = 7;
    line.m_strContent = "好"_gbk;
    EXPECT_THAT(test::WireBytes(line), ElementsAre(0x01, 0xD2, 2, 1, 0, 0, 7, 0, 0, 0, 3, 0, 0xBA, 0xC3, 0));

    SGMMSG_GMCMD_REQ request;
    request.m_iCommandID = 3;
    request.m_strArguments = "bob";
    request.m_bFromChat = true;
    EXPECT_THAT(test::WireBytes(request), ElementsAre(0x01, 0xE0, 3, 0, 0, 0, 4, 0, 'b', 'o', 'b', 0, 1));

    const auto group = Read<SChatMsgGroupAsk>({0x06, 0xD2, 5, 9, 0, 0, 0, 2, 0, 'A', 0, 3, 0, 'h', 'i', 0});
    ASSERT_TRUE(group);
    EXPECT_EQ(std::tuple(group->m_iChannel, group->m_iSenderID, group->m_strSenderName, group->m_strContent),
              std::tuple(5, 9, "A", "hi"));

    std::vector<uint8_t> answer{0x04, 0xE0, 0, 3, 0, 0, 0, 1, 0, 0, 1, 0, 0, 0, 2, 0, 'x', 0, 1};
    ASSERT_TRUE(Read<SGMMSG_GMCMD_ACK>(answer));
    EXPECT_THAT(Read<SGMMSG_GMCMD_ACK>(answer)->m_pieces, ElementsAre("x"));
    // The high byte of the count.
    answer[13] = 0x7F;
    EXPECT_FALSE(Read<SGMMSG_GMCMD_ACK>(answer));
}

TEST(ChatCommand, IsLookedUpInTheScriptOfTheMoment) {
    struct Case {
        const char* script;
        const char* name;
        int32_t id;
        int32_t level;
        const char* complaint = "";
    };
    const Case cases[] = {
        {"CmdsParsedByClient = {{Name = 'sy'}, {Name = 'kick', Lv = 2.9}}", "kick", 2, 2},
        {"CmdsParsedByClient = {{Name = 12, Lv = true}}", "12", 1, -1},
        {"CmdsParsedByClient = {{Name = 'kick'}}", "Kick", 0, 0, "id<2> is not a table"},
        {"CmdsParsedByClient = {{}, {}, 3, {Name = 'kick'}}", "kick", 0, 0, "id<3> is not a table"},
        {"CmdsParsedByClient = {} for i = 1, 36 do CmdsParsedByClient[i] = {Name = 'c' .. i} end", "c35", 35, -1},
        {"CmdsParsedByClient = {} for i = 1, 36 do CmdsParsedByClient[i] = {Name = 'c' .. i} end", "c36", 0, 0},
        {"CmdsParsedByClient = 1", "kick", 0, 0, "the GmCmdName is not a table"},
        {"error('broken')", "kick", 0, 0, "can not find the cmds.lua script"},
    };
    X7::GetPathes().script = "script/";
    platform::CreateDirectories("script/GM");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        const test::LogCapture log;
        platform::WriteFile("script/GM/Cmds.es", c.script);
        const ChatCommand command = FindChatCommand(c.name).value_or(ChatCommand{0, 0});
        EXPECT_EQ(std::pair(command.id, command.level), std::pair(c.id, c.level));
        EXPECT_TRUE(log.Contains(c.complaint));
    }
}

// What goes out at each of some ticks of one second; "-" for nothing.
std::string Broadcasts(Announcements& announcements, int ticks) {
    std::string texts;
    while (ticks-- > 0) texts += announcements.Advance(1).value_or("-");
    return texts;
}

TEST(Announcements, GoOutOneAtATimeAndKeepTheirProgressOverAReload) {
    Announcements announcements;
    announcements.Load("a 2:::2\r\n#c 0:::9\nd:::1 1\nno separator\nb 0:::1 # once\nnever 0:::0\n");
    EXPECT_EQ(Broadcasts(announcements, 8), "ab-a----");

    announcements.Load("a 0:::2\nb 0:::2\n");
    EXPECT_EQ(Broadcasts(announcements, 4), "bb--");

    const std::string longest = "e 0:::1" + std::string(Announcements::kLongestLine - 7, ' ');
    announcements.Load(longest + "\r\n" + longest + " \nb 0:::9\n");
    EXPECT_EQ(Broadcasts(announcements, 3), "e--");
}

struct PrivateLog : testing::Test {
    const ChatEnd me{1, "me"};
    const ChatEnd peer{2, "O'Neil"};
    test::LogCapture log;
    SCtChatSystem system;
    PrivateChatStore store;
    SCtPrivateChatSession session{system.GetPrivateChat(), store};

    void SetUp() override {
        ASSERT_TRUE(store.Open("accounts/me.db"));
        session.Init({peer, me});
    }
};

TEST_F(PrivateLog, KeepsAHundredLinesAndRecallsThePairsLastTen) {
    for (int line = 1; line <= 101; ++line) {
        session.InsertLog({line % 2 ? me : peer, line % 2 ? peer : me, GUtString(line), "2010-03-05 08:04:09"});
    }
    store.Insert({me, {3, "another"}, "elsewhere", ""});
    EXPECT_EQ(session.GetLog().size(), 100u);
    EXPECT_EQ(session.GetLog().back().content, "2");

    ASSERT_TRUE(session.SeralizeLogsFromDB());
    ASSERT_EQ(session.GetLog().size(), 10u);
    EXPECT_EQ(session.GetLog().front().content, "101");
    EXPECT_EQ(session.GetLog().front().receiver.name, "O'Neil");
    EXPECT_EQ(session.GetLog().back().content, "92");
}

TEST_F(PrivateLog, KeepsALineInMemoryAndOutOfTheErrorLogWhileTheFileIsLocked) {
    SqlDatabase other;
    other.Open("accounts/me.db");
    EXPECT_EQ(other.QueryScalar("select count(*) from PrivateChat"), 0);
    other.ExecuteOrThrow("begin exclusive");

    session.InsertLog({peer, me, "secret", ""});
    EXPECT_EQ(session.GetLog().size(), 1u);
    EXPECT_TRUE(log.Contains("SCtPrivateChatSession::InsertLog() Error!"));
    EXPECT_FALSE(log.Contains("secret"));
}

}  // namespace
