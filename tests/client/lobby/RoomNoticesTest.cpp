#include "client/ui/CtUICommonWidgets.h"
#include "client/ui/CtUIHorScrollMsg.h"
#include "client/ui/CtUIUpperFadeMsg.h"
#include "client/ui/Notices.h"
#include "tests/client/lobby/LobbyUIFixture.h"

using namespace X7;

namespace {

struct RoomNotices : test::LobbyUIFixture {
    void Run(auto& notice, int tenths) {
        for (int i = 0; i < tenths; ++i) {
            Frame(0.1001);
            notice.Update();
        }
    }
    std::string ShownRows() {
        std::string texts;
        for (const char* name : {"Frm_Content1", "Frm_Content2", "Frm_Content3"}) {
            if (Get(name).IsShown()) texts += Get<UILabel>("LabContent", &Get(name)).GetText();
        }
        return texts;
    }
};

TEST_F(RoomNotices, TextsCrossTheStripOneBehindTheOther) {
    X7_HorScrollMsg("outside a room");
    CtUIHorScrollMsg ticker(m_ui);
    Lua("X7_HorScrollMsg('first') X7_HorScrollMsg('second')");
    test::ExpectRaises(m_pScript->GetState(), "X7_HorScrollMsg()", "X7_HorScrollMsg");

    Run(ticker, 3);
    const UIArea& strip = Get("Common_Widget_Hor_ScrollMsg_Frame");
    const UIArea& shell = Get("FrmScrollShell_0");
    EXPECT_TRUE(strip.IsShown());
    EXPECT_EQ(Get<UILabel>("LabContent", &shell).GetText(), "first");
    EXPECT_EQ(shell.GetRegion().GetLeft(), strip.GetRegion().GetRight());

    Run(ticker, 3);
    EXPECT_EQ(m_ui.FindArea(nullptr, "FrmScrollShell_1"), nullptr);
    Run(ticker, 20);
    EXPECT_EQ(shell.GetRegion().GetLeft(), strip.GetRegion().GetRight() - 80);
    EXPECT_EQ(Get("FrmScrollShell_1").GetRegion().GetLeft(), shell.GetRegion().GetLeft() + 24);

    Run(ticker, 130);
    EXPECT_EQ(shell.GetRegion().GetRight(), strip.GetRegion().GetLeft());
    EXPECT_FALSE(strip.IsShown());

    ticker.AddMsg("third");
    Run(ticker, 3);
    EXPECT_EQ(Get<UILabel>("LabContent", &Get("FrmScrollShell_1")).GetText(), "third");
}

TEST_F(RoomNotices, ATextThatTheLayoutCannotShowIsDropped) {
    ASSERT_TRUE(test::LoadUIText(m_ui, R"(Layout {; Frame = "Common_Widget_Hor_ScrollMsg_Frame" {; }; })"));
    CtUIHorScrollMsg ticker(m_ui);
    ticker.AddMsg("lost");
    Run(ticker, 3);
    EXPECT_TRUE(m_log.Contains("can not find FrmScrollShell_Temp"));
    m_log.Clear();
    Run(ticker, 9);
    EXPECT_EQ(m_log.Text(), "");
}

TEST_F(RoomNotices, TheNewestThreeFadeOneByOne) {
    auto notice = std::make_unique<CtUIUpperFadeMsg>(m_ui);
    EXPECT_FALSE(notice->Initialize());
    X7_UpperFadeMsg("too early");
    ASSERT_TRUE(m_ui.LoadLayout(CtUICommonWidgets::kLayout) && notice->Initialize());

    Run(*notice, 20);
    Lua("for _, text in ipairs{'a', 'b', 'c', 'd'} do X7_UpperFadeMsg(text) end");
    Run(*notice, 29);
    EXPECT_EQ(ShownRows(), "bcd");
    Run(*notice, 1);
    EXPECT_EQ(ShownRows(), "cd");

    // The third row is still fading in when its text moves up.
    Run(*notice, 29);
    notice->AddMsg("e");
    Run(*notice, 1);
    EXPECT_EQ(ShownRows(), "de");
    notice.reset();
    EXPECT_EQ(ShownRows(), "");
}

}  // namespace
