#include "engine/scene/AnimatedCamera.h"

namespace X7 {

void AnimatedCamera::AnimateTo(const Vector3f& position, const Quaternion& rotation, float fieldOfView, float seconds) {
    m_path.AddMove({GetRelativePosition(), GetRelativeRotation(), GetRange().z}, {position, rotation, fieldOfView},
                   seconds);
}

void AnimatedCamera::Animate() {
    if (m_path.IsEmpty()) return;
    const CameraPath::Pose pose = m_path.Evaluate(GetTime());
    SetRelativePosition(pose.position);
    SetRelativeRotation(pose.rotation);
    SetRange({GetRange().x, GetRange().y, pose.zoom});
}

}  // namespace X7
