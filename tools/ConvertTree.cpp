// Rewrites a property-tree file in the form that the new name asks for: text for ".cs" and ".txt", else binary.
#include <cstdio>

#include "engine/basic/TreeNode.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: convert_tree FROM TO\n", stderr);
        return 2;
    }
    X7::TreeNode root;
    const bool read = root.LoadFile(argv[1]);
    if (read && root.SaveFile(argv[2])) return 0;
    std::fprintf(stderr, "convert_tree: cannot %s %s\n", read ? "write" : "read", argv[read ? 2 : 1]);
    return 1;
}
