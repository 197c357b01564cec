// Little-endian numbers at any alignment.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

static_assert(std::endian::native == std::endian::little, "GNwLoad and GNwStore must swap bytes on this machine");

template <class T>
T GNwLoad(const uint8_t* bytes) {
    T value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

template <class T>
void GNwStore(uint8_t* bytes, T value) {
    std::memcpy(bytes, &value, sizeof value);
}
