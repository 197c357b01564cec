// The fixture of a journey: the whole client and the development servers in this process, on a fresh copy of the data
// set and a clock that moves only with the frames.
//
//     using BankJourney = test::Journey;
//     TEST_F(BankJourney, DepositsMoney) {
//         LogIn();
//         Click("Lobby Bank Button");
//         TypeInto("Bank Window/Amount", "500");
//         Click("Bank Window/Ok Button");
//         Until([&] { return TextOf("Player Game Money") == "7,500"; });
//     }
//
// A widget is named by a path: each name is looked for anywhere below the one before, and a shown widget goes before a
// hidden one. Texts are UTF-8 in both directions. A step that cannot be done ends the test, and leaves a screenshot in
// the build folder. A script error or an assertion in the log fails it too, unless it is expected.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include <gmock/gmock.h>

#include "client/app/CtClient.h"
#include "devserver/DevServer.h"
#include "engine/basic/Key.h"
#include "engine/render/Image.h"
#include "platform/Clock.h"
#include "tests/engine/ui/support/UIDriver.h"
#include "tests/support/LogCapture.h"

class CMain;

namespace test {

class Journey : public testing::Test {
protected:
    // The servers are running and the current folder is the install's "client", which may be changed before Start().
    Journey();
    ~Journey() override;

    // Up to the login screen. Again after Stop(), it is the next run in the same install.
    void Start();
    void Stop();
    // Types the account and its password, from Start() if need be, and waits for the lobby with the player's data.
    void LogIn(const std::string& account = "tezro");
    // From the lobby, until the player is in the game.
    void EnterRegion(int32_t regionID = 1);

    void Frame(float seconds = kFrameSeconds);
    // In long frames, so that a time-out costs little.
    void Wait(float seconds);
    void Until(const std::function<bool()>& condition, std::string_view what = "the condition");
    void UntilStage(X7::StageType stage);
    // Until some shown widget's text contains it.
    void UntilSees(std::string_view text);

    // Null when there is none.
    X7::UIArea* FindWidget(std::string_view path) const;
    X7::UIArea& Widget(std::string_view path);
    // Whether it and all its ancestors are shown.
    bool IsShown(std::string_view path) const;
    // Of a label, button, input or text area, or the title of a window.
    std::string TextOf(std::string_view path);
    // The texts of all shown widgets, one to a line.
    std::string ShownTexts() const;
    bool Sees(std::string_view text) const { return ShownTexts().find(text) != std::string::npos; }

    // These wait until the widget is shown, go through the kernel like the window's own input, and run a frame.
    void Click(std::string_view path, uint16_t button = X7::Key::MouseLeft);
    // The topmost shown button with this very caption, such as one of a message box.
    void ClickCaption(std::string_view caption);
    void Hover(std::string_view path);
    // Replaces the input's text.
    void TypeInto(std::string_view path, std::string_view text);
    void Type(std::string_view text);
    void Press(uint16_t key);
    // For drags, the wheel and clicks beside the widgets.
    UIDriver& Input() { return *m_pInput; }

    // Runs statements in the current stage's script.
    void RunLua(std::string_view statements);
    // The value of an expression, as tostring() has it.
    std::string Lua(std::string_view expression);

    // Also keeps it as screenshots/<name>.png in the build folder.
    X7::Image Screenshot(std::string_view name);
    // Script errors and assertions that contain the text do not fail the test.
    void ExpectInLog(std::string text) { m_expectedComplaints.push_back(std::move(text)); }

    devserver::DevServer& Server() { return *m_pServer; }
    const LogCapture& Log() const { return m_log; }

private:
    static constexpr float kFrameSeconds = 0.05f;

    [[noreturn]] void GiveUp(const std::string& reason);
    X7::UIArea& AwaitWidget(std::string_view path);
    void CheckLog() const;

    platform::ManualClock m_clock;
    LogCapture m_log;
    std::vector<std::string> m_expectedComplaints;
    std::unique_ptr<devserver::DevServer> m_pServer;
    std::unique_ptr<CMain> m_pMain;
    std::unique_ptr<UIDriver> m_pInput;
};

}  // namespace test
