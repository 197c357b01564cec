// The entry of TezroGame.
#include <cstdlib>

#include "client/app/CMain.h"
#include "client/app/CtClient.h"
#include "client/model/Settings.h"
#include "platform/FileSystem.h"
#include "platform/MessageBox.h"
#include "platform/Process.h"
#include "zumi/Utility/GUtConsole.h"
#include "zumi/Utility/GUtPath.h"
#include "zumi/Utility/GUtSystem.h"

namespace {

// The updater starts the client with this as its whole command line.
constexpr std::string_view kStartToken = "ck/dqwq";
constexpr const char* kLauncher = "../Launcher.exe";
constexpr int kStartFailed = -1;

// All data are found from the current folder, which a desktop does not set to the program's.
void EnterInstallFolder() {
    if (platform::IsFile(CMain::kSettingsScript)) return;
    const GUtString folder = GUtPath(platform::ProgramPath()).GetDirectory();
    if (platform::IsFile(folder + CMain::kSettingsScript)) platform::SetCurrentDirectory(folder);
}

int HandOverToLauncher() {
    if (GUtRunProcess(kLauncher, {}, true, "../") != 0) return EXIT_SUCCESS;
    platform::ShowMessageBox("TezroGame", std::string("The launcher ") + kLauncher + " cannot be started.");
    return EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
    EnterInstallFolder();
    X7::LoadGlobals(CMain::kSettingsScript);
    const X7::Option& option = X7::GetOption();
    GUtConsole console;
    if (option.console) console.Open();
    CMain::ApplyLogOptions();

    const bool hasToken = argc == 2 && argv[1] == kStartToken;
    if (option.forceupdate && !hasToken) return HandOverToLauncher();

    CMain main;
    if (!main.StartClient(argc, argv)) return kStartFailed;
    main.AppRun(option.fps);
    const bool aborted = gClient->HasAborted();
    main.Shutdown();
    return aborted ? EXIT_FAILURE : EXIT_SUCCESS;
}
