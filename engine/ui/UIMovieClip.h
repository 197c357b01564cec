// A widget that plays the frames of its face.
#pragma once

#include "engine/ui/UIArea.h"

namespace X7 {

class UIMovieClip : public UIArea {
public:
    X7_UI_CLASS("Movie Clip", UIArea)

    explicit UIMovieClip(UIRoot& root);

    // Frames count from 1. Starting fades the clip in, and stopping fades it out.
    void Start(int frame = 1);
    void Stop();
    // A clip that does not loop stops playing on its last frame.
    void SetLooping(bool on) { m_bLooping = on; }
    bool IsLooping() const { return m_bLooping; }
    bool IsPlaying() const { return m_bPlaying; }
    int GetFrame() const { return static_cast<int>(m_fPosition) + 1; }

    bool IsAnimating() const override { return m_bPlaying || UIArea::IsAnimating(); }

protected:
    void Animate() override;
    void OnLoaded() override;
    void OnDraw(UIDrawQueue& queue) const override;
    void Keys(UIKeys& keys) override;

private:
    float _GetFrameCount() const;
    void _PlayFrom(int frame);

    // In frames, from 0.
    float m_fPosition = 0;
    float m_fFrameRate = 12;
    bool m_bLooping = true;
    bool m_bPlaying = false;
    platform::Duration m_lastStep{};
};

}  // namespace X7
