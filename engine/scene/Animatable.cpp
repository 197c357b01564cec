#include "engine/scene/Animatable.h"

#include "engine/basic/Time.h"

namespace X7 {

void Animatable::ClearTracks(bool position, bool rotation, bool scale) {
    if (position) m_position.Clear();
    if (rotation) m_rotation.Clear();
    if (scale) m_scale.Clear();
}

// False when the report deleted this object.
template <class Point>
bool Animatable::_FinishIfOver(Spline<Point>& keys, Track track) {
    if (keys.GetLastTime() >= GetTime()) return true;
    keys.Clear();
    const GUtWeak<Animatable> self = this;
    m_onTrackFinished(*this, track);
    return self;
}

void Animatable::Animate() {
    constexpr bool kCubic = false;
    const float now = GetTime();
    if (!m_position.IsEmpty()) {
        SetRelativePosition(m_position.Evaluate(now, kCubic));
        if (!_FinishIfOver(m_position, Track::Position)) return;
    }
    if (!m_rotation.IsEmpty()) {
        SetRelativeRotation(m_rotation.Evaluate(now, kCubic));
        if (!_FinishIfOver(m_rotation, Track::Rotation)) return;
    }
    if (!m_scale.IsEmpty()) {
        SetRelativeScale(m_scale.Evaluate(now));
        _FinishIfOver(m_scale, Track::Scale);
    }
}

}  // namespace X7
