#include "client/ui/CtUICommonWidgets.h"
#include "client/ui/Notices.h"
#include "platform/Text.h"
#include "tests/client/lobby/LobbyUIFixture.h"

using namespace X7;

namespace {

struct MsgBox : test::LobbyUIFixture {
    UIWindow& Window(int box = 0) { return Get<UIWindow>("Common_Widget_MsgBox_Window_" + std::to_string(box)); }
    UIArea& Shade(int box = 0) { return Get("Common_Widget_MsgBox_Frame_" + std::to_string(box)); }
    UIButton& Button(const std::string& name, int box = 0) { return Get<UIButton>("Button_" + name, &Window(box)); }
};

TEST_F(MsgBox, AScriptAsksAndOnlyAButtonAnswers) {
    Lua(R"(answers = {}
           function answers.Take(box, button) answers[#answers + 1] = box .. ":" .. button end
           function Ask() return X7_MsgBox("Sure?", "Title", true, -1, {btStyle_Yes, btStyle_No}, "answers.Take") end
           assert(coroutine.wrap(Ask)() == 0)
           collectgarbage())");
    // The window is 420 by 196, and the two buttons of 92 stand 20 apart.
    EXPECT_EQ(Window().GetRegion().GetRect(), (UIRect{302, 286, 722, 482}));
    EXPECT_EQ(Button("Yes").GetRegion().GetRect(), (UIRect{410, 436, 502, 466}));
    EXPECT_EQ(Button("No").GetRegion().GetLeft(), 522);
    EXPECT_FALSE(Button("Ok").IsShown());

    EXPECT_TRUE(m_input.Click({5, 5}));
    m_input.Click(Button("Yes"), Key::MouseRight);
    m_input.Drag(test::CenterOf(Button("Yes")), {5, 5});
    Lua("assert(#answers == 0)");

    m_input.Click(Button("Yes"));
    EXPECT_FALSE(Window().IsShown() || Shade().IsShown());
    Lua("assert(Ask() == 0 and Ask() == 1)");
    m_input.Click(Button("No", 1));
    Lua("assert(table.concat(answers, ' ') == '0:4 1:8')");
}

TEST_F(MsgBox, ACountdownClosesItWithoutAnAnswer) {
    int answers = 0;
    const auto count = MsgBoxCallback::Unowned([&](int32_t, int32_t) { ++answers; });
    X7_MsgBox("Hurry", "", true, 2, btStyle_Cancel | btStyle_Retry, count, iconStyle_None);
    EXPECT_EQ(Button("Cancel").GetText(), "Cancel(2)");
    Frame(1);
    EXPECT_EQ(Button("Cancel").GetText(), "Cancel(1)");
    EXPECT_TRUE(Window().IsShown());
    Frame(1);
    EXPECT_FALSE(Window().IsShown());

    EXPECT_EQ(ShowQuestionBox("Again", nullptr), 0);
    EXPECT_EQ(Button("Cancel").GetText(), "Cancel");
    m_input.Click(Button("Cancel"));
    EXPECT_EQ(answers, 0);
}

TEST_F(MsgBox, AnAnswerMayShowAnotherBoxOrClearThemAll) {
    int32_t second = -1;
    const auto clear = MsgBoxCallback::Unowned([](int32_t, int32_t) { CtUICommonWidgets::GetInstance().Clear(); });
    ShowQuestionBox("First", MsgBoxCallback::Unowned([&](int32_t, int32_t) { second = ShowQuestionBox("2", clear); }));
    m_input.Click(Button("Ok"));
    ASSERT_EQ(second, 1);
    EXPECT_EQ(X7_MsgBox("Third", "", false, kNoCountdown, btStyle_OK, nullptr, iconStyle_None), 0);
    Window(1).BringToFront();

    m_input.Click(Button("Ok", 1));
    EXPECT_FALSE(Window(0).IsShown() || Window(1).IsShown() || Shade(1).IsShown());
}

TEST_F(MsgBox, ABoxSurvivesABadFunctionButNotItsScript) {
    Lua("X7_MsgBox('a', 't', true, -1, {btStyle_OK}, 'Nobody')");
    m_input.Click(Button("Ok"));
    EXPECT_TRUE(m_log.Contains("lua: Nobody(0, 1) is not a function"));
    EXPECT_FALSE(Window().IsShown());

    Lua("X7_MsgBox('a')");
    m_pScript.reset();
    Frame();
    EXPECT_FALSE(Window().IsShown() || Shade().IsShown());
}

TEST_F(MsgBox, ScriptArgumentsHaveDefaultsAndNilIsNotOne) {
    Lua("X7_MsgBox(123)");
    EXPECT_EQ(Window().GetTitle(), "    消息提示"_gbk);
    EXPECT_EQ(Get<UITextArea>("Content", &Window()).GetText(), "123");
    EXPECT_EQ(Get("Icon", &Window()).GetFace(), "Icon_Information");
    EXPECT_TRUE(Shade().IsShown() && Button("Ok").IsShown());

    Lua("X7_MsgBox('a', 't', nil, nil, {1, 2, 'x', 4}, '', nil, 'spare')");
    EXPECT_FALSE(Shade(1).IsShown() || Get("Icon", &Window(1)).IsShown() || Button("Yes", 1).IsShown());
    EXPECT_TRUE(Button("Cancel", 1).IsShown());
    EXPECT_EQ(Button("Ok", 1).GetText(), "OK(0)");

    const std::pair<std::string, std::string> kRefused[] = {{"", "content"},
                                                            {"'a', nil", "title"},
                                                            {"'a', 't', 1, 1, 1", "button styles"},
                                                            {"1, 1, 1, 1, {}, {}", "strFuncName"}};
    for (const auto& [arguments, name] : kRefused) {
        Lua("assert(X7_MsgBox(" + arguments + ") == nil)");
        EXPECT_TRUE(m_log.Contains("the param: " + name + " is incorrected")) << name;
    }
}

TEST_F(MsgBox, ABrokenLayoutIsReported) {
    ASSERT_TRUE(test::LoadUIText(m_ui, R"(Layout {; Frame = "Common_Widget_MsgBox_Frame" {; }
        Window = "Common_Widget_MsgBox_Window" {; Text Area = "Content" {; }; }; })"));
    ShowNoticeBox("Without icon or buttons");
    EXPECT_TRUE(m_log.Contains("Initialize Msgbox failed"));
    EXPECT_TRUE(Window().IsShown());
}

}  // namespace
