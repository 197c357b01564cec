// The input as messages that reach a leaf's stubs.
#include "fuzz/StubScript.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    StubScript(/*routing=*/false).Play({data, size});
    return 0;
}
