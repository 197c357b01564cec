#include "engine/scene/SceneLock.h"

#include <mutex>
#include <utility>

namespace X7 {
namespace {

std::mutex gMutex;
thread_local int gDepth = 0;

}  // namespace

void SceneLock::Acquire() {
    if (gDepth++ == 0) gMutex.lock();
}

void SceneLock::Release() {
    if (--gDepth == 0) gMutex.unlock();
}

SceneLock::Pause::Pause() : m_iDepth(std::exchange(gDepth, 0)) {
    if (m_iDepth > 0) gMutex.unlock();
}

SceneLock::Pause::~Pause() {
    if (m_iDepth > 0) gMutex.lock();
    gDepth = m_iDepth;
}

}  // namespace X7
