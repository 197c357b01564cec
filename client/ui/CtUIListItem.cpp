#include "client/ui/CtUIListItem.h"

#include "client/ui/CtUIList.h"
#include "client/ui/CtUISystem.h"
#include "client/ui/WidgetLookup.h"
#include "client/ui/WidgetRules.h"

namespace X7 {

CtUIListItem::CtUIListItem(int index, CtUIList& list)
    : m_list(list),
      m_iIndex(index),
      m_pWidget(AddChild<UIButton>(list.GetControlFrame(), String::Formatted("Item%d", index))) {}

bool CtUIListItem::CopyTemplate() {
    if (CtUISystem* ui = m_list.GetRoot()) ui->CopyUILayout(m_pWidget, m_list.GetModelItem());
    return true;
}

void CtUIListItem::SetText(const String& text) {
    SetWidgetText(m_pWidget, text);
}

void CtUIListItem::SetSkin(const UISkin* skin) {
    if (m_pWidget) m_pWidget->SetSkin(skin);
}

void CtUIListItem::SetEnabled(bool on) {
    if (m_pWidget) m_pWidget->SetEnabled(on);
}

void CtUIListItem::_SetAnchor(UIEdge edge, UIAnchor anchor) {
    if (m_pWidget) m_pWidget->GetRegion().SetAnchor(edge, anchor);
}

}  // namespace X7
