// The lock between the main thread and the loader threads. It is not re-entrant. Hold it, or anything derived from it,
// with std::lock_guard.
#pragma once

#include <atomic>
#include <mutex>
#include <thread>

namespace X7 {

class SpinLock {
public:
    SpinLock() = default;
    // A lock guards an object, not its value: a copy starts free.
    SpinLock(const SpinLock&) noexcept {}
    SpinLock& operator=(const SpinLock&) noexcept { return *this; }

    bool TryLock() const { return !m_bHeld.exchange(true, std::memory_order_acquire); }
    void Lock() const {
        while (!TryLock()) std::this_thread::yield();
    }
    void Unlock() const { m_bHeld.store(false, std::memory_order_release); }

    void lock() const { Lock(); }
    void unlock() const { Unlock(); }

private:
    mutable std::atomic<bool> m_bHeld = false;
};

}  // namespace X7
