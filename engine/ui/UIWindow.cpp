#include "engine/ui/UIWindow.h"

#include "engine/ui/UIDrawQueue.h"
#include "engine/ui/UIKeys.h"
#include "engine/ui/UIRoot.h"

namespace X7 {

namespace {

// The right side leaves room for a close button.
constexpr UIInsets kTitlePadding{14, 0, 36, 0};

}  // namespace

UIWindow::UIWindow(UIRoot& root) : UIAnimatedFrame(root), m_title(root) {
    SetFace("Window");
    SetSoundSet("window");
    m_title.SetPadding(kTitlePadding);
}

void UIWindow::Show(float seconds) {
    const bool wasShown = IsShown();
    UIAnimatedFrame::Show(seconds);
    if (!wasShown && IsShown()) PlaySound("open");
}

void UIWindow::Hide(float seconds) {
    if (IsShown()) PlaySound("close");
    UIAnimatedFrame::Hide(seconds);
}

UIRect UIWindow::_GetTitlebar() const {
    const UIRect& rect = GetRect();
    return {rect.left, rect.top, rect.right, rect.top + m_iTitlebarHeight};
}

bool UIWindow::OnKey(Vector2i position, uint16_t key, bool pressed) {
    if (key == Key::MouseLeft) {
        m_vGrip.reset();
        const bool onTitlebar = m_iTitlebarHeight > 0 && _GetTitlebar().Contains(position);
        if (pressed && m_bMovable && onTitlebar) m_vGrip = position - Vector2i(GetRect().left, GetRect().top);
    }
    // A window keeps a click to itself, where a frame would offer it to those above.
    // NOLINTNEXTLINE(bugprone-parent-virtual-call)
    return UIArea::OnKey(position, key, pressed) || Key::IsMouseButton(key);
}

bool UIWindow::OnMouseMove(Vector2i position, Vector2i movement) {
    if (!m_vGrip) return UIAnimatedFrame::OnMouseMove(position, movement);
    // The spot that the player holds stays on the screen, so the window can always be fetched back.
    const Vector2i screen = GetRoot().GetScreenSize();
    const int x = std::max(std::min<int>(position.x, screen.x), 0) - m_vGrip->x;
    const int y = std::max(std::min<int>(position.y, screen.y) - m_vGrip->y, 0);
    MoveTo(x, y);
    return true;
}

void UIWindow::OnDraw(UIDrawQueue& queue) const {
    UIAnimatedFrame::OnDraw(queue);
    const UIDrawQueue::Scope clip(queue, _GetTitlebar().Inset(m_title.GetPadding()));
    m_title.Draw(queue, _GetTitlebar());
}

void UIWindow::Keys(UIKeys& keys) {
    UIAnimatedFrame::Keys(keys);
    m_title.Keys(keys, "Title");
    keys("Titlebar Height", m_iTitlebarHeight, 0, UINT8_MAX);
    keys("Movable", m_bMovable);
}

}  // namespace X7
