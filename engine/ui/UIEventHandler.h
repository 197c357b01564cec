// The event slots of a widget. A handler returns whether it consumed the event, and may delete the widget or the UI.
//
//     button->GetEvents().m_onKey = {this, &Dialog::OnOkButton};
#pragma once

#include <cstdint>

#include "engine/basic/Delegate.h"
#include "engine/basic/Key.h"
#include "engine/basic/Vector.h"

namespace X7 {

class UIArea;

struct UIEventHandler {
    using OnMouseOver = Delegate<bool(UIArea*, bool entered)>;
    using OnMouseMove = Delegate<bool(UIArea*, Vector2i position, Vector2i movement)>;
    using OnKey = Delegate<bool(UIArea*, Vector2i position, uint16_t key, bool pressed)>;
    using OnScroll = Delegate<bool(UIArea*, Vector2i position, float notches)>;
    using OnFocus = Delegate<bool(UIArea*, bool gained)>;
    using OnTooltip = Delegate<bool(UIArea*, bool shown)>;
    using OnStateChange = Delegate<bool(UIArea*)>;
    using OnValueChange = Delegate<bool(UIArea*)>;
    using OnChar = Delegate<bool(UIArea*, char16_t character)>;

    OnMouseOver m_onMouseOver;
    OnMouseMove m_onMouseMove;
    // Mouse buttons are keys too.
    OnKey m_onKey;
    OnScroll m_onScroll;
    OnFocus m_onFocus;
    // True keeps the root from showing the widget's own tooltip text.
    OnTooltip m_onTooltip;
    // The player has ticked or cleared a checkbox, or latched or released a sticky button.
    OnStateChange m_onStateChange;
    OnValueChange m_onValueChange;
    // An input asks before it takes a character, where false refuses it, and tells again afterwards.
    OnChar m_onChar;
};

}  // namespace X7
