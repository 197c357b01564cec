// A button whose pressed bit is its tick. A click toggles it before the key slot hears of the release.
#pragma once

#include "engine/ui/UIButton.h"

namespace X7 {

class UICheckbox : public UIButton {
public:
    X7_UI_CLASS("Checkbox", UIButton)

    explicit UICheckbox(UIRoot& root);

    bool IsChecked() const { return IsPressed(); }
    void SetChecked(bool on) { SetState(Pressed, on); }

protected:
    bool OnLeftButton(bool pressed, bool inside) override;
    bool KeepsState() const override { return true; }
    void OnDraw(UIDrawQueue& queue) const override;
};

}  // namespace X7
