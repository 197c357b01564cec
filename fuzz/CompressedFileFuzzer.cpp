// The input as a compressed file of strings.
#include "zumi/Utility/GUtFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    platform::WriteFile("input", {reinterpret_cast<const char*>(data), size});
    GUtFile file("input", GUtFile::MODE_BINARY | GUtFile::MODE_COMPRESS);
    for (std::string text; file.ReadString(text);) {
    }
    return 0;
}
