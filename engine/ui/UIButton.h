// A push button. Its key slot hears both the press and the release, the release even outside it; a disabled button's
// hears nothing. It stops every mouse button.
#pragma once

#include "engine/ui/UILabel.h"

namespace X7 {

class UIButton : public UICaptionedArea {
public:
    X7_UI_CLASS("Button", UIArea)

    enum State : unsigned { Enabled = 1, Highlighted = 2, Pressed = 4 };

    explicit UIButton(UIRoot& root);

    unsigned GetState() const { return m_uState; }
    // A pressed bit that is set here outlasts the release of the mouse button.
    void SetState(unsigned bits, bool on);
    // Also clears Highlighted and Pressed.
    void SetEnabled(bool on);
    bool IsEnabled() const { return m_uState & Enabled; }
    bool IsPressed() const { return m_uState & Pressed; }

    // It latches on one click, reporting only the press, and lets go on the next, reporting only the release.
    void SetSticky(bool on) { m_bSticky = on; }
    UIFacePart& GetIcon() { return m_icon; }

protected:
    bool OnKey(Vector2i position, uint16_t key, bool pressed) override;
    void OnMouseOver(bool entered) override;
    void OnFocus(bool gained) override;
    void OnCaptureLost() override;
    void OnDraw(UIDrawQueue& queue) const override;
    void Keys(UIKeys& keys) override;

    // The left mouse button. Returns whether the key slot is to hear of it.
    virtual bool OnLeftButton(bool pressed, bool inside);
    // Whether the pressed bit is a setting, which the state-change slot follows.
    virtual bool KeepsState() const { return m_bSticky; }
    UILook GetLook() const;
    float GetCaptionAlpha() const;

private:
    // What the mouse button that is being held will do on its release.
    enum class Hold { None, Push, Latch, Unlatch };

    UIFacePart m_icon;
    unsigned m_uState = Enabled;
    Hold m_eHold = Hold::None;
    bool m_bSticky = false;
    bool m_bFocusedByKeyboard = false;
};

}  // namespace X7
