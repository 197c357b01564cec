// The bridge from widget events to the listener functions in the table "ui" of the stage's script.
#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "zumi/Utility/GUtWeak.h"

namespace X7 {

class CLuaFunction;
class CLuaScript;
class UIArea;

class UIListeners : public GUtWeakTarget {
public:
    enum Kind { kMouseOver, kMouseMove, kKey, kScroll, kFocus, kTooltip, kValueChange, kChar, kKindCount };

    UIListeners();
    ~UIListeners() override;

    // True when the script has every listener. Null has none.
    bool Bind(CLuaScript* script);
    // False for an unknown action.
    bool Route(UIArea& widget, std::string_view action);

private:
    void Route(UIArea& widget, Kind kind);
    // Whether the listener consumed the event.
    template <class... Arguments>
    bool ListenerCall(Kind kind, UIArea* widget, Arguments... arguments) const;

    std::array<std::unique_ptr<CLuaFunction>, kKindCount> m_aFunctions;
};

}  // namespace X7
