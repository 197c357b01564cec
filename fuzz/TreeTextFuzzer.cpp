// The text form of property trees. Whatever it reads, the writer and the reader must cope with again.
#include "engine/basic/TreeNode.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    X7::TreeNode root;
    X7::String text;
    if (root.Parse(data, size, false) && root.WriteText(text)) root.ParseText(text);
    return 0;
}
