#include "client/ui/UIListeners.h"

#include "engine/script/CLuaScript.h"
#include "engine/ui/UIArea.h"

namespace X7 {

namespace {

struct ListenerNames {
    UIListeners::Kind kind;
    std::string_view action;
    std::string_view function;
};

constexpr ListenerNames kListeners[] = {
    {UIListeners::kMouseOver, "mouseover", "MouseOverListener"},
    {UIListeners::kMouseMove, "mousemove", "MouseMoveListener"},
    {UIListeners::kKey, "key", "KeyListener"},
    {UIListeners::kScroll, "scroll", "ScrollListener"},
    {UIListeners::kFocus, "focus", "FocusListener"},
    {UIListeners::kTooltip, "tooltip", "TooltipListener"},
    {UIListeners::kValueChange, "valuechange", "ValueChangeListener"},
    {UIListeners::kChar, "char", "CharListener"},
};

}  // namespace

UIListeners::UIListeners() = default;
UIListeners::~UIListeners() = default;

bool UIListeners::Bind(CLuaScript* script) {
    for (const ListenerNames& names : kListeners) {
        m_aFunctions[names.kind] = script ? script->GetState().GetTableFunction("ui", names.function) : nullptr;
    }
    return std::find(m_aFunctions.begin(), m_aFunctions.end(), nullptr) == m_aFunctions.end();
}

bool UIListeners::Route(UIArea& widget, std::string_view action) {
    for (const ListenerNames& names : kListeners) {
        if (names.action != action) continue;
        Route(widget, names.kind);
        return true;
    }
    return false;
}

template <class... Arguments>
bool UIListeners::ListenerCall(Kind kind, UIArea* widget, Arguments... arguments) const {
    return CallHook(m_aFunctions[kind], widget, arguments...).IsTrue();
}

void UIListeners::Route(UIArea& widget, Kind kind) {
    UIEventHandler& events = widget.GetEvents();
    const auto passOn = [this, kind](UIArea* area, auto... arguments) {
        return ListenerCall(kind, area, arguments...);
    };
    switch (kind) {
        case kMouseOver: return events.m_onMouseOver.Bind(this, passOn);
        case kFocus: return events.m_onFocus.Bind(this, passOn);
        case kTooltip: return events.m_onTooltip.Bind(this, passOn);
        case kValueChange: return events.m_onValueChange.Bind(this, passOn);
        case kChar: return events.m_onChar.Bind(this, passOn);
        case kMouseMove:
            return events.m_onMouseMove.Bind(this, [passOn](UIArea* area, Vector2i position, Vector2i movement) {
                return passOn(area, position.x, position.y, movement.x, movement.y);
            });
        case kKey:
            return events.m_onKey.Bind(this, [passOn](UIArea* area, Vector2i position, uint16_t key, bool pressed) {
                return area->GetRegion().Contains(position) && passOn(area, position.x, position.y, key, pressed);
            });
        case kScroll:
            return events.m_onScroll.Bind(
                this, [passOn](UIArea* area, Vector2i, float notches) { return passOn(area, notches); });
        case kKindCount: return;
    }
}

}  // namespace X7
