// Tells whether the user is already running a program. The lock ends with its owner or its process, however that ends,
// and the programs that it starts do not inherit it.
#pragma once

#include <string_view>

namespace platform {

class InstanceLock {
public:
    explicit InstanceLock(std::string_view name);
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    // False too when the lock cannot be made at all: that must not keep the program from running.
    bool IsHeldByAnother() const { return m_heldByAnother; }

private:
    int m_descriptor = -1;
    bool m_heldByAnother = false;
};

}  // namespace platform
