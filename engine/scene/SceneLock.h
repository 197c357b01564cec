// The one lock over all scene objects, between the main thread and the loader threads. Every traversal and every change
// of structure holds it. It is re-entrant, so a hook may add, move, pick and delete objects. Take it before any
// registry's or resource's lock, never after.
#pragma once

namespace X7 {

class SceneLock {
public:
    SceneLock() { Acquire(); }
    ~SceneLock() { Release(); }
    SceneLock(const SceneLock&) = delete;
    SceneLock& operator=(const SceneLock&) = delete;

    static void Acquire();
    static void Release();

    // Lets go for a while, however often this thread holds the lock, in order to wait for a thread that may need it.
    class Pause {
    public:
        Pause();
        ~Pause();
        Pause(const Pause&) = delete;
        Pause& operator=(const Pause&) = delete;

    private:
        int m_iDepth;
    };
};

}  // namespace X7
