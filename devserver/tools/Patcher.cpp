// Stands in for the platform's patcher: `Patcher ck/dqwq -id GAME -channel N`, in the install's root. It downloads
// nothing: it reports some progress and writes the expected version. It fails for a game that has no folder or version.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "client/app/UpdateRecord.h"
#include "platform/FileSystem.h"
#include "platform/SharedMemory.h"
#include "zumi/Utility/GUtConfiguration.h"
#include "zumi/Utility/GUtSystem.h"

namespace {

bool Install(int gameID) {
    const std::string folder = "games/" + std::to_string(gameID);
    GUtConfiguration versions;
    versions._Parse("./gameversion.log", GUtConfiguration::Kind::AsNamed);
    const GUtString* version = versions.GetValue(folder);
    return version && platform::WriteFile(folder + "/version.log", "DataVersion = \"" + *version + "\";\n");
}

}  // namespace

int main(int argc, char** argv) {
    const int channel = argc == 6 ? std::atoi(argv[5]) : -1;
    const platform::SharedMemory memory(X7::kUpdateMemoryName, X7::kUpdateMemorySize,
                                        platform::SharedMemory::Mode::Open);
    if (channel < 0 || channel >= X7::kUpdateChannelCount || memory.Bytes().empty()) {
        std::fprintf(stderr, "The client starts this program: Patcher ck/dqwq -id GAME -channel N\n");
        return EXIT_FAILURE;
    }
    X7::UpdateRecord& record = X7::UpdateRecordOf(memory.Bytes(), channel);
    const int gameID = std::atoi(argv[3]);
    record.gameID = gameID;
    for (int32_t progress : {30, 70}) {
        record.progress = progress;
        GUtSleep(400);
        if (record.released) return EXIT_FAILURE;
    }
    if (!Install(gameID)) {
        record.failed = 1;
        return EXIT_FAILURE;
    }
    record.progress = X7::kUpdateFinished;
}
