// The standard CRC-32 of buffers and files.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

uint32_t GUtCrc32(const void* bytes, size_t length);

// Continues a checksum over several buffers. It inverts nothing: start from all ones, and invert the last value.
void GUtCrc32Update(const void* bytes, size_t length, uint32_t& running);

// Leaves `crc` alone when the file does not open.
bool GUtCrc32File(std::string_view path, uint32_t& crc);
