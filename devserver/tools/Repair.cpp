// Stands in for the platform's updater: it prints its arguments and starts the client with the start token.
#include <cstdio>
#include <cstdlib>

#include "platform/FileSystem.h"
#include "platform/Process.h"

int main(int argc, char** argv) {
    std::printf("%d:", platform::ProcessId());
    for (int i = 1; i < argc; ++i) std::printf(" %s", argv[i]);
    std::printf("\n");

    if (platform::SetCurrentDirectory("client")) platform::ReplaceProcess("TezroGame", {"ck/dqwq"});
    std::perror("client/TezroGame");
    return EXIT_FAILURE;
}
