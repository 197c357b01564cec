// The UI system as the kernel sees it. It is offered every input event first. Main thread only.
#pragma once

#include "engine/basic/IEventReceiver.h"
#include "engine/basic/String.h"
#include "zumi/Utility/GUtWeak.h"

namespace X7 {

class TreeNode;

class IUI : public IEventReceiver, public GUtWeakTarget {
public:
    // Steps animations, lays out what has changed and handles the tooltip's delay.
    virtual bool Update() = 0;
    virtual void Render() = 0;

    // Deletes every widget, skin, sound set and style. It may be called from inside a widget's event.
    virtual void Clear() = 0;

    // Reads a "UI" node, and appends one to `parent`. See docs/ui.md.
    virtual bool LoadUI(const TreeNode& node) = 0;
    virtual bool SaveUI(TreeNode& parent) const = 0;

    // The text that a layout means when it gives a number for one.
    virtual String GetText(int id) const = 0;
};

}  // namespace X7
