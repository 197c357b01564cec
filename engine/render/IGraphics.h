// The graphics device: one object that is both the controller and the manager.
#pragma once

#include "engine/render/IGraphicsController.h"
#include "engine/render/IGraphicsManager.h"
#include "zumi/Utility/GUtWeak.h"

namespace X7 {

class IGraphics : public IGraphicsController, public IGraphicsManager, public GUtWeakTarget {};

}  // namespace X7
