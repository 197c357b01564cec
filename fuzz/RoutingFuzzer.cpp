// The input as messages that reach a routing node's stubs.
#include "fuzz/StubScript.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    StubScript(/*routing=*/true).Play({data, size});
    return 0;
}
