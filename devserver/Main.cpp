#include <cstdio>
#include <cstdlib>

#include "devserver/DevServer.h"
#include "platform/MessageBox.h"
#include "zumi/Utility/GUtLog.h"
#include "zumi/Utility/GUtSystem.h"
#include "zumi/Utility/GUtTime.h"

int main(int argc, char** argv) {
    platform::DisableMessageBoxes();
    debug_out.SetFileName("DevServer");
    debug_out.SetConsoleEcho(false);
    GUtSeedRand(static_cast<uint32_t>(GUtGetTime()));

    const int port = argc > 1 ? std::atoi(argv[1]) : 0;
    devserver::DevServer server;
    if (!server.Start(port)) {
        std::fprintf(stderr, "DevServer: cannot listen on port %d; see DevServer.log\n", port);
        return EXIT_FAILURE;
    }
    std::printf("listening on %d\n", server.GetPort());
    std::fflush(stdout);
    server.Run(devserver::Server::kLoopRate);
}
