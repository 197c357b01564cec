#include "client/app/CMain.h"

#include "client/app/CtClient.h"
#include "client/model/Settings.h"
#include "engine/basic/Log.h"
#include "zumi/Utility/GUtLog.h"
#include "zumi/Utility/GUtPath.h"

namespace {

// Each level adds a file to those of the one before.
enum LogLevel { kLogErrors = 1, kLogWarnings, kLogEverything };

}  // namespace

CMain::CMain() : ESvWinMain(GMnVersion{1, 1, 10, 0, "No comment."}) {}

void CMain::ApplyLogOptions() {
    const X7::Option& option = X7::GetOption();
    debug_out.SetConsoleEcho(option.console);
    debug_out.SetFileOutput(option.loglevel >= kLogWarnings, true);
    debug_out.SetFileOutput(option.loglevel >= kLogEverything, false);
    debug_out.SetErrorFileOutput(option.loglevel >= kLogErrors);
}

bool CMain::StartClient(int argc, const char* const* argv, GMnStartup startup) {
    const X7::Pathes& paths = X7::GetPathes();
    SetConfigDirectory(paths.config);
    GUtSetConfigDirectory(paths.config);
    SetTableDirectory(paths.table);
    GUtSetTableDirectory(paths.table);
    SetLogDirectory(paths.log);
    if (!Initialize(argc, argv, startup)) return false;

    auto client = std::make_unique<X7::CtClient>();
    // A second client must leave the first one's report alone.
    if (!client->IsQuit()) X7::OpenLog();
    if (!InitializeApp(client.get(), true)) {
        debug_out.DisplayMsg(kShowBox, "[GameApp]", "Initialize FAIL...");
        return false;
    }
    static_cast<void>(client.release());
    debug_out.DisplayMsg(kNoBox, "[GameApp]", "Initialize done...");
    return true;
}
