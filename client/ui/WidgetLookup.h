// Finding and adding widgets by name and type. A widget of another type counts as missing, and so does everything under
// a null parent.
#pragma once

#include "engine/ui/UIRoot.h"

namespace X7 {

template <class Widget>
Widget* FindChild(const UIArea* parent, std::string_view name, bool searchDescendants = true) {
    return parent ? UICast<Widget>(parent->FindChild(name, searchDescendants)) : nullptr;
}

template <class Widget>
Widget* FindTop(const UIRoot& root, std::string_view name, bool searchDescendants = true) {
    return UICast<Widget>(root.FindArea(name, searchDescendants));
}

// These two give the widget of that name if there is one already.
template <class Widget>
Widget* AddChild(UIArea* parent, std::string_view name) {
    return parent ? UICast<Widget>(parent->GetOrCreateChild(Widget::kTypeName, name)) : nullptr;
}

template <class Widget>
Widget* AddTop(UIRoot& root, std::string_view name) {
    return UICast<Widget>(root.GetOrCreateArea(Widget::kTypeName, name));
}

}  // namespace X7
