#include "client/scene/AfterSceneTick.h"

#include <utility>
#include <vector>

#include "engine/scene/Core.h"

namespace X7 {
namespace {

using Batch = std::vector<Delegate<void()>>;

constexpr float kLeaveUpdateList = -1.0f;

}  // namespace

void CallAfterSceneTick(Delegate<void()> call) {
    if (!gCore) return;
    // The kernel's update list owns the batch, which thus ends with the kernel.
    static std::weak_ptr<Batch> waiting;
    std::shared_ptr<Batch> batch = waiting.lock();
    if (!batch) {
        waiting = batch = std::make_shared<Batch>();
        gCore->m_afterScene.Add({gCore, [batch] {
                                     waiting.reset();
                                     for (const Delegate<void()>& due : *batch) due();
                                     return kLeaveUpdateList;
                                 }});
    }
    batch->push_back(std::move(call));
}

}  // namespace X7
