// The clock of one clip playing on one model: how far it is, and how strongly it shows as it fades in and out.
#pragma once

namespace X7 {

class Animation;

class ActiveAnimation {
public:
    // A looping clip starts at the sample time `phase`.
    explicit ActiveAnimation(Animation& clip, float phase = 0.0f);

    Animation& GetClip() const { return *m_pClip; }
    bool IsActive() const { return m_bActive; }
    // In seconds, with the fades.
    float GetLength() const { return m_fLength; }
    float GetRemainingTime() const { return (1.0f - m_fProgress) * m_fLength; }
    // These run from 0 to 1.
    float GetSampleTime() const { return m_fSampleTime; }
    float GetWeight() const { return m_fWeight; }
    // In the clip's own fade-out, not in that of a stop.
    bool IsFadingOut() const { return m_fProgress > m_fFadeOutStart; }

    void Advance(float seconds);
    // Fades it out and ends it. False when a stop is under way already.
    bool Stop(float fadeSeconds);
    // Turns a stop around.
    void Resume();

private:
    void _AdvanceProgress(float seconds);
    void _AdvanceStop(float seconds);
    float _GetFadeWeight() const;

    Animation* m_pClip;
    bool m_bActive = true;
    float m_fLength = 0.0f;
    float m_fWeight = 0.0f;
    float m_fSampleTime = 0.0f;
    float m_fTimeOffset;

    // Shares of the length. The window is the stretch in which the sample time runs from 0 to 1.
    float m_fProgress = 0.0f;
    float m_fFadeIn = 0.0f;
    float m_fWindowStart = 0.0f;
    float m_fWindowLength = 1.0f;
    float m_fFadeOutStart = 1.0f;

    // Seconds; 0 without a stop, and negative while one is being taken back.
    float m_fStopDuration = 0.0f;
    float m_fStopProgress = 0.0f;
};

}  // namespace X7
