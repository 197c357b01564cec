// What the client costs beyond a bare window: to start, to hold the lobby, and to draw an idle frame of it.
#include <cstdlib>
#include <thread>

#include "bench/ClientProbe.h"
#include "client/app/CMain.h"
#include "client/app/CtClient.h"
#include "client/app/CtLoginStage.h"
#include "client/model/CtPlayer.h"
#include "client/model/Settings.h"
#include "platform/FileSystem.h"
#include "platform/Process.h"
#include "tests/support/Install.h"
#include "tests/support/Sandbox.h"

namespace {

constexpr int kRounds = 5;
constexpr double kUnknown = std::numeric_limits<double>::infinity();

// The process that is measured: the client, up to its lobby.
int RunClient() {
    X7::LoadGlobals(CMain::kSettingsScript);
    CMain::ApplyLogOptions();
    CMain main;
    const char* const arguments[] = {"TezroGame"};
    if (!main.StartClient(1, arguments)) return EXIT_FAILURE;
    while (!gClient->GetLoginStage()) gClient->Process(true);
    glFinish();
    const double firstFrameDone = bench::SharedClock();

    gClient->GetLoginStage()->Login("tezro", "tezro");
    while (!gClient->GetMainPlayer() || gClient->GetMainPlayer()->GetPlayerID() == 0) {
        if (bench::SharedClock() > firstFrameDone + X7::CtLoginStage::kLoginTimeout) return EXIT_FAILURE;
        gClient->Process(true);
    }

    platform::ManualClock clock;
    bench::ReportProbe(firstFrameDone, [&clock] {
        // A little more than a period, so that each pass is due a frame.
        clock.Advance(std::chrono::duration<double>(1.01 / X7::CtClient::kFrameRate));
        gClient->Process(true);
    });
    return EXIT_SUCCESS;
}

struct Figures {
    double startup = kUnknown;
    double frame = kUnknown;
    double megabytes = kUnknown;

    // Keeps the best of each.
    bool Measure(platform::Command command) {
        command.outputFile = "probe.out";
        const double started = bench::SharedClock();
        const int status = platform::Process(command).Wait();
        const std::string output = platform::ReadFile(command.outputFile).value_or("");
        const char* line = std::strstr(output.c_str(), "probe ");
        Figures run;
        if (status != 0 || !line ||
            std::sscanf(line, "probe %lf %lf %lf", &run.startup, &run.frame, &run.megabytes) != 3) {
            std::fprintf(stderr, "%s failed: %s\n", command.program.c_str(), output.c_str());
            return false;
        }
        startup = std::min(startup, run.startup - started);
        frame = std::min(frame, run.frame);
        megabytes = std::min(megabytes, run.megabytes);
        return true;
    }
};

// 0 when the servers have ended without one.
int AwaitPort(platform::Process& servers, const char* outputFile) {
    int port = 0;
    while (servers.IsRunning() &&
           std::sscanf(platform::ReadFile(outputFile).value_or("").c_str(), "listening on %d", &port) != 1) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return port;
}

}  // namespace

int main(int argc, char**) {
    if (argc > 1) return RunClient();

    const test::Sandbox sandbox;
    test::RequireDisplay();
    test::InstallClient();
    platform::Process servers(
        {.program = test::BuildPath("bin/DevServer"), .outputFile = "servers.out", .endsWithParent = true});
    test::SetServerPort(AwaitPort(servers, "servers.out"));

    Figures client;
    Figures bare;
    for (int round = 0; round < kRounds; ++round) {
        if (!client.Measure({.program = platform::ProgramPath(), .arguments = {"client"}})) return EXIT_FAILURE;
        if (!bare.Measure({.program = test::BuildPath("bin/bare_window")})) return EXIT_FAILURE;
    }
    bench::Report("startup.ratio", client.startup / bare.startup);
    bench::Report("memory.extra_mb", client.megabytes - bare.megabytes);
    bench::Report("frame.ratio", client.frame / bare.frame);
}
