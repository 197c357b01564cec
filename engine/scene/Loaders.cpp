#include "engine/scene/Loaders.h"

#include <algorithm>
#include <vector>

#include "engine/scene/Resource.h"
#include "engine/scene/SceneLock.h"

namespace X7 {
namespace {

// The resource that this thread runs, after those whose loaders started it.
thread_local std::vector<const Resource*> gLineage;

bool HasEnded(const std::future<void>& thread) {
    return thread.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

}  // namespace

bool Loaders::IsLoaderThread() {
    return !gLineage.empty();
}

bool Loaders::Start(Resource& resource, std::function<void()> work) {
    if (std::find(gLineage.begin(), gLineage.end(), &resource) != gLineage.end()) return false;

    const std::lock_guard lock(m_lock);
    m_threads.remove_if(HasEnded);
    m_threads.push_back(std::async(std::launch::async, [&resource, lineage = gLineage, work = std::move(work)] {
        gLineage = lineage;
        gLineage.push_back(&resource);
        resource.Lock();
        work();
        resource.Unlock();
    }));
    return true;
}

// One at a time, since the list may grow or be emptied while its first element is dealt with.
template <class T>
std::list<T> Loaders::_TakeFirst(std::list<T>& list) {
    const std::lock_guard lock(m_lock);
    std::list<T> first;
    if (!list.empty()) first.splice(first.end(), list, list.begin());
    return first;
}

void Loaders::Wait() {
    const SceneLock::Pause pause;
    for (auto next = _TakeFirst(m_threads); !next.empty(); next = _TakeFirst(m_threads)) next.front().wait();
}

void Loaders::HandToMainThread(std::function<void()> work) {
    const std::lock_guard lock(m_lock);
    m_handedWork.push_back(std::move(work));
}

void Loaders::RunHandedWork() {
    for (auto next = _TakeFirst(m_handedWork); !next.empty(); next = _TakeFirst(m_handedWork)) next.front()();
}

void Loaders::DropHandedWork() {
    const std::lock_guard lock(m_lock);
    m_handedWork.clear();
}

}  // namespace X7
