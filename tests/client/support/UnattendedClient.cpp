#include "tests/client/support/UnattendedClient.h"

#include <cstdio>
#include <cstdlib>
#include <thread>

#include "client/app/CtClient.h"
#include "client/app/CtLoginStage.h"
#include "client/model/CtPlayer.h"
#include "client/model/Settings.h"
#include "client/ui/CtUISystem.h"
#include "engine/scene/Core.h"
#include "platform/WebView.h"
#include "tests/support/Install.h"
#include "tests/support/Sandbox.h"
#include "zumi/Utility/GUtLog.h"
#include "zumi/distributed/GDsTransportLayer.h"

using namespace X7;

namespace test {
namespace {

constexpr int32_t kRegionID = 1;

[[noreturn]] void Fail(const char* reason) {
    std::fprintf(stderr, "%s\n", reason);
    std::abort();
}

void CollectShown(std::span<const std::unique_ptr<UIArea>> areas, std::vector<UIArea*>& out) {
    for (const std::unique_ptr<UIArea>& area : areas) {
        if (!area->IsShown()) continue;
        out.push_back(area.get());
        CollectShown(area->GetChildren(), out);
    }
}

std::vector<UIArea*> ShownWidgets() {
    gClient->GetUISystem()->UpdateLayout();
    std::vector<UIArea*> widgets;
    CollectShown(gClient->GetUISystem()->GetAreas(), widgets);
    return widgets;
}

bool IsReady(const GDsStub* stub) {
    return stub && stub->IsHandShaken();
}

}  // namespace

UnattendedClient::UnattendedClient() {
    RequireDisplay();
    // With no tool to be found, a click on a link opens nothing.
    setenv("PATH", "", true);
    platform::DisableWebViews();
    // The software renderer's threads gain nothing on so few frames.
    setenv("LP_NUM_THREADS", "0", true);
    InstallClient();
    if (!m_server.Start()) Fail("the development servers did not start");
    SetServerPort(m_server.GetPort());
    LoadGlobals(CMain::kSettingsScript);
    const char* const arguments[] = {"TezroGame"};
    if (!m_main.StartClient(1, arguments, {.installBugReport = false})) Fail("the client did not start");
    debug_out.SetConsoleEcho(false);
    debug_out.SetFileOutput(false, true);
    m_input.emplace(*gCore);
    GoTo(STAGE_LOGIN);
}

void UnattendedClient::Frame(bool draw) {
    if (m_frameHook) m_frameHook();
    m_clock.Advance(std::chrono::duration<float>(kFrameSeconds));
    m_server.Process(false);

    CtStage* stage = gClient->GetCurrentStage();
    gClient->SetQuit(false);
    if (stage) stage->SetQuit(false);
    if (draw || gClient->GetNextStageType() != STAGE_UNSPECIFIED) return gClient->Process(true);
    stage->Update(1, kFrameSeconds);
    gCore->Tick();
    GDsTransportLayer::Instance().Poll();
    stage->Process(false);
}

bool UnattendedClient::IsIn(StageType stage) const {
    if (gClient->GetCurrentStageType() != stage || gClient->GetNextStageType() != STAGE_UNSPECIFIED) return false;
    if (stage == STAGE_LOGIN) return true;
    const CtStage& current = *gClient->GetCurrentStage();
    return gClient->GetMainPlayer() && gClient->GetMainPlayer()->GetPlayerID() != 0 &&
           IsReady(current.GetGamebaseStub()) && IsReady(current.GetCommunityStub()) &&
           (stage == STAGE_LOBBY || IsReady(current.GetRegionStub()));
}

void UnattendedClient::GoTo(StageType stage) {
    constexpr int kTries = 5;
    for (int attempt = 0; attempt < kTries; ++attempt) {
        if (TryToReach(stage)) return;
        TryToReach(STAGE_LOGIN);
    }
    Fail("the client is stuck");
}

bool UnattendedClient::TryToReach(StageType stage) {
    if (gClient->GetNextStageType() != STAGE_UNSPECIFIED) Frame();
    if (IsIn(stage)) return true;
    if (stage == STAGE_REGION) {
        if (!TryToReach(STAGE_LOBBY)) return false;
        gClient->EnterRegion(kRegionID);
    } else if (stage == STAGE_LOBBY && gClient->GetLoginStage()) {
        gClient->GetLoginStage()->Login("tezro", "tezro");
    } else {
        gClient->SetNextStage(stage);
    }
    return Await(stage);
}

bool UnattendedClient::Await(StageType stage) {
    constexpr int kMaxFrames = 200;
    constexpr int kQuickFrames = 30;
    for (int frame = 0; frame < kMaxFrames && !IsIn(stage); ++frame) {
        // The sockets go by the real time.
        if (frame >= kQuickFrames) std::this_thread::sleep_for(std::chrono::milliseconds(2));
        Frame();
    }
    return IsIn(stage);
}

void UnattendedClient::OpenWindows() {
    const std::string bar = gClient->GetCurrentStageType() == STAGE_LOBBY ? "Lobby " : "Room ";
    for (const char* tool : {"Friends", "Bank", "Mail", "Bag", "Market"}) {
        const String name(bar + tool + " Button");
        const std::vector<UIArea*> widgets = ShownWidgets();
        const auto button = std::ranges::find_if(widgets, [&](const UIArea* area) { return area->GetName() == name; });
        if (button != widgets.end()) m_input->Click(**button);
        Frame();
    }
}

void UnattendedClient::ClickWidget(size_t number, uint16_t button) {
    const std::vector<UIArea*> widgets = ShownWidgets();
    if (!widgets.empty()) m_input->Click(*widgets[number % widgets.size()], button);
}

}  // namespace test
