#include "engine/ui/UIMovieClip.h"

#include <cmath>

#include "engine/ui/UIKeys.h"

namespace X7 {

namespace {

constexpr float kFadeSeconds = 0.25f;
constexpr float kHighestFrameRate = 1000;

}  // namespace

UIMovieClip::UIMovieClip(UIRoot& root) : UIArea(root) {
    SetFace("Spinner");
}

float UIMovieClip::_GetFrameCount() const {
    const UIFace* face = GetPicture().Resolve();
    return face && !face->m_aFrames.empty() ? face->m_aFrames.size() : 1;
}

void UIMovieClip::_PlayFrom(int frame) {
    m_fPosition = std::clamp<float>(frame, 1, _GetFrameCount()) - 1;
    m_bPlaying = true;
    m_lastStep = platform::Now();
    StartAnimating();
}

void UIMovieClip::Start(int frame) {
    _PlayFrom(frame);
    Show(kFadeSeconds);
}

void UIMovieClip::Stop() {
    m_bPlaying = false;
    Hide(kFadeSeconds);
}

void UIMovieClip::OnLoaded() {
    if (m_bPlaying) _PlayFrom(1);
}

void UIMovieClip::Animate() {
    UIArea::Animate();
    if (!m_bPlaying) return;
    m_fPosition += SecondsSince(m_lastStep) * m_fFrameRate;
    m_lastStep = platform::Now();

    const float count = _GetFrameCount();
    if (m_fPosition < count) return;
    m_bPlaying = m_bLooping;
    m_fPosition = m_bLooping ? std::fmod(m_fPosition, count) : count - 1;
}

void UIMovieClip::OnDraw(UIDrawQueue& queue) const {
    GetPicture().DrawFrame(queue, GetRect(), static_cast<size_t>(m_fPosition));
}

void UIMovieClip::Keys(UIKeys& keys) {
    UIArea::Keys(keys);
    keys("Frame Rate", m_fFrameRate, 0, kHighestFrameRate);
    keys("Loop", m_bLooping);
    keys("Playing", m_bPlaying);
}

}  // namespace X7
