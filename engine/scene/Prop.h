// A template that can be drawn, as a rigid whole.
#pragma once

#include "engine/basic/BoundingBox.h"
#include "engine/scene/ModelTemplate.h"

namespace X7 {

class IGraphics;

class Prop : public ModelTemplate {
public:
    static constexpr char kClassName[] = "Prop";

    using ModelTemplate::ModelTemplate;

    const char* GetClassName() const override { return kClassName; }
    bool IsOfClass(const char* name) const override { return name == kClassName || ModelTemplate::IsOfClass(name); }

    // Over all complete limbs, as of the last UpdateBounds.
    uint32_t GetTechniqueMask() const { return m_uTechniqueMask; }
    const BoundingBox& GetBounds() const { return m_bounds; }
    void UpdateBounds();

    // At the device's world matrix, in the applied technique. They return the number of primitives.
    virtual int Draw(IGraphics& graphics, const ITechnique& technique);
    virtual int DrawDebug(IGraphics& /*graphics*/, const ITechnique& /*technique*/) { return 0; }

private:
    uint32_t m_uTechniqueMask = 0;
    BoundingBox m_bounds;
};

}  // namespace X7
