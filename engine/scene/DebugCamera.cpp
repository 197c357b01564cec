#include "engine/scene/DebugCamera.h"

#include "engine/basic/TreeNode.h"
#include "engine/scene/Core.h"

namespace X7 {
namespace {

// What is left of a velocity after one millisecond.
constexpr float kMoveDamping = 0.97f;
constexpr float kTurnDamping = 0.97f;
constexpr float kDollyDamping = 0.99f;

constexpr float kTurnPerPixel = 0.0002f;
constexpr float kMovePerPixel = 0.0025f;
constexpr float kDollyPerStep = 0.02f;

// The way that a velocity covers in this frame, being damped after every millisecond of it.
template <class Value>
Value Coast(Value& velocity, float damping) {
    const float left = std::pow(damping, static_cast<float>(GetDeltaTimeMs()));
    return std::exchange(velocity, velocity * left) * ((1.0f - left) / (1.0f - damping));
}

}  // namespace

void DebugCamera::SetDolly(const Vector3f& dolly) {
    m_vDolly = dolly;
    SetChanged();
}

// Not std::clamp, since a file may give the limits in the wrong order.
float DebugCamera::_LimitDolly(float distance) const {
    return std::min(std::max(distance, m_vDolly.x), m_vDolly.z);
}

void DebugCamera::AnimateTo(const Vector3f& position, const Quaternion& rotation, float dolly, float seconds) {
    Stop(false);
    const Quaternion withoutRoll = Quaternion::FromDirection(GetRelativeRotation().GetForward());
    m_path.AddMove({GetRelativePosition(), withoutRoll, m_vDolly.y}, {position, rotation, dolly}, seconds);
}

void DebugCamera::AnimateTo(const Vector3f& position, const Quaternion& rotation, float seconds) {
    AnimateTo(position, rotation, m_vDolly.y, seconds);
}

void DebugCamera::AnimateTo(const Vector3f& position, const Vector3f& viewDirection, float seconds) {
    AnimateTo(position, Quaternion::FromDirection(viewDirection), seconds);
}

void DebugCamera::Scroll(float dx, float dy, float seconds) {
    AnimateTo(GetRelativePosition() + Vector2f(dx, dy), GetRelativeRotation(), seconds);
}

void DebugCamera::Stop(bool fire) {
    m_bGliding = false;
    m_velocity = {};
    if (!fire) return;
    m_path = {};
    m_onArrival(this);
}

void DebugCamera::Animate() {
    if (!m_path.IsEmpty()) {
        const GUtWeak<DebugCamera> self = this;
        _FollowPath();
        // Whoever was told of the arrival may have deleted the camera.
        if (!self) return;
    } else if (m_bGliding) {
        _Glide();
    }
    if (!IsChanged()) return;
    m_vPivot = GetRelativePosition();
    SetRelativePosition(*m_vPivot - GetRelativeRotation().GetForward() * m_vDolly.y);
}

void DebugCamera::PostUpdate() {
    if (m_vPivot) SetRelativePosition(*m_vPivot);
    m_vPivot.reset();
}

void DebugCamera::_FollowPath() {
    const CameraPath::Pose pose = m_path.Evaluate(GetTime());
    SetRelativePosition(pose.position);
    SetRelativeRotation(pose.rotation);
    m_vDolly.y = _LimitDolly(pose.zoom);
    if (m_path.GetEndTime() < GetTime()) Stop(true);
}

void DebugCamera::_Glide() {
    const Vector3f move = Coast(m_velocity.move, kMoveDamping);
    const Vector2f turn = Coast(m_velocity.turn, kTurnDamping);
    const float dolly = Coast(m_velocity.dolly, kDollyDamping);

    const auto turnAbout = [this](const Vector3f& axis, float angle) {
        SetRelativeRotation((Quaternion(axis, angle) * GetRelativeRotation()).Normalized());
    };
    if (move) SetRelativePosition(GetRelativePosition() + move);
    if (IsNotZero(turn.x)) turnAbout({0.0f, 0.0f, 1.0f}, turn.x);
    if (IsNotZero(turn.y)) turnAbout(GetRelativeRotation().GetRight(), turn.y);
    m_bGliding = move || IsNotZero(turn.x) || IsNotZero(turn.y);

    const float distance = _LimitDolly(m_vDolly.y + dolly);
    if ((m_bGliding || IsNotZero(dolly)) && IsNotZero(distance - m_vDolly.y)) {
        SetDolly({m_vDolly.x, distance, m_vDolly.z});
        m_bGliding = true;
    }
}

bool DebugCamera::OnMouseMove(Vector2i, Vector2i movement) {
    const Core* const core = GetCore();
    if (!core || !m_path.IsEmpty()) return false;
    const Vector2f pixels(movement);
    if (core->IsKeyDown(Key::MouseLeft)) {
        m_velocity.turn -= pixels * kTurnPerPixel;
    } else if (core->IsKeyDown(Key::MouseRight)) {
        m_velocity.move += Vector3f(pixels.x, -pixels.y, 0.0f) * kMovePerPixel * GetRelativeRotation();
    } else if (core->IsKeyDown(Key::MouseMiddle)) {
        m_velocity.move += Vector3f(pixels.x, 0.0f, -pixels.y) * kMovePerPixel * GetRelativeRotation();
    } else {
        return false;
    }
    m_bGliding = true;
    return true;
}

bool DebugCamera::OnWheel(Vector2i, float steps) {
    if (!m_path.IsEmpty() || !IsNotZero(steps)) return false;
    m_velocity.dolly -= steps * kDollyPerStep;
    m_bGliding = true;
    return true;
}

void DebugCamera::Save(TreeNode& node) const {
    Camera::Save(node);
    node.AddChildFloat3("Dolly", m_vDolly);
}

bool DebugCamera::Load(const TreeNode& entry) {
    if (entry.GetName() != "Dolly") return Camera::Load(entry);
    if (entry.GetValue().GetVector3f(m_vDolly)) SetChanged();
    return true;
}

}  // namespace X7
