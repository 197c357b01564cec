// Scene objects report the end of a move or an effect from the middle of the scene's tick. Scripts hear of it after the
// tick, when the tree is at rest and every absolute position is current.
#pragma once

#include "engine/basic/Delegate.h"

namespace X7 {

// The calls are made in the order of their arrival. One that arrives from such a call waits for the next tick.
void CallAfterSceneTick(Delegate<void()> call);

}  // namespace X7
