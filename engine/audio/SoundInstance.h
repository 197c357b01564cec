// One playing of a sound. Without a voice (no device, or none to spare) it runs its course by the clock, unheard.
#pragma once

#include <memory>

#include "engine/audio/Fader.h"
#include "engine/audio/ISoundInstance.h"
#include "engine/audio/Voice.h"

namespace X7 {

class Audio;

class SoundInstance final : public ISoundInstance {
public:
    struct Settings {
        int layer;
        bool repeat;
        bool autoDestroy;
    };

    SoundInstance(Audio& audio, const SoundClip& clip, Settings settings)
        : m_audio(audio), m_pClip(&clip), m_settings(settings) {}

    void DestroySelf() override;
    void Play() override;
    void Stop(float fadeSeconds) override;
    bool IsPlaying() const override;
    void SetVolume(float volume, float fadeSeconds) override;
    float GetVolume() const override;

    // For the audio object, which holds its lock meanwhile.
    void Start(float fadeInSeconds);
    void Update();
    void ApplyGain();
    // Lets go of the clip, for good.
    void Detach();
    bool IsDisposable() const { return m_settings.autoDestroy && !m_bPlaying; }

private:
    float _GetGain() const;
    bool _IsFadingOut() const { return m_envelope.GetTarget() == 0; }
    void _Halt();

    Audio& m_audio;
    const SoundClip* m_pClip;
    Settings m_settings;
    Fader m_volume;
    // The fades of starting and stopping, apart from the volume so that a restart finds that unchanged.
    Fader m_envelope;
    bool m_bPlaying = false;
    platform::Duration m_start{};
    std::unique_ptr<Voice> m_pVoice;
};

}  // namespace X7
