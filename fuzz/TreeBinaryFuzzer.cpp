// The binary form of property trees, unscrambled. What the writer makes of an accepted tree must read back.
#include <cstdlib>

#include "engine/basic/ByteBuffer.h"
#include "engine/basic/TreeNode.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    X7::TreeNode root;
    X7::ByteBuffer first;
    if (!root.Parse(data, size, true) || !root.WriteBinary(first)) return 0;

    X7::ByteBuffer second;
    if (!root.Parse(first.GetData(), first.GetSize(), true) || !root.WriteBinary(second)) std::abort();
    if (first.View() != second.View()) std::abort();
    return 0;
}
