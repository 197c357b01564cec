#include "engine/scene/ActiveAnimation.h"

#include "engine/scene/Animation.h"

namespace X7 {
namespace {

float Ease(float share) {
    return (1.0f - std::cos(kPi * share)) * 0.5f;
}

float Fraction(float value) {
    return value - std::floor(value);
}

}  // namespace

ActiveAnimation::ActiveAnimation(Animation& clip, float phase) : m_pClip(&clip), m_fTimeOffset(phase) {
    const Vector3f& duration = clip.GetDuration();
    const float fadeIn = Abs(duration.x);
    const float play = Abs(duration.y);
    const float fadeOut = clip.IsLooping() ? 0.0f : Abs(duration.z);
    m_fLength = std::max(play, fadeIn + fadeOut);
    if (m_fLength == 0.0f) return;
    m_fFadeIn = fadeIn / m_fLength;
    m_fWindowLength = play / m_fLength;
    m_fWindowStart = (1.0f - m_fWindowLength) * 0.5f;
    m_fFadeOutStart = 1.0f - fadeOut / m_fLength;
}

void ActiveAnimation::Advance(float seconds) {
    if (seconds == 0.0f) return;
    _AdvanceProgress(Abs(seconds));
    m_fWeight = _GetFadeWeight();
    _AdvanceStop(Abs(seconds));

    const float time = m_fWindowLength != 0.0f ? (m_fProgress - m_fWindowStart) / m_fWindowLength : 0.0f;
    m_fSampleTime = m_pClip->IsLooping() ? Fraction(time + m_fTimeOffset) : std::clamp(time, 0.0f, 1.0f);
}

void ActiveAnimation::_AdvanceProgress(float seconds) {
    if (m_fLength == 0.0f) {
        m_bActive = false;
        return;
    }
    m_fProgress += seconds / m_fLength;
    if (m_fProgress < 1.0f) return;
    if (m_pClip->IsLooping()) {
        // Only the first round fades in.
        m_fProgress = Fraction(m_fProgress);
        m_fFadeIn = m_fWindowStart = 0.0f;
        m_fWindowLength = m_fFadeOutStart = 1.0f;
    } else {
        m_fProgress = 1.0f;
        m_bActive = false;
    }
}

float ActiveAnimation::_GetFadeWeight() const {
    if (m_fProgress < m_fFadeIn) return Ease(m_fProgress / m_fFadeIn);
    return IsFadingOut() ? Ease((1.0f - m_fProgress) / (1.0f - m_fFadeOutStart)) : 1.0f;
}

void ActiveAnimation::_AdvanceStop(float seconds) {
    if (m_fStopDuration == 0.0f) return;
    m_fStopProgress += seconds / m_fStopDuration;
    if (m_fStopProgress <= 0.0f) m_fStopProgress = m_fStopDuration = 0.0f;
    if (m_fStopProgress > 1.0f) m_bActive = false;
    m_fWeight = std::max(0.0f, std::min(m_fWeight, 1.0f - m_fStopProgress));
}

bool ActiveAnimation::Stop(float fadeSeconds) {
    if (m_fStopDuration > 0.0f) return false;
    m_fStopDuration = Abs(fadeSeconds);
    return true;
}

void ActiveAnimation::Resume() {
    m_fStopDuration = -Abs(m_fStopDuration);
}

}  // namespace X7
