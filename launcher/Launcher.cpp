// Refreshes the updater from its repair copy, then hands this process over to it.
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "platform/Gbk.h"
#include "platform/Process.h"
#include "platform/Text.h"
#include "zumi/Utility/GUtFileEx.h"
#include "zumi/Utility/GUtLog.h"
#include "zumi/Utility/GUtSystem.h"

namespace {

constexpr const char* kUpdater = "Updater.bin";
constexpr const char* kRepairCopy = "Repair.exe";
// Tells the updater that it was started by us.
constexpr const char* kStartToken = "ck/dqwq";
constexpr const char* kDefaultId = "1000";
constexpr size_t kMaxPassLength = 255;
constexpr int kRemovalAttempts = 11;
constexpr int kRemovalPauseMs = 1000;

// An updater that is still ending may hold its file for a moment.
void RemoveOldUpdater() {
    for (int attempt = 1; GUtFileExists(kUpdater); ++attempt) {
        platform::MakeWritable(kUpdater);
        if (platform::RemoveFile(kUpdater) || attempt == kRemovalAttempts) return;
        GUtSleep(kRemovalPauseMs);
    }
}

bool RefreshUpdater() {
    // Without a repair copy the old updater is the only one there is.
    if (!GUtFileExists(kRepairCopy)) return false;
    RemoveOldUpdater();
    return GUtCopyFile(kRepairCopy, kUpdater, true);
}

std::vector<std::string> UpdaterArguments(std::span<char*> arguments) {
    std::string id, pass;
    for (size_t i = 0; i + 1 < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (argument == "-p") {
            pass = platform::gbk::Truncate(platform::Utf8ToName(arguments[++i]), kMaxPassLength);
        } else if (platform::gbk::EqualNoCase(argument, "-ID")) {
            id = platform::Utf8ToName(arguments[++i]);
        }
    }
    std::vector<std::string> result{kStartToken, "-id", id.empty() ? kDefaultId : id};
    if (!pass.empty()) result.push_back(pass);
    return result;
}

}  // namespace

int main(int argc, char** argv) {
    if (!RefreshUpdater()) {
        debug_out.Error("Launcher", "Unable to copy %s to %s", kRepairCopy, kUpdater);
        GUtMessageBox("请您从新启动计算机再进行游戏。"_gbk, "引导程序无法启动"_gbk);
        return EXIT_FAILURE;
    }
    platform::ReplaceProcess(kUpdater, UpdaterArguments({argv, argv + argc}));
    debug_out.Error("Launcher", "Unable to start %s: %s", kUpdater, platform::LastFileError().text.c_str());
    return EXIT_FAILURE;
}
