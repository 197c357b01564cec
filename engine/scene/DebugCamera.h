// A camera that orbits a pivot, its relative position, from a dolly distance behind it. Mouse drags and the wheel push
// it, after which it glides to rest; scripts give it timed moves.
#pragma once

#include <optional>

#include "engine/basic/Delegate.h"
#include "engine/scene/Camera.h"
#include "engine/scene/CameraPath.h"

namespace X7 {

class DebugCamera : public Camera {
    X7_OBJECT_CLASS("Debug Camera", Camera)

    using ArrivalDelegate = Delegate<void(DebugCamera*)>;

    // The least, the present and the greatest distance of the eye from the pivot.
    const Vector3f& GetDolly() const { return m_vDolly; }
    void SetDolly(const Vector3f& dolly);

    // A move is queued behind those still running. The mouse is ignored meanwhile.
    void AnimateTo(const Vector3f& position, const Quaternion& rotation, float dolly, float seconds);
    void AnimateTo(const Vector3f& position, const Quaternion& rotation, float seconds);
    void AnimateTo(const Vector3f& position, const Vector3f& viewDirection, float seconds);
    // A timed pan in the parent's x-y plane.
    void Scroll(float dx, float dy, float seconds);
    // Ends the glide. With `fire` it ends the timed moves too, as if they had arrived.
    void Stop(bool fire = true);
    // The engine time at which the moves end; 0 without any.
    float GetMovementTime() const { return m_path.GetEndTime(); }
    void SetOnArrival(ArrivalDelegate onArrival) { m_onArrival = std::move(onArrival); }

    void Animate() override;
    void PostUpdate() override;
    void Save(TreeNode& node) const override;
    bool Load(const TreeNode& entry) override;
    bool OnMouseMove(Vector2i position, Vector2i movement) override;
    bool OnWheel(Vector2i position, float steps) override;

private:
    // Per millisecond.
    struct Velocity {
        Vector3f move;
        Vector2f turn;  // yaw and pitch
        float dolly = 0.0f;
    };

    void _FollowPath();
    void _Glide();
    float _LimitDolly(float distance) const;

    Vector3f m_vDolly{0.0f, 0.0f, 50.0f};
    Velocity m_velocity;
    bool m_bGliding = false;
    // During an update the relative position is the eye's, and the pivot waits here.
    std::optional<Vector3f> m_vPivot;
    CameraPath m_path;
    ArrivalDelegate m_onArrival;
};

}  // namespace X7
