// How the client's work grows with a region's players and chat lines. The client and the development servers run in
// this process, on a clock that moves only with the frames.
#include <cstdlib>

#include "bench/Measure.h"
#include "client/app/CMain.h"
#include "client/app/CtClient.h"
#include "client/app/CtLoginStage.h"
#include "client/app/CtRegionStage.h"
#include "client/dialogs/CtUIChat.h"
#include "client/model/PlayerSystem.h"
#include "client/model/Settings.h"
#include "client/ui/CtUISystem.h"
#include "devserver/DevServer.h"
#include "engine/scene/Core.h"
#include "platform/Text.h"
#include "tests/support/Install.h"
#include "tests/support/Sandbox.h"
#include "zumi/Utility/GUtLog.h"
#include "zumi/distributed/GDsTransportLayer.h"

namespace {

constexpr int kRegionID = 1;
constexpr int kFramesPerSecond = static_cast<int>(X7::CtClient::kFrameRate);
// A little more than a period, so that each pass is due a frame.
constexpr float kFrameSeconds = 1.01f / X7::CtClient::kFrameRate;

class BusyRegion {
public:
    bool Enter() {
        if (!m_server.Start()) return false;
        test::SetServerPort(m_server.GetPort());
        X7::LoadGlobals(CMain::kSettingsScript);
        X7::GetOption().single = false;
        CMain::ApplyLogOptions();
        const char* const arguments[] = {"TezroGame"};
        if (!m_main.StartClient(1, arguments) || !RunUntil([] { return gClient->GetLoginStage(); })) return false;
        gClient->GetLoginStage()->Login("tezro", "tezro");
        const auto hasPlayer = [] { return gClient->GetMainPlayer() && gClient->GetMainPlayer()->GetPlayerID() != 0; };
        if (!RunUntil(hasPlayer)) return false;
        gClient->EnterRegion(kRegionID);
        return RunUntil([&] { return gClient->GetRegionStage() && hasPlayer(); });
    }

    bool FillTo(int players) {
        while (static_cast<int>(m_others.size()) + 1 < players) {
            const GUtString name = "guest" + GUtString(static_cast<int>(m_others.size()));
            m_others.push_back(&m_server.GetAccounts().Add(name, name));
            m_server.FindRegion(kRegionID)->AddPlayer(*m_others.back());
            // They come one by one, as players do.
            Frame();
        }
        const X7::PlayerSystem& system = gClient->GetRegionStage()->GetPlayerSystem();
        return RunUntil([&] { return system.GetPlayers().GetCount() == players; });
    }

    // The client's time for the best of several seconds, in each of which every other player changes once.
    double MeasureSecond() {
        constexpr int kRounds = 15;
        double best = std::numeric_limits<double>::infinity();
        for (int round = 0; round < kRounds; ++round) {
            double seconds = 0;
            for (int frame = 0; frame < kFramesPerSecond; ++frame) {
                for (size_t i = frame; i < m_others.size(); i += kFramesPerSecond) m_others[i]->m_iLevel = round + 1;
                seconds += Frame();
            }
            best = std::min(best, seconds);
        }
        return best;
    }

private:
    void RunServers() {
        m_clock.Advance(std::chrono::duration<double>(kFrameSeconds));
        m_server.Process(false);
    }

    // All of a frame but its drawing. Returns the client's share of the time.
    double Frame() {
        RunServers();
        X7::CtStage& stage = *gClient->GetCurrentStage();
        return bench::Seconds([&stage] {
            stage.Update(1, kFrameSeconds);
            X7::gCore->Tick();
            GDsTransportLayer::Instance().Poll();
            stage.Process(false);
        });
    }

    template <class Condition>
    bool RunUntil(Condition condition) {
        constexpr int kMaxFrames = 20 * kFramesPerSecond;
        for (int frame = 0; frame < kMaxFrames && !condition(); ++frame) {
            RunServers();
            gClient->Process(true);
        }
        return condition();
    }

    platform::ManualClock m_clock;
    devserver::DevServer m_server;
    CMain m_main;
    std::vector<devserver::Account*> m_others;
};

// The best time for the lines around that one, in a chat window that began empty.
double MeasureChatLine(int number) {
    constexpr int kRounds = 15;
    constexpr int kTimedLines = 20;
    X7::CtUIChat& chat = *gClient->GetUISystem()->GetUIChat();
    const auto addLines = [&chat](int count) {
        while (count-- > 0) chat.AddMessage(X7::chat::kChannelGeneral, 0, "Bob", "Well played! 再来一局吗？"_gbk);
    };
    double best = std::numeric_limits<double>::infinity();
    for (int round = 0; round < kRounds; ++round) {
        chat.Initialize();
        addLines(number - kTimedLines / 2);
        best = std::min(best, bench::Seconds([&] { addLines(kTimedLines); }));
    }
    return best;
}

bool ReportFigures() {
    BusyRegion region;
    if (!region.Enter()) return false;
    bench::Report("chat.scale.ratio", MeasureChatLine(10'000) / MeasureChatLine(100));

    if (!region.FillTo(50)) return false;
    const double few = region.MeasureSecond();
    if (!region.FillTo(500)) return false;
    bench::Report("players.scale.ratio", region.MeasureSecond() / few);
    return true;
}

}  // namespace

int main() {
    const test::Sandbox sandbox;
    test::RequireDisplay();
    test::InstallClient();
    debug_out.SetConsoleEcho(false);
    if (ReportFigures()) return EXIT_SUCCESS;
    std::fprintf(stderr, "The client did not reach a full region.\n");
    return EXIT_FAILURE;
}
