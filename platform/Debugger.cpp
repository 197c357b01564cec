#include "platform/Debugger.h"

#include <csignal>

namespace platform {

void BreakIntoDebugger() {
    // A debugger sees even an ignored signal.
    const auto previous = std::signal(SIGTRAP, SIG_IGN);
    std::raise(SIGTRAP);
    std::signal(SIGTRAP, previous);
}

}  // namespace platform
