#include "platform/SharedMemory.h"

#include <cstdlib>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

SharedMemory::SharedMemory(std::string_view name, size_t size, Mode mode) : m_name("/"), m_mode(mode) {
    m_name += name;
    if (const char* instance = std::getenv("TEZRO_INSTANCE")) m_name.append(".").append(instance);
    const int block = shm_open(m_name.c_str(), O_RDWR | (mode == Mode::Create ? O_CREAT : 0), 0600);
    if (block < 0) return;

    // Anyone can make a block of any name, so one of another user is not ours.
    struct stat status;
    const auto wanted = static_cast<off_t>(size);
    const bool usable = fstat(block, &status) == 0 && status.st_uid == geteuid() &&
                        (status.st_size >= wanted || (mode == Mode::Create && ftruncate(block, wanted) == 0));
    void* start = usable ? mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED, block, 0) : MAP_FAILED;
    close(block);
    if (start != MAP_FAILED) m_bytes = {static_cast<std::byte*>(start), size};
}

SharedMemory::~SharedMemory() {
    if (m_bytes.empty()) return;
    munmap(m_bytes.data(), m_bytes.size());
    if (m_mode == Mode::Create) shm_unlink(m_name.c_str());
}

}  // namespace platform
