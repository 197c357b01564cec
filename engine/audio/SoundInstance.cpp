#include "engine/audio/SoundInstance.h"

#include "engine/audio/Audio.h"

namespace X7 {

void SoundInstance::DestroySelf() {
    m_audio._Destroy(*this);
}

void SoundInstance::Play() {
    const std::lock_guard lock(m_audio.m_mutex);
    Update();
    if (!m_bPlaying) return Start(0);
    if (_IsFadingOut()) m_envelope.FadeTo(1, 0);
    ApplyGain();
}

void SoundInstance::Stop(float fadeSeconds) {
    const std::lock_guard lock(m_audio.m_mutex);
    if (!_IsFadingOut() || fadeSeconds < m_envelope.GetSecondsLeft()) m_envelope.FadeTo(0, fadeSeconds);
    Update();
}

bool SoundInstance::IsPlaying() const {
    const std::lock_guard lock(m_audio.m_mutex);
    return m_bPlaying;
}

void SoundInstance::SetVolume(float volume, float fadeSeconds) {
    const std::lock_guard lock(m_audio.m_mutex);
    m_volume.FadeTo(volume, fadeSeconds);
    ApplyGain();
}

float SoundInstance::GetVolume() const {
    const std::lock_guard lock(m_audio.m_mutex);
    return m_volume.GetTarget();
}

void SoundInstance::Start(float fadeInSeconds) {
    if (!m_pClip) return;
    m_envelope.FadeTo(0, 0);
    m_envelope.FadeTo(1, fadeInSeconds);
    m_bPlaying = true;
    m_start = platform::Now();
    if (m_audio.HasDevice()) m_pVoice = Voice::Start(*m_pClip, m_settings.repeat, _GetGain());
}

void SoundInstance::Update() {
    if (!m_bPlaying) return;
    const bool fadedOut = _IsFadingOut() && m_envelope.GetSecondsLeft() == 0;
    const bool timeIsUp =
        !m_settings.repeat && platform::Now() - m_start >= std::chrono::duration<float>(m_pClip->seconds);
    if (fadedOut || (m_pVoice ? !m_pVoice->Update() : timeIsUp)) return _Halt();
    ApplyGain();
}

void SoundInstance::ApplyGain() {
    if (m_pVoice) m_pVoice->SetGain(_GetGain());
}

void SoundInstance::Detach() {
    _Halt();
    m_pClip = nullptr;
}

float SoundInstance::_GetGain() const {
    return m_volume.GetValue() * m_envelope.GetValue() * m_audio._FindLayer(m_settings.layer).GetValue();
}

void SoundInstance::_Halt() {
    m_bPlaying = false;
    m_pVoice.reset();
}

}  // namespace X7
