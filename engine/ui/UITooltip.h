// Draws the tooltip text of the widget under the pointer.
#pragma once

#include "engine/ui/UIFacePart.h"
#include "engine/ui/UITextWrap.h"

namespace X7 {

class UIArea;

class UITooltip {
public:
    explicit UITooltip(UIRoot& root) : m_root(root), m_background(root, "Tooltip") {}

    // Null means that none is due.
    void Draw(UIDrawQueue& queue, const UIArea* owner);

private:
    void _Open(const UIArea& owner, IFont& font);

    UIRoot& m_root;
    UIFacePart m_background;
    GUtWeak<const UIArea> m_pOwner;
    String m_strText;
    WString m_strWideText;
    std::vector<UITextLine> m_aLines;
    int m_iLineHeight = 0;
    UIRect m_rect;
};

}  // namespace X7
