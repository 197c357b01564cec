#include "client/model/TextID.h"
#include "client/ui/WidgetBinder.h"
#include "tests/client/lobby/LobbyUIFixture.h"

using namespace X7;

namespace {

using UISystem = test::LobbyUIFixture;

struct SampleDialog : CtUIDialog {
    explicit SampleDialog(CtUISystem& ui, const char* page) : CtUIDialog(ui), m_page(page) {}

    bool Initialize() override {
        WidgetBinder bind(*this, {.window = "Sample", .errorTitle = "Sample Error!"});
        bind.Click("Ok", [this] { ++m_iClicks; });
        bind.Input("Amount", AcceptDigitsOnly);
        bind.Within<UIFrame>(m_page, "no page").Require<UILabel>("Total", "no total");
        return bind.Complete();
    }
    using CtUIDialog::SwapWindow;

    const char* m_page;
    int m_iClicks = 0;
};

constexpr const char* kSample = R"(Layout {; Window = "Sample" {; Rect = 100 100 300 200
    Button = "Ok" {; Rect = 0 0 80 30; }; Input = "Amount" {; Rect = 0 40 80 30; }
    Frame = "Page" {; Rect = 100 0 80 80; Label = "Total" {; }; }; }; })";

TEST_F(UISystem, BindingsEndWithTheirDialogAndSpareTheNextOnes) {
    ASSERT_TRUE(test::LoadUIText(m_ui, kSample));
    auto first = std::make_unique<SampleDialog>(m_ui, "Page");
    SampleDialog second(m_ui, "Page");
    ASSERT_TRUE(first->Initialize() && second.Initialize());
    first.reset();

    m_input.Click(Get("Ok"));
    m_input.Click(Get("Ok"), Key::MouseRight);
    m_input.Drag(test::CenterOf(Get("Ok")), {5, 5});
    EXPECT_EQ(second.m_iClicks, 1);

    m_input.Click(Get("Amount"));
    m_input.Type(u"1a\u4E312");  // the low byte of the third is the digit 1
    EXPECT_EQ(Get<UIInput>("Amount").GetText(), "12");

    m_ui.Clear();
    second.SwapWindow();
    EXPECT_FALSE(second.IsReady());
}

TEST_F(UISystem, ADialogThatFailsReportsOnceAndDoesNothing) {
    ASSERT_TRUE(test::LoadUIText(m_ui, kSample));
    SampleDialog dialog(m_ui, "Ok");
    EXPECT_FALSE(dialog.Initialize());
    EXPECT_TRUE(m_log.Contains("Sample Error! no page"));
    EXPECT_FALSE(m_log.Contains("no total"));

    m_input.Click(Get("Ok"));
    dialog.SwapWindow();
    EXPECT_EQ(dialog.m_iClicks, 0);
    EXPECT_TRUE(Get("Sample").IsShown());
}

TEST_F(UISystem, ScriptsFindAddAndCopyWidgetsByType) {
    ASSERT_TRUE(test::LoadUIText(m_ui, kSample));
    Lua(R"(
        local window = system:FindWindow(nil, "Sample")
        assert(system:FindButton(nil, "Sample") == nil and system:AddButton(nil, "Sample") == nil)
        assert(system:AddLabel(window, "Total") == system:FindLabel(nil, "Total"))
        local copy = system:AddFrame(nil, "Copy")
        assert(system:CopyUILayout(copy, system:FindFrame(window, "Page")) and system:FindLabel(copy, "Total"))
        assert(not system:CopyUILayout(copy, nil) and not system:LoadLayout("nothing") and not system:LoadLayout(nil)))");
    test::AbuseBindings(m_pScript->GetState(), "system, system:FindWindow(nil, 'Sample')", "Destroy = true");
}

TEST_F(UISystem, RoutesEventsToTheScriptsListeners) {
    ASSERT_TRUE(test::LoadUIText(m_ui, R"(Layout {; Frame = "Pad" {; Rect = 0 0 100 100; }; })"));
    Lua(R"(
        heard, answer, ui = {}, true, {}
        pad = system:FindFrame(nil, "Pad")
        for _, name in ipairs{"MouseOver", "MouseMove", "Key", "Scroll", "Focus", "Tooltip", "ValueChange", "Char"} do
            ui[name .. "Listener"] = function(widget, ...)
                assert(tolua.cast(widget, "UIFrame") == pad)
                local line = name
                for _, value in ipairs{...} do line = line .. " " .. tostring(value) end
                heard[#heard + 1] = line
                return answer
            end
            system:ActionListener(pad, name:lower())
        end
        system:ActionListener(pad, "Key")
        system:ActionListener(pad, nil)
        system:ActionListener(nil, "key"))");
    EXPECT_TRUE(m_log.Contains("Unknown action: Key"));
    ASSERT_TRUE(m_ui.BindLuaListeners(m_pScript.get()));

    m_input.MoveTo({10, 20});
    EXPECT_TRUE(m_input.Press());
    m_input.Type(u"A");
    m_input.Wheel(-2);
    m_ui.OnKey({500, 500}, Key::MouseLeft, false);
    Lua(R"(local all = table.concat(heard, "|")
           assert(all == "MouseOver true|MouseMove 10 20 10 20|Focus true|Key 10 20 240 true|Char 65|Scroll -2", all)
           answer, ui.CharListener = 1, nil)");
    EXPECT_FALSE(m_ui.BindLuaListeners(m_pScript.get()));
    EXPECT_FALSE(m_input.Press(Key::A)) << "only the boolean true consumes";

    Lua("answer = true");
    m_ui.BindLuaListeners(nullptr);
    EXPECT_FALSE(m_input.Press(Key::A));
}

TEST_F(UISystem, TheProgressWindowBlocksAndIsNeverLeftBehind) {
    m_ui.SetProgressText(TextID::LoggingIn);
    ASSERT_TRUE(m_ui.OpenProgress(TextID::LoggingIn));
    EXPECT_EQ(Get<UILabel>("progress_lb").GetText(), "Logging in...");
    EXPECT_TRUE(m_input.Click({5, 5}));
    ASSERT_TRUE(m_ui.OpenProgress(TextID::LoggingIn, nullptr, true));
    EXPECT_FALSE(m_input.Click({5, 5}));

    EXPECT_FALSE(m_ui.OpenProgress(TextID::LoggingIn, "ui/nothing"));
    ASSERT_TRUE(m_ui.OpenProgress(TextID::LoggingIn, "ui/progress2"));
    EXPECT_FALSE(Get("progress").IsShown());
    EXPECT_TRUE(Get("progress2").IsShown());
    m_ui.BindLuaListeners(nullptr);
    EXPECT_FALSE(Get("progress2").IsShown());
}

TEST_F(UISystem, TheRegisterWindowTogglesAndItsHandleEndsWithIt) {
    m_ui.CreateUIRegister();
    Lua("register = system:GetUIRegister() register:SwapRegisterShow()");
    m_input.Click(Get("RegisterClose_Btn"), Key::MouseRight);
    EXPECT_TRUE(Get("Register_Window").IsShown());
    m_input.Click(Get("RegisterClose_Btn"), Key::MouseMiddle);
    EXPECT_FALSE(Get("Register_Window").IsShown());

    m_ui.CreateUIRegister();
    test::ExpectRaises(m_pScript->GetState(), "register:ShowRegisterWindow(true)", "invalid 'self'");
}

}  // namespace
