#include "devserver/DevServer.h"

namespace devserver {

void AddServices([[maybe_unused]] DevServer& server) {
    // A service comes after those that its constructor uses.
}

}  // namespace devserver
