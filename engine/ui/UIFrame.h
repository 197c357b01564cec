// A container that takes events. One that shows a face and has no key handler stops the clicks that reach it.
#pragma once

#include "engine/ui/UIArea.h"

namespace X7 {

class UIFrame : public UIArea {
public:
    X7_UI_CLASS("Frame", UIArea)

    explicit UIFrame(UIRoot& root);

    // Takes the top left corner to a place on the screen: in pixels, or else in fractions of the screen's size. Only
    // an animated frame takes time over it.
    virtual void MoveTo(float x, float y, float seconds = 0, bool absolute = true);

protected:
    bool OnKey(Vector2i position, uint16_t key, bool pressed) override;

    Vector2f GetDistanceTo(float x, float y, bool absolute);
    void MoveBy(Vector2f offset) { GetRegion().Adjust(offset.x, offset.y, offset.x, offset.y); }
};

// What layouts make of "Frame".
class UIAnimatedFrame : public UIFrame {
public:
    using UIFrame::UIFrame;

    void MoveTo(float x, float y, float seconds = 0, bool absolute = true) override;
    bool IsAnimating() const override { return m_move.IsRunning() || UIFrame::IsAnimating(); }

protected:
    void Animate() override;
    void OnLoaded() override { m_move.Stop(); }

private:
    UITween m_move;
    Vector2f m_vDistance;
    Vector2f m_vCovered;
};

}  // namespace X7
