#include "engine/ui/UISlider.h"

#include <cmath>

#include "engine/ui/UIKeys.h"

namespace X7 {

namespace {

constexpr int kLongestKnob = 1024;
constexpr float kLongestMoveTime = 60;

}  // namespace

UISlider::UISlider(UIRoot& root) : UIArea(root), m_knob(root, "Knob") {
    SetFace("Track");
    SetReceivesEvents(true);
}

void UISlider::Jump(float value) {
    m_fValue = m_fKnobValue = ClampToUnit(value);
}

int UISlider::_GetKnobLength() const {
    return std::min(m_iKnobSize, _GetLength() / 2);
}

int UISlider::_GetTravel() const {
    return std::max(_GetLength() - _GetKnobLength(), 1);
}

int UISlider::_GetDistance(Vector2i position) const {
    return _IsUpright() ? GetRect().bottom - position.y : position.x - GetRect().left;
}

int UISlider::_GetKnobDistance() const {
    return static_cast<int>(std::lround(m_fKnobValue * _GetTravel()));
}

UIRect UISlider::_GetKnobRect() const {
    const int before = _GetKnobDistance();
    const int after = _GetTravel() - before;
    return GetRect().Inset(_IsUpright() ? UIInsets{0, after, 0, before} : UIInsets{before, 0, after, 0});
}

bool UISlider::OnKey(Vector2i position, uint16_t key, bool pressed) {
    const GUtWeak<UISlider> self = this;
    if (key == Key::MouseLeft && !pressed) {
        m_iGrip.reset();
    } else if (key == Key::MouseLeft && _GetKnobRect().Contains(position)) {
        m_iGrip = _GetDistance(position) - _GetKnobDistance();
    } else if (key == Key::MouseLeft) {
        m_iGrip = _GetKnobLength() / 2;
        _DragTo(position);
    }
    return !self || UIArea::OnKey(position, key, pressed) || Key::IsMouseButton(key);
}

bool UISlider::OnMouseMove(Vector2i position, Vector2i movement) {
    if (!m_iGrip) return UIArea::OnMouseMove(position, movement);
    _DragTo(position);
    return true;
}

void UISlider::_DragTo(Vector2i position) {
    const float value = ClampToUnit(static_cast<float>(_GetDistance(position) - *m_iGrip) / _GetTravel());
    if (value == m_fValue) return;
    Jump(value);
    GetEvents().m_onValueChange(this);
}

void UISlider::OnDraw(UIDrawQueue& queue) const {
    UIArea::OnDraw(queue);
    m_knob.Draw(queue, _GetKnobRect(), m_iGrip ? UILook::Pressed : IsHovered() ? UILook::Hover : UILook::Normal);
}

void UISlider::Keys(UIKeys& keys) {
    UIArea::Keys(keys);
    m_knob.Keys(keys, "Knob");
    keys("Knob Size", m_iKnobSize, 1, kLongestKnob);
    keys("Value", m_fValue, 0, 1);
}

void UIAnimatedSlider::SetValue(float value) {
    value = ClampToUnit(value);
    if (value == m_fValue) return;
    m_fValue = value;
    m_glide.Start(m_fKnobValue, value, m_fMoveTime);
    StartAnimating();
}

void UIAnimatedSlider::Jump(float value) {
    m_glide.Stop();
    UISlider::Jump(value);
}

void UIAnimatedSlider::Animate() {
    UISlider::Animate();
    if (!m_glide.IsRunning()) return;
    m_fKnobValue = m_glide.Step();
    GetEvents().m_onValueChange(this);
}

void UIAnimatedSlider::Keys(UIKeys& keys) {
    UISlider::Keys(keys);
    keys("Move Time", m_fMoveTime, 0, kLongestMoveTime);
}

}  // namespace X7
