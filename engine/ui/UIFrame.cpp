#include "engine/ui/UIFrame.h"

#include <cmath>

#include "engine/ui/UIRoot.h"

namespace X7 {

UIFrame::UIFrame(UIRoot& root) : UIArea(root) {
    SetReceivesEvents(true);
}

bool UIFrame::OnKey(Vector2i position, uint16_t key, bool pressed) {
    if (GetEvents().m_onKey) return UIArea::OnKey(position, key, pressed);
    if (!Key::IsMouseButton(key) || GetFace().IsEmpty()) return false;

    // A panel within a dialog leaves the dialog its say, but nothing behind them gets the click.
    for (UIArea* above = GetParent(); above; above = above->GetParent()) {
        if (!above->ReceivesEvents() || !above->GetEvents().m_onKey) continue;
        above->GetEvents().m_onKey(above, position, key, pressed);
        break;
    }
    return true;
}

Vector2f UIFrame::GetDistanceTo(float x, float y, bool absolute) {
    UpdateLayout();
    const Vector2f scale = absolute ? Vector2f(1, 1) : Vector2f(GetRoot().GetScreenSize());
    return {x * scale.x - GetRect().left, y * scale.y - GetRect().top};
}

void UIFrame::MoveTo(float x, float y, float, bool absolute) {
    MoveBy(GetDistanceTo(x, y, absolute));
}

void UIAnimatedFrame::MoveTo(float x, float y, float seconds, bool absolute) {
    m_move.Stop();
    if (!(seconds > 0)) return UIFrame::MoveTo(x, y, seconds, absolute);
    m_vDistance = GetDistanceTo(x, y, absolute);
    m_vCovered = {};
    m_move.Start(0, 1, seconds);
    StartAnimating();
}

void UIAnimatedFrame::Animate() {
    UIFrame::Animate();
    if (!m_move.IsRunning()) return;
    // Whole pixels add up exactly, however many frames the move takes.
    const float progress = m_move.Step();
    const Vector2f covered(std::round(m_vDistance.x * progress), std::round(m_vDistance.y * progress));
    MoveBy({covered.x - m_vCovered.x, covered.y - m_vCovered.y});
    m_vCovered = covered;
}

}  // namespace X7
