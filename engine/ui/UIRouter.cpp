#include "engine/ui/UIRouter.h"

namespace X7 {

namespace {

bool TakesInput(const UIArea* area) {
    return area && area->ReceivesEvents() && area->IsShown();
}

}  // namespace

template <class Visit>
bool UIRouter::_VisitHitsWithin(UIArea& area, Vector2i position, Visit& visit) {
    const bool inside = area.GetRegion().Contains(position);
    if (area._GetTargetAlpha() <= 0 || (area.m_bClips && !inside)) return false;
    for (auto child = area.m_aChildren.rbegin(); child != area.m_aChildren.rend(); ++child) {
        if (_VisitHitsWithin(**child, position, visit)) return true;
    }
    return inside && area.ReceivesEvents() && visit(area);
}

// Stops at the first for which `visit` is true.
template <class Visit>
bool UIRouter::_VisitHits(Vector2i position, Visit visit) const {
    if (TakesInput(m_pFocus)) {
        const UIRect popup = m_pFocus->GetPopupRect();
        if (!popup.IsEmpty() && popup.Contains(position) && visit(*m_pFocus)) return true;
    }
    return _VisitHitsWithin(m_desktop, position, visit);
}

template <class Deliver>
bool UIRouter::_Offer(const Chain& chain, Deliver deliver) {
    return std::any_of(chain.begin(), chain.end(), [&](UIArea* area) { return TakesInput(area) && deliver(*area); });
}

UIArea* UIRouter::FindTopmost(Vector2i position) const {
    UIArea* topmost = nullptr;
    _VisitHits(position, [&](UIArea& area) {
        topmost = &area;
        return true;
    });
    return topmost;
}

UIRouter::Chain UIRouter::_CollectHits(Vector2i position) const {
    Chain hits;
    _VisitHits(position, [&](UIArea& area) {
        hits.emplace_back(&area);
        return false;
    });
    return hits;
}

UIRouter::Chain UIRouter::_CollectAncestry(UIArea* area) {
    Chain ancestry;
    for (; area; area = area->GetParent()) ancestry.emplace_back(area);
    return ancestry;
}

bool UIRouter::IsAnyMouseButtonDown() const {
    return m_keys[Key::MouseLeft] || m_keys[Key::MouseRight] || m_keys[Key::MouseMiddle] || m_keys[Key::MouseExtra];
}

bool UIRouter::OnKey(Vector2i position, uint16_t key, bool down) {
    if (Key::IsMouseButton(key)) {
        m_vMouse = position;
        return down ? _OnMousePress(position, key) : _OnMouseRelease(position, key);
    }
    if (key < Key::kCount) m_keys[key] = down;
    return _Offer(_CollectAncestry(m_pFocus), [&](UIArea& area) { return area.OnKey(position, key, down); });
}

bool UIRouter::_OnMousePress(Vector2i position, uint16_t key) {
    const GUtWeak<UIRouter> self = this;
    // If this button still counts as held, its release went to another program.
    m_keys[key] = false;
    if (!IsAnyMouseButtonDown()) _SetCapture(nullptr);
    m_keys[key] = true;

    _UpdateHover();
    if (self) _CloseTooltip();
    if (!self) return true;

    // A further button joins the one that is held.
    GUtWeak<UIArea> target = m_pCapture;
    const Chain chain = target ? _CollectAncestry(target) : _CollectHits(position);
    if (chain.empty()) SetKeyboardFocus(nullptr);
    const bool consumed = _Offer(chain, [&](UIArea& area) {
        // An ancestor only hears of a press that is its descendant's.
        if (!target || !target->IsWithin(&area)) {
            target = &area;
            _GivePress(area);
            if (!target) return true;
        }
        return area.OnKey(position, key, true);
    });
    if (self) m_consumed[key] = consumed;
    return consumed;
}

void UIRouter::_GivePress(UIArea& area) {
    _SetCapture(&area);
    for (UIArea* within = &area; within; within = within->GetParent()) within->OnPressWithin();
    SetKeyboardFocus(&area);
}

bool UIRouter::_OnMouseRelease(Vector2i position, uint16_t key) {
    const GUtWeak<UIRouter> self = this;
    const bool pressConsumed = m_consumed[key];
    m_keys[key] = false;
    m_consumed[key] = false;

    const bool consumed =
        _Offer(_CollectAncestry(m_pCapture), [&](UIArea& area) { return area.OnKey(position, key, false); });
    if (self && !IsAnyMouseButtonDown()) _SetCapture(nullptr);
    return consumed || pressConsumed;
}

bool UIRouter::OnChar(char16_t character) {
    return _Offer(_CollectAncestry(m_pFocus), [&](UIArea& area) { return area.OnChar(character); });
}

bool UIRouter::OnWheel(Vector2i position, float notches) {
    return _Offer(_CollectAncestry(m_pFocus), [&](UIArea& area) { return area.OnScroll(position, notches); });
}

bool UIRouter::OnMouseMove(Vector2i position, Vector2i movement) {
    const GUtWeak<UIRouter> self = this;
    m_vMouse = position;
    _UpdateHover();
    if (!self) return true;
    return _Offer(_CollectAncestry(m_pCapture ? m_pCapture : m_pHovered),
                  [&](UIArea& area) { return area.OnMouseMove(position, movement); });
}

void UIRouter::Update(float tooltipDelay) {
    const GUtWeak<UIRouter> self = this;
    _UpdateHover();
    if (!self || !m_hoverStart || IsAnyMouseButtonDown() || SecondsSince(*m_hoverStart) < tooltipDelay) return;

    m_hoverStart.reset();
    m_pTooltipOwner = m_pHovered;
    UIArea* owner = m_pTooltipOwner;
    const bool handled = !owner || owner->GetEvents().m_onTooltip(owner, true);
    if (self) m_bShowsTooltipText = !handled;
}

void UIRouter::Reset() {
    m_pHovered = m_pFocus = m_pCapture = m_pTooltipOwner = nullptr;
    m_hoverStart.reset();
}

void UIRouter::SetKeyboardFocus(UIArea* area) {
    if (area == m_pFocus) return;
    const GUtWeak<UIArea> gaining = area;
    if (UIArea* losing = std::exchange(m_pFocus, gaining)) losing->OnFocus(false);
    // The loser's handler may have passed the focus on.
    if (gaining && gaining->HasKeyboardFocus()) gaining->OnFocus(true);
}

void UIRouter::HandOverCapture(UIArea* area) {
    if (IsAnyMouseButtonDown()) _SetCapture(area);
}

void UIRouter::_SetCapture(UIArea* area) {
    if (area == m_pCapture) return;
    for (UIArea* losing = m_pCapture; losing; losing = losing->GetParent()) losing->OnCaptureLost();
    m_pCapture = area;
}

void UIRouter::_UpdateHover() {
    const GUtWeak<UIArea> entering = m_vMouse ? FindTopmost(*m_vMouse) : nullptr;
    if (entering.Get() == m_pHovered.Get()) return;

    const GUtWeak<UIArea> leaving = std::exchange(m_pHovered, entering);
    _CloseTooltip();
    if (leaving) leaving->OnMouseOver(false);
    // While a widget lives, so does this router.
    if (!entering) return;
    m_hoverStart = platform::Now();
    entering->OnMouseOver(true);
}

void UIRouter::_CloseTooltip() {
    m_hoverStart.reset();
    m_bShowsTooltipText = false;
    if (UIArea* owner = std::exchange(m_pTooltipOwner, nullptr)) owner->GetEvents().m_onTooltip(owner, false);
}

}  // namespace X7
