#include "engine/ui/UICheckbox.h"

#include "engine/ui/UIDrawQueue.h"

namespace X7 {

namespace {

constexpr UIInsets kCaptionPadding{7, 0, 0, 0};

}  // namespace

UICheckbox::UICheckbox(UIRoot& root) : UIButton(root) {
    SetFace("Checkbox");
    GetLabel().SetAlign(UIAlign::Left);
    GetLabel().SetPadding(kCaptionPadding);
}

bool UICheckbox::OnLeftButton(bool pressed, bool inside) {
    if (!pressed && inside) SetChecked(!IsChecked());
    return true;
}

void UICheckbox::OnDraw(UIDrawQueue& queue) const {
    const UIRect& rect = GetRect();
    const int boxRight = rect.left + GetPicture().GetNaturalSize().x;
    // A disabled box must still tell whether it is ticked.
    const UILook look = IsEnabled() ? GetLook() : IsChecked() ? UILook::Pressed : UILook::Normal;
    const UIDrawQueue::Scope dimmed(queue, GetCaptionAlpha());
    GetPicture().DrawCentered(queue, {rect.left, rect.top, boxRight, rect.bottom}, look);
    GetLabel().Draw(queue, {boxRight, rect.top, rect.right, rect.bottom});
}

}  // namespace X7
