// The kernel's loader threads, one for each resource being run, and the work that they leave to the main thread.
#pragma once

#include <functional>
#include <future>
#include <list>
#include <mutex>

namespace X7 {

class Resource;

class Loaders {
public:
    ~Loaders() { Wait(); }

    static bool IsLoaderThread();

    // Runs `work` on a new thread, under the resource's lock. False when that resource is what led to this call, which
    // would never end.
    bool Start(Resource& resource, std::function<void()> work);
    // Until every loader has ended, and those that they started.
    void Wait();

    // A loader never waits for the main thread, which may be waiting for it.
    void HandToMainThread(std::function<void()> work);
    void RunHandedWork();
    void DropHandedWork();

private:
    template <class T>
    std::list<T> _TakeFirst(std::list<T>& list);

    std::mutex m_lock;
    std::list<std::future<void>> m_threads;
    std::list<std::function<void()>> m_handedWork;
};

}  // namespace X7
