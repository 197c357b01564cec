// Runs before the first input of every fuzz target, under libFuzzer and in the replay alike.
#include "tests/support/Sandbox.h"
#include "zumi/Utility/GUtLog.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    static const test::Sandbox sandbox;
    debug_out.SetConsoleEcho(false);
    debug_out.SetFileOutput(false, true);
    debug_out.SetDisplayHook(nullptr);
    return 0;
}
