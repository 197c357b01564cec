// The client's UI system on the real layouts and texts, without a window or a client, and with a script to talk to.
#pragma once

#include <gmock/gmock.h>

#include "client/model/Settings.h"
#include "client/model/tables/TableCenter.h"
#include "client/script/CtScript.h"
#include "client/ui/CtUISystem.h"
#include "client/ui/WidgetLookup.h"
#include "engine/ui/UIWidgets.h"
#include "tests/engine/ui/support/UIDriver.h"
#include "tests/support/Install.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScriptChecks.h"

namespace test {

class LobbyUIFixture : public testing::Test {
protected:
    LobbyUIFixture() {
        debug_out.SetConsoleEcho(false);
        InstallClient();
        X7::LoadGlobals("globals.es");
        m_tables.Initialize();
        m_ui.OnResize({1024, 768});
        m_pScript->GetState().SetGlobal("system", X7::CLuaValue::Object(&m_ui, "CtUISystem"));
    }

    template <class Widget = X7::UIArea>
    Widget& Get(const std::string& name, const X7::UIArea* parent = nullptr) {
        Widget* widget = parent ? X7::FindChild<Widget>(parent, name) : X7::FindTop<Widget>(m_ui, name);
        if (!widget) throw std::runtime_error("there is no widget " + name);
        return *widget;
    }
    void Frame(double seconds = 0) {
        m_clock.Advance(std::chrono::duration<double>(seconds));
        m_ui.Update();
    }
    void Lua(const std::string& text) { ExpectRuns(m_pScript->GetState(), text); }

    platform::ManualClock m_clock;
    LogCapture m_log;
    X7::CtTableCenter m_tables;
    X7::CtUISystem m_ui{nullptr, nullptr};
    UIDriver m_input{m_ui};
    std::unique_ptr<X7::CtScript> m_pScript = std::make_unique<X7::CtScript>();
};

}  // namespace test
