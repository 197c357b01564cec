// A family of widgets that a layout numbers from 0, such as "Label0", "Label1" ... An index that names none, or one
// that is gone, reads as null and changes nothing.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/UIArea.h"

// Declares Set<Name>Left, Right, Top and Bottom (index, relative, absolute), which call `setter(index, edge, anchor)`.
#define X7_EDGE_SETTER(Name, Edge, setter)                            \
    void Set##Name##Edge(int index, float relative, float absolute) { \
        setter(index, ::X7::UIEdge::Edge, {relative, absolute});      \
    }
#define X7_EDGE_SETTERS(Name, setter)   \
    X7_EDGE_SETTER(Name, Left, setter)  \
    X7_EDGE_SETTER(Name, Right, setter) \
    X7_EDGE_SETTER(Name, Top, setter)   \
    X7_EDGE_SETTER(Name, Bottom, setter)

namespace X7 {

template <class Widget>
class NumberedWidgets {
public:
    // Takes the descendants of `parent` up to the first missing number.
    void Collect(const UIArea& parent, const std::string& prefix) {
        m_aWidgets.clear();
        while (auto* widget = UICast<Widget>(parent.FindChild(prefix + std::to_string(m_aWidgets.size())))) {
            m_aWidgets.emplace_back(widget);
        }
    }

    Widget* operator[](int index) const {
        return index >= 0 && static_cast<size_t>(index) < m_aWidgets.size() ? m_aWidgets[index].Get() : nullptr;
    }
    // -1 for a stranger.
    int IndexOf(const UIArea* widget) const {
        const auto found = std::find(m_aWidgets.begin(), m_aWidgets.end(), widget);
        return widget && found != m_aWidgets.end() ? static_cast<int>(found - m_aWidgets.begin()) : -1;
    }
    template <class Action>
    void ForEach(Action action) const {
        for (Widget* widget : m_aWidgets) {
            if (widget) action(*widget);
        }
    }

    void SetAnchor(int index, UIEdge edge, UIAnchor anchor) const {
        if (Widget* widget = (*this)[index]) widget->GetRegion().SetAnchor(edge, anchor);
    }
    void BindKeys(const UIEventHandler::OnKey& handler) const {
        ForEach([&](Widget& widget) { widget.GetEvents().m_onKey = handler; });
    }

private:
    std::vector<GUtWeak<Widget>> m_aWidgets;
};

}  // namespace X7
