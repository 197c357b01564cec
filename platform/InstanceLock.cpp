#include "platform/InstanceLock.h"

#include <cerrno>
#include <cstdlib>
#include <string>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace platform {

InstanceLock::InstanceLock(std::string_view name) {
    const char* folder = std::getenv("XDG_RUNTIME_DIR");
    const std::string path = std::string(folder && *folder ? folder : "/tmp") + '/' + std::string(name) + '-' +
                             std::to_string(getuid()) + ".lock";
    m_descriptor = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, S_IRUSR | S_IWUSR);
    m_heldByAnother = m_descriptor >= 0 && flock(m_descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
}

InstanceLock::~InstanceLock() {
    if (m_descriptor >= 0) close(m_descriptor);
}

}  // namespace platform
