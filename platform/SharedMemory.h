// A named block of memory that this user's processes share. The environment variable TEZRO_INSTANCE, when set, keeps
// the blocks of one group of processes apart from another's, as tests that run side by side need.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace platform {

class SharedMemory {
public:
    enum class Mode {
        Create,  // or take over a block that an earlier run left; the name goes with this handle
        Open,
    };

    SharedMemory(std::string_view name, size_t size, Mode mode);
    ~SharedMemory();
    SharedMemory(const SharedMemory&) = delete;
    SharedMemory& operator=(const SharedMemory&) = delete;

    // Empty after a failure.
    std::span<std::byte> Bytes() const { return m_bytes; }

private:
    std::string m_name;
    std::span<std::byte> m_bytes;
    Mode m_mode;
};

}  // namespace platform
