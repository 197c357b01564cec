// Feeds a fuzz target every file of one corpus folder, given by its absolute path.
#include <cstdint>
#include <cstdio>
#include <vector>

#include "platform/FileSystem.h"
#include "platform/Text.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

int main(int argc, char** argv) {
    const std::string folder = argc == 2 ? platform::Utf8ToName(argv[1]) : "";
    const auto entries = platform::ListDirectory(folder);
    if (!entries || entries->empty()) {
        std::fprintf(stderr, "usage: %s CORPUS_FOLDER, which must hold inputs\n", argv[0]);
        return 2;
    }
    LLVMFuzzerInitialize(&argc, &argv);
    for (const platform::DirectoryEntry& entry : *entries) {
        std::fprintf(stderr, "%s\n", entry.name.c_str());
        const std::string bytes = platform::ReadFile(folder + '/' + entry.name).value();
        // A buffer of the exact size lets the sanitizer see a read past the end.
        const std::vector<uint8_t> input(bytes.begin(), bytes.end());
        LLVMFuzzerTestOneInput(input.data(), input.size());
    }
}
