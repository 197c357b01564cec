// The input as a text table, and as the content of a binary table's block.
#include "zumi/Utility/GUtFile.h"
#include "zumi/Utility/GUtTable.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    GUtFile("input.tab", GUtFile::MODE_BINARY | GUtFile::MODE_WRITE).Write(data, size);
    GUtTable().Load("input.tab");
    GUtFile("input.btb", GUtFile::MODE_BINARY | GUtFile::MODE_WRITE | GUtFile::MODE_COMPRESS).Write(data, size);
    GUtTable().Load("input.btb");
    return 0;
}
