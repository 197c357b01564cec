#include "client/app/accounts/CtLoadUsers.h"
#include "client/dialogs/CtUILogin.h"
#include "tests/client/lobby/LobbyUIFixture.h"

using namespace X7;

namespace {

struct LoginDialog : test::LobbyUIFixture {
    // Accounts of one letter each, the latest first. A password is its account twice.
    void Open(const std::string& accounts, int line = 0) {
        {
            CtLoadUsers store;
            store.Initialize();
            store.SetLineID(line);
            for (auto letter = accounts.rbegin(); letter != accounts.rend(); ++letter) {
                store.RememberUser(std::string(1, *letter).c_str(), std::string(2, *letter).c_str());
            }
        }
        ASSERT_TRUE(m_ui.LoadLayout("ui/login") && m_ui.CreateUILogin() && m_ui.GetUILogin()->IsReady());
        Frame();
    }
    std::string Rows() {
        Frame(1);
        std::string accounts;
        for (int i = 0; i < 5; ++i) {
            const UIArea& row = Get("Item" + std::to_string(i));
            if (row.IsShown()) accounts += Get<UILabel>("AccountName", &row).GetText();
        }
        return accounts;
    }
    std::string Form() {
        return Get<UIInput>("Account Input").GetText().Str() + "/" + Get<UIInput>("Password Input").GetText().Str() +
               (Get<UICheckbox>("Keep Psw").IsChecked() ? "/keep" : "");
    }
};

TEST_F(LoginDialog, TypingARememberedAccountFillsItsPassword) {
    Open("ab");
    EXPECT_EQ(Form(), "a/aa/keep");
    m_input.Type(u"x");
    EXPECT_EQ(Form(), "ax/");
    m_input.Tap(Key::Backspace);
    EXPECT_EQ(Form(), "a/aa/keep");

    m_input.Tap(Key::Tab);
    EXPECT_EQ(Get<UIInput>("Password Input").GetSelectedText(), "aa");
    m_input.Tap(Key::Tab);
    EXPECT_TRUE(Get("Login Button").HasKeyboardFocus());
    m_input.Tap(Key::Tab);
    m_input.Type(u"B");
    EXPECT_EQ(Form(), "B/");
}

TEST_F(LoginDialog, TheListScrollsOmitsTheTypedAccountAndForgetsOneForGood) {
    Open("abcdefg");
    const int top = Get("Accounts Frame").GetRegion().GetTop();
    m_input.Click(Get("AccountPopup Button"));
    EXPECT_EQ(Rows(), "bcdef");
    m_input.Wheel(-5);
    EXPECT_EQ(Rows(), "cdefg");
    m_input.Click(Get("Up Button"));
    EXPECT_EQ(Rows(), "bcdef");
    m_input.Click(Get("Down Button"));
    EXPECT_EQ(Rows(), "cdefg");

    m_input.Click(Get("Close Button", &Get("Item4")));
    EXPECT_EQ(Rows(), "bcdef");
    m_input.Click(Get("Close Button", &Get("Item1")));
    EXPECT_EQ(Rows(), "bdef");
    EXPECT_FALSE(Get("Accounts Slider").IsShown());
    EXPECT_EQ(Get("Accounts Frame").GetRegion().GetTop(), top);

    m_input.Click(Get("Item1"));
    EXPECT_EQ(Form(), "d/dd/keep");
    EXPECT_EQ(Rows(), "");
    m_ui.DestroyUILogin();
    Open("");
    m_input.Click(Get("AccountPopup Button"));
    EXPECT_EQ(Rows(), "bdef");
}

TEST_F(LoginDialog, TheListClosesByItsButtonAClickElsewhereOrTheMouseLeaving) {
    Open("abc");
    const std::function<void()> kWays[] = {
        [&] { m_input.Click(Get("AccountPopup Button")); },
        [&] {
            m_input.Click({5, 5});
        },
        [&] { m_input.Click(Get("Account Input")); },
        [&] {
            for (const char* row : {"Item2", "Item1", "Item0"}) m_input.MoveTo(test::CenterOf(Get(row)));
            EXPECT_EQ(Rows(), "bc");
            m_input.MoveTo({5, 5});
        },
    };
    for (const auto& close : kWays) {
        m_input.Click(Get("AccountPopup Button"));
        EXPECT_EQ(Rows(), "bc");
        close();
        EXPECT_EQ(Rows(), "");
        EXPECT_FALSE(Get<UIButton>("AccountPopup Button").IsPressed());
    }
}

TEST_F(LoginDialog, AnUnknownLineIsTheFirstAndAClickNeverClearsBoth) {
    Open("", 5);
    EXPECT_TRUE(Get<UICheckbox>("Varave").IsChecked());
    m_input.Click(Get("Zirozez"));
    m_input.Click(Get("Zirozez"));
    EXPECT_TRUE(Get<UICheckbox>("Zirozez").IsChecked());
    EXPECT_FALSE(Get<UICheckbox>("Varave").IsChecked());
    EXPECT_EQ(m_ui.GetUILogin()->GetStore().GetLineID(), 1);
}

TEST_F(LoginDialog, ALoneLineBoxIsLeftToTheScript) {
    {
        CtLoadUsers store;
        store.Initialize();
        store.SetLineID(1);
    }
    ASSERT_TRUE(m_ui.LoadLayout("ui/login"));
    Get("Zirozez").Destroy();
    Lua("heard, ui = 0, { KeyListener = function() heard = heard + 1 return true end }");
    m_ui.BindLuaListeners(m_pScript.get());
    m_ui.ActionListener(&Get("Varave"), "key");
    ASSERT_TRUE(m_ui.CreateUILogin() && m_ui.GetUILogin()->IsReady());
    m_input.Click(Get("Varave"));
    Lua("assert(heard == 2, heard)");
    EXPECT_EQ(m_ui.GetUILogin()->GetStore().GetLineID(), 1);
}

TEST_F(LoginDialog, WithoutItsListItReportsAndDoesNothing) {
    ASSERT_TRUE(m_ui.LoadLayout("ui/login"));
    Get("Accounts Ctrl").Destroy();
    m_ui.CreateUILogin();
    EXPECT_TRUE(m_log.Contains("CtUIAccounts init failed"));
    m_ui.GetUILogin()->RememberAccount("a", "aa");
    m_input.Click(Get("AccountPopup Button"));
    EXPECT_EQ(m_ui.GetUILogin()->GetStore().GetCount(), 0);
    EXPECT_FALSE(Get("Accounts Frame").IsShown());
}

}  // namespace
