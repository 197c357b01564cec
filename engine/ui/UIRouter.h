// Takes input events to the widgets, and keeps track of hover, focus, capture and the tooltip's owner. Any slot that it
// fires may delete widgets or the whole UI, so it holds nothing but weak handles across a call.
#pragma once

#include <bitset>
#include <optional>
#include <vector>

#include "engine/ui/UIArea.h"

namespace X7 {

class UIRouter : public GUtWeakTarget {
public:
    explicit UIRouter(UIArea& desktop) : m_desktop(desktop) {}

    bool OnKey(Vector2i position, uint16_t key, bool down);
    bool OnChar(char16_t character);
    bool OnMouseMove(Vector2i position, Vector2i movement);
    bool OnWheel(Vector2i position, float notches);
    // Follows widgets that have moved under a resting pointer, and opens the tooltip when it is due.
    void Update(float tooltipDelay);
    // Fires no slot.
    void Reset();

    void SetKeyboardFocus(UIArea* area);
    // Gives the area the moves and the release of the mouse button that is being held, if any.
    void HandOverCapture(UIArea* area);

    UIArea* FindTopmost(Vector2i position) const;
    UIArea* GetHovered() const { return m_pHovered; }
    UIArea* GetKeyboardFocus() const { return m_pFocus; }
    // The area whose own tooltip text is to be shown now.
    UIArea* GetTooltipArea() const { return m_bShowsTooltipText ? m_pTooltipOwner.Get() : nullptr; }
    Vector2i GetMousePosition() const { return m_vMouse.value_or(Vector2i()); }
    bool IsKeyDown(int key) const { return key >= 0 && key < Key::kCount && m_keys[key]; }
    bool IsAnyMouseButtonDown() const;

private:
    using Chain = std::vector<GUtWeak<UIArea>>;

    template <class Visit>
    bool _VisitHits(Vector2i position, Visit visit) const;
    template <class Visit>
    static bool _VisitHitsWithin(UIArea& area, Vector2i position, Visit& visit);
    // Everything under the pointer, from the top down.
    Chain _CollectHits(Vector2i position) const;
    static Chain _CollectAncestry(UIArea* area);
    // Offers an event to each that still takes input, until one consumes it.
    template <class Deliver>
    static bool _Offer(const Chain& chain, Deliver deliver);

    bool _OnMousePress(Vector2i position, uint16_t key);
    bool _OnMouseRelease(Vector2i position, uint16_t key);
    void _GivePress(UIArea& area);
    void _SetCapture(UIArea* area);
    void _UpdateHover();
    void _CloseTooltip();

    UIArea& m_desktop;
    GUtWeak<UIArea> m_pHovered;
    GUtWeak<UIArea> m_pFocus;
    GUtWeak<UIArea> m_pCapture;
    GUtWeak<UIArea> m_pTooltipOwner;
    bool m_bShowsTooltipText = false;
    // Set while a tooltip is pending.
    std::optional<platform::Duration> m_hoverStart;
    std::optional<Vector2i> m_vMouse;
    std::bitset<Key::kCount> m_keys;
    // The mouse buttons whose press was consumed, so that their release will be.
    std::bitset<Key::kCount> m_consumed;
};

}  // namespace X7
