// Handing control to a debugger.
#pragma once

namespace platform {

// Stops in the attached debugger. Without one the program goes on.
void BreakIntoDebugger();

}  // namespace platform
