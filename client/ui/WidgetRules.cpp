#include "client/ui/WidgetRules.h"

#include "engine/ui/UIButton.h"

namespace X7 {

bool IsClick(const UIArea* widget, Vector2i position, uint16_t key, bool pressed, ClickRule rule) {
    if (!widget || pressed != (rule == ClickRule::LeftPress)) return false;
    if (rule == ClickRule::LeftOrEnter && IsEnterKey(key)) return true;
    const bool counts = rule == ClickRule::AnyButRight ? key != Key::MouseRight : key == Key::MouseLeft;
    return counts && widget->GetRegion().Contains(position);
}

bool ConsumeAllKeys(UIArea*, Vector2i, uint16_t, bool) {
    return true;
}

bool ConsumeMouseKeys(UIArea*, Vector2i, uint16_t key, bool) {
    return IsMouseCode(key);
}

bool AcceptDigitsOnly(UIArea*, char16_t character) {
    return IsDigit(character);
}

void SetShown(UIArea* widget, bool shown, float fade) {
    if (widget) shown ? widget->Show(fade) : widget->Hide(fade);
}

void ShowInFront(UIArea* widget, float fade) {
    if (!widget) return;
    widget->Show(fade);
    widget->BringToFront();
}

bool IsOpen(const UIArea* widget) {
    constexpr float kLeastOpenAlpha = 0.1f;
    return widget && widget->GetAlpha() >= kLeastOpenAlpha;
}

void SetWidgetText(UICaptionedArea* widget, String text) {
    if (widget) widget->SetText(std::move(text));
}

String GetWidgetText(const UICaptionedArea* widget) {
    return widget ? widget->GetText() : String();
}

void SetPressed(UIButton* button, bool pressed) {
    if (button) button->SetState(UIButton::Pressed, pressed);
}

void SetUsable(UIButton* button, bool usable) {
    if (!button) return;
    button->SetEnabled(usable);
    button->SetReceivesEvents(usable);
}

}  // namespace X7
