// A scene object whose absolute transform is the eye: it looks along its +Y axis, with +Z up.
#pragma once

#include "engine/scene/Object.h"

namespace X7 {

class Camera : public Object {
    X7_OBJECT_CLASS("Camera", Object)

    // Near plane, far plane, and field of view in degrees.
    const Vector3f& GetRange() const { return m_vRange; }
    void SetRange(const Vector3f& range) { m_vRange = range; }
    // With the planes scaled like the camera, as of the last update.
    const Vector3f& GetAbsoluteRange() const { return m_vAbsoluteRange; }

    void Update() override;
    void Save(TreeNode& node) const override;
    bool Load(const TreeNode& entry) override;

    // Whoever wants the player to steer the camera binds these to the kernel's slots. True when consumed.
    virtual bool OnKey(Vector2i /*position*/, uint16_t /*key*/, bool /*down*/) { return false; }
    virtual bool OnMouseMove(Vector2i /*position*/, Vector2i /*movement*/) { return false; }
    virtual bool OnWheel(Vector2i /*position*/, float /*steps*/) { return false; }

private:
    Vector3f m_vRange{0.3f, 100.0f, 90.0f};
    Vector3f m_vAbsoluteRange = m_vRange;
};

}  // namespace X7
