#include "zumi/Utility/GUtCrc32.h"

#include <array>

#include <zlib.h>

#include "platform/FileSystem.h"

uint32_t GUtCrc32(const void* bytes, size_t length) {
    uint32_t running = ~0u;
    GUtCrc32Update(bytes, length, running);
    return ~running;
}

void GUtCrc32Update(const void* bytes, size_t length, uint32_t& running) {
    // zlib inverts on the way in and out, and takes a null buffer as a request to start over.
    if (length > 0) running = ~static_cast<uint32_t>(crc32_z(~running, static_cast<const Bytef*>(bytes), length));
}

bool GUtCrc32File(std::string_view path, uint32_t& crc) {
    platform::File file(path, platform::File::Mode::Read);
    if (!file) return false;
    uint32_t running = ~0u;
    std::array<char, 4096> piece;
    while (const size_t length = file.Read(piece.data(), piece.size())) GUtCrc32Update(piece.data(), length, running);
    crc = ~running;
    return true;
}
