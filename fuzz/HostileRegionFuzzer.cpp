// What hostile servers may say to a client in a region.
#include "fuzz/HostileServer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Never deleted: the client needs statics that are made after it, and so destroyed before it.
    static HostileServer& server = *new HostileServer(X7::STAGE_REGION);
    server.Play({reinterpret_cast<const char*>(data), size});
    return 0;
}
