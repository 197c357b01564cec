// A camera's timed moves, on the engine clock: where it is, how it is turned, and how near it brings things, which
// is a dolly distance for one camera and a field of view for another.
#pragma once

#include "engine/basic/Spline.h"
#include "engine/basic/Time.h"

namespace X7 {

class CameraPath {
public:
    struct Pose {
        Vector3f position;
        Quaternion rotation;
        float zoom = 0.0f;
    };

    bool IsEmpty() const { return m_positions.IsEmpty(); }
    // 0 when empty.
    float GetEndTime() const { return m_positions.GetLastTime(); }
    Pose Evaluate(float time) const {
        return {m_positions.Evaluate(time), m_rotations.Evaluate(time), m_zooms.Evaluate(time)};
    }

    // Follows the last move, or starts now from `present` when there is none.
    void AddMove(const Pose& present, const Pose& target, float seconds) {
        if (IsEmpty()) _AddKey(GetTime(), present);
        _AddKey(GetEndTime() + (seconds > 0.0f ? seconds : 0.0f), target);
    }

private:
    void _AddKey(float time, const Pose& pose) {
        m_positions.AddPoint(time, pose.position);
        m_rotations.AddPoint(time, pose.rotation);
        m_zooms.AddPoint(time, pose.zoom);
    }

    SplineV m_positions;
    SplineQ m_rotations;
    SplineF m_zooms;
};

}  // namespace X7
