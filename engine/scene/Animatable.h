// An object that moves itself linearly along three keyed tracks, timed in seconds of the engine clock. Before its first
// key a track already has that key's value, so a move that should not jump keys the present value first.
#pragma once

#include "engine/basic/Delegate.h"
#include "engine/basic/Spline.h"
#include "engine/scene/Object.h"

namespace X7 {

class Animatable : public Object {
    X7_OBJECT_CLASS("Animatable", Object)

    // Scripts are given these numbers.
    enum class Track { Position, Rotation, Scale };

    SplineV& GetPositionTrack() { return m_position; }
    SplineQ& GetRotationTrack() { return m_rotation; }
    SplineF& GetScaleTrack() { return m_scale; }
    // Stops the chosen tracks where they are, without a report.
    void ClearTracks(bool position, bool rotation, bool scale);

    void Animate() override;

    // Called once, in the first tick after a track's last key. It may key the track again, or delete the object.
    Delegate<void(Animatable&, Track)> m_onTrackFinished;

private:
    template <class Point>
    bool _FinishIfOver(Spline<Point>& keys, Track track);

    SplineV m_position;
    SplineQ m_rotation;
    SplineF m_scale;
};

}  // namespace X7
