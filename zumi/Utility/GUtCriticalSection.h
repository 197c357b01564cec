// A recursive lock that knows which thread holds it, and its scoped guard.
#pragma once

#include <atomic>
#include <mutex>
#include <thread>

class GUtCriticalSection {
public:
    void Enter() {
        m_mutex.lock();
        ++m_iDepth;
        m_owner = std::this_thread::get_id();
    }

    void Leave() {
        if (--m_iDepth == 0) m_owner = std::thread::id();
        m_mutex.unlock();
    }

    bool IsOwnedByCurrentThread() const { return m_owner.load() == std::this_thread::get_id(); }

private:
    std::recursive_mutex m_mutex;
    std::atomic<std::thread::id> m_owner;
    int m_iDepth = 0;
};

class _SetCriticalSection {
public:
    explicit _SetCriticalSection(GUtCriticalSection& section) : m_section(section) { m_section.Enter(); }
    ~_SetCriticalSection() { m_section.Leave(); }
    _SetCriticalSection(const _SetCriticalSection&) = delete;
    _SetCriticalSection& operator=(const _SetCriticalSection&) = delete;

private:
    GUtCriticalSection& m_section;
};
