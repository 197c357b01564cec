// A pass over the scene, such as "Opaque" or "Particle", and the render states that it draws with. The graphics
// manager owns it.
#pragma once

#include <cstdint>

#include "engine/basic/String.h"
#include "engine/render/RenderTypes.h"
#include "zumi/Utility/GUtWeak.h"

namespace X7 {

class ITechnique : public GUtWeakTarget {
public:
    struct States {
        bool lighting = true;
        bool fog = true;
        bool depthTest = true;
        bool depthWrite = true;
        bool colorWrite = true;
        bool alphaTest = true;
        Blending blending = Blending::None;
        Culling culling = Culling::Back;
        Sorting sorting = Sorting::FrontToBack;
    };

    virtual ~ITechnique() = default;

    virtual const String& GetName() const = 0;
    // One bit, which no other technique has.
    virtual uint32_t GetMask() const = 0;
    virtual States GetStates() const = 0;
    virtual void SetStates(const States& states) = 0;

    bool GetLighting() const { return GetStates().lighting; }
    bool GetColorWrite() const { return GetStates().colorWrite; }
    Sorting GetSorting() const { return GetStates().sorting; }
};

}  // namespace X7
