// The whole client and the development servers in this process, for the long runs that feed them random input. The
// clock moves only with the frames, few frames are drawn, and the client can neither quit nor start another program.
#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "client/app/CMain.h"
#include "client/app/StageType.h"
#include "devserver/DevServer.h"
#include "platform/Clock.h"
#include "tests/engine/ui/support/UIDriver.h"

namespace test {

class UnattendedClient {
public:
    static constexpr float kFrameSeconds = 0.1f;

    // Inside a Sandbox. It ends the process when the client does not start.
    UnattendedClient();

    // A frame that changes the stage is drawn in any case.
    void Frame(bool draw = false);
    // Runs ahead of every frame.
    void SetFrameHook(std::function<void()> hook) { m_frameHook = std::move(hook); }

    // Whether the client is there to stay, with its player and its servers.
    bool IsIn(X7::StageType stage) const;
    // Goes there from wherever the client is, and starts over from the login screen when that fails. It ends the
    // process when several tries fail.
    void GoTo(X7::StageType stage);

    // Clicks each button of the lobby's or the room's tool bar.
    void OpenWindows();
    // Clicks one of the shown widgets; any number picks one.
    void ClickWidget(size_t number, uint16_t button = X7::Key::MouseLeft);

    UIDriver& Input() { return *m_input; }
    devserver::DevServer& Server() { return m_server; }

private:
    bool TryToReach(X7::StageType stage);
    bool Await(X7::StageType stage);

    platform::ManualClock m_clock;
    devserver::DevServer m_server;
    CMain m_main;
    std::optional<UIDriver> m_input;
    std::function<void()> m_frameHook;
};

}  // namespace test
