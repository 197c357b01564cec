// A knob on a track, with a value from 0 to 1. An upright slider has 1 at the top, a level one at the right. Dragging
// fires the value-change slot.
#pragma once

#include <optional>

#include "engine/ui/UIArea.h"

namespace X7 {

class UISlider : public UIArea {
public:
    X7_UI_CLASS("Slider", UIArea)

    explicit UISlider(UIRoot& root);

    float GetValue() const { return m_fValue; }
    virtual void SetValue(float value) { Jump(value); }

protected:
    bool OnKey(Vector2i position, uint16_t key, bool pressed) override;
    bool OnMouseMove(Vector2i position, Vector2i movement) override;
    void OnCaptureLost() override { m_iGrip.reset(); }
    void OnLoaded() override { Jump(m_fValue); }
    void OnDraw(UIDrawQueue& queue) const override;
    void Keys(UIKeys& keys) override;

    // Sets the value and puts the knob there.
    virtual void Jump(float value);

    float m_fValue = 0;
    float m_fKnobValue = 0;

private:
    bool _IsUpright() const { return GetRect().GetHeight() > GetRect().GetWidth(); }
    int _GetLength() const { return std::max(GetRect().GetWidth(), GetRect().GetHeight()); }
    int _GetKnobLength() const;
    int _GetTravel() const;
    // From the end that means 0.
    int _GetDistance(Vector2i position) const;
    int _GetKnobDistance() const;
    UIRect _GetKnobRect() const;
    void _DragTo(Vector2i position);

    UIFacePart m_knob;
    int m_iKnobSize = 32;
    // While it is dragged: the pointer's distance along the knob.
    std::optional<int> m_iGrip;
};

// What layouts make of "Slider". A new value counts at once, while the knob glides to it; every later frame of the
// glide fires the value-change slot.
class UIAnimatedSlider : public UISlider {
public:
    using UISlider::UISlider;

    void SetValue(float value) override;
    bool IsAnimating() const override { return m_glide.IsRunning() || UISlider::IsAnimating(); }

protected:
    void Jump(float value) override;
    void Animate() override;
    void Keys(UIKeys& keys) override;

private:
    UITween m_glide;
    float m_fMoveTime = 0.1f;
};

}  // namespace X7
