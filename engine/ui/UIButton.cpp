#include "engine/ui/UIButton.h"

#include "engine/ui/UIKeys.h"
#include "engine/ui/UIRoot.h"

namespace X7 {

namespace {

constexpr float kDisabledCaptionAlpha = 0.4f;
constexpr int kIconGap = 6;

}  // namespace

UIButton::UIButton(UIRoot& root) : UICaptionedArea(root), m_icon(root) {
    SetFace("Button");
    SetSoundSet("button");
    SetReceivesEvents(true);
    GetLabel().SetAlign(UIAlign::Center);
}

void UIButton::SetState(unsigned bits, bool on) {
    m_uState = on ? m_uState | bits : m_uState & ~bits;
    if ((bits & Pressed) && m_eHold == Hold::Push) m_eHold = Hold::None;
}

void UIButton::SetEnabled(bool on) {
    SetState(Enabled, on);
    SetState(Highlighted | Pressed, false);
}

bool UIButton::OnKey(Vector2i position, uint16_t key, bool pressed) {
    const bool isMouse = Key::IsMouseButton(key);
    if (!IsEnabled()) return isMouse;
    if (key != Key::MouseLeft) return UIArea::OnKey(position, key, pressed) || isMouse;

    const GUtWeak<UIButton> self = this;
    const bool wasPressed = IsPressed();
    if (pressed) PlaySound("click");
    const bool reported = OnLeftButton(pressed, GetRegion().Contains(position));
    if (KeepsState() && IsPressed() != wasPressed) GetEvents().m_onStateChange(this);
    if (self && reported) UIArea::OnKey(position, key, pressed);
    return true;
}

bool UIButton::OnLeftButton(bool pressed, bool inside) {
    if (pressed) {
        m_eHold = !m_bSticky ? Hold::Push : IsPressed() ? Hold::Unlatch : Hold::Latch;
        m_uState |= Pressed;
        return m_eHold != Hold::Unlatch;
    }
    const Hold hold = std::exchange(m_eHold, Hold::None);
    if (hold == Hold::Latch || (hold == Hold::Unlatch && !inside)) return false;
    if (hold != Hold::None) m_uState &= ~Pressed;
    return true;
}

void UIButton::OnCaptureLost() {
    if (std::exchange(m_eHold, Hold::None) == Hold::Push) m_uState &= ~Pressed;
}

void UIButton::OnMouseOver(bool entered) {
    SetState(Highlighted, entered && IsEnabled());
    UIArea::OnMouseOver(entered);
}

void UIButton::OnFocus(bool gained) {
    m_bFocusedByKeyboard = gained && !GetRoot().GetRouter().IsAnyMouseButtonDown();
    UIArea::OnFocus(gained);
}

UILook UIButton::GetLook() const {
    const bool lit = (m_uState & Highlighted) || m_bFocusedByKeyboard;
    if (!IsEnabled()) return UILook::Disabled;
    // Letting go out here would be no click, and the button shows it.
    if (m_eHold == Hold::Push && !IsHovered()) return UILook::Normal;
    if (IsPressed()) return lit ? UILook::PressedHover : UILook::Pressed;
    return lit ? UILook::Hover : UILook::Normal;
}

float UIButton::GetCaptionAlpha() const {
    return IsEnabled() ? 1 : kDisabledCaptionAlpha;
}

void UIButton::OnDraw(UIDrawQueue& queue) const {
    const UITextPart& label = GetLabel();
    UIRect captionRect = GetRect();
    GetPicture().Draw(queue, GetRect(), GetLook());

    // The icon leads the caption, and the two are aligned as one.
    if (const int iconWidth = m_icon.GetNaturalSize().x) {
        const int lead = iconWidth + (GetText().IsEmpty() ? 0 : kIconGap);
        const UIRect box = GetRect().Inset(label.GetPadding());
        const int left = label.AlignedLeft(box, lead + label.MeasureWidth());
        m_icon.DrawCentered(queue, {left, box.top, left + iconWidth, box.bottom}, GetLook());
        captionRect.left += lead;
    }
    label.Draw(queue, captionRect, GetCaptionAlpha());
}

void UIButton::Keys(UIKeys& keys) {
    UICaptionedArea::Keys(keys);
    m_icon.Keys(keys, "Icon");
    keys("Sticky", m_bSticky);
    if (bool enabled = IsEnabled(); keys("Enabled", enabled)) SetState(Enabled, enabled);
    if (bool pressed = IsPressed(); keys("Pressed", pressed)) SetState(Pressed, pressed);
}

}  // namespace X7
