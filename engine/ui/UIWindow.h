// A frame with a title bar by which it can be dragged. Its children are laid out below the bar.
#pragma once

#include <optional>

#include "engine/ui/UIFrame.h"
#include "engine/ui/UITextPart.h"

namespace X7 {

class UIWindow : public UIAnimatedFrame {
public:
    X7_UI_CLASS("Window", UIAnimatedFrame)

    explicit UIWindow(UIRoot& root);

    UITextPart& GetTitleLabel() { return m_title; }
    void SetTitle(String text) { m_title.SetText(std::move(text)); }
    const String& GetTitle() const { return m_title.GetText(); }
    uint8_t GetTitlebarHeight() const { return static_cast<uint8_t>(m_iTitlebarHeight); }

    // These play the sounds "open" and "close" when they change anything.
    void Show(float seconds = 0) override;
    void Hide(float seconds = 0) override;

protected:
    bool OnKey(Vector2i position, uint16_t key, bool pressed) override;
    bool OnMouseMove(Vector2i position, Vector2i movement) override;
    void OnPressWithin() override { BringToFront(); }
    void OnCaptureLost() override { m_vGrip.reset(); }
    void OnDraw(UIDrawQueue& queue) const override;
    UIRect GetClientRect() const override { return GetRect().Inset({0, m_iTitlebarHeight, 0, 0}); }
    void Keys(UIKeys& keys) override;

private:
    UIRect _GetTitlebar() const;

    UITextPart m_title;
    int m_iTitlebarHeight = 32;
    bool m_bMovable = true;
    // While it is dragged: the pointer's place within the window.
    std::optional<Vector2i> m_vGrip;
};

}  // namespace X7
