// A camera that follows timed moves, and stays where the last one ends.
#pragma once

#include "engine/scene/Camera.h"
#include "engine/scene/CameraPath.h"

namespace X7 {

class AnimatedCamera : public Camera {
    X7_OBJECT_CLASS("Animated Camera", Camera)

    // Queued behind the moves before it.
    void AnimateTo(const Vector3f& position, const Quaternion& rotation, float fieldOfView, float seconds);

    void Animate() override;

private:
    CameraPath m_path;
};

}  // namespace X7
