#include "client/ui/CtUIList.h"

#include "client/ui/WidgetLookup.h"
#include "client/ui/WidgetRules.h"
#include "engine/ui/UIFrame.h"

namespace X7 {

bool CtUIList::Release() {
    m_aRows.clear();
    m_pUISystem = nullptr;
    m_pListFrame = m_pControlFrame = m_pModelItem = nullptr;
    m_pListBackground = m_pControlBackground = m_pSelection = nullptr;
    ClearItemKeys();
    ClearIndexKeys();
    return true;
}

void CtUIList::FindControlFrame() {
    if (!m_pControlFrame) m_pControlFrame = AddChild<UIFrame>(m_pListFrame, "FrameCtrl");
}

void CtUIList::CreateSelectionPicture() {
    if (!m_pSelection) m_pSelection = AddChild<UISubPicture>(m_pControlFrame, "Button Selected");
}

void CtUIList::CreateListBackground() {
    if (m_pControlFrame && !m_pListBackground) m_pListBackground = AddChild<UISubPicture>(m_pListFrame, "Background");
}

void CtUIList::CreateControlBackground() {
    if (!m_pControlBackground) m_pControlBackground = AddChild<UISubPicture>(m_pControlFrame, "Background");
}

void CtUIList::SetListVisible(bool visible) {
    SetShown(m_pListFrame, visible, kFade);
}

void CtUIList::SetControlVisible(bool visible) {
    SetShown(m_pControlFrame, visible, kFade);
}

bool CtUIList::CreateItems(int count) {
    for (auto index = static_cast<int>(m_aRows.size()); index < count; ++index) {
        if (auto row = CreateItem(index)) m_aRows.push_back(std::move(row));
    }
    return true;
}

void CtUIList::LayoutItems() {
    if (!m_pListFrame || !m_pControlFrame || !m_pModelItem) return;

    const UIRegion& model = m_pModelItem->GetRegion();
    const UIAnchor height = {model.GetBottomAnchor().relative - model.GetTopAnchor().relative,
                             model.GetAbsoluteHeight()};
    float position = 0;
    for (const auto& row : m_aRows) {
        row->SetLeft(model.GetLeftAnchor().relative, model.GetLeftAnchor().absolute);
        row->SetRight(model.GetRightAnchor().relative, model.GetRightAnchor().absolute);
        row->SetTop(position * height.relative, position * height.absolute);
        ++position;
        row->SetBottom(position * height.relative, position * height.absolute);
    }
}

CtUIListItem* CtUIList::GetItem(int index) const {
    return index >= 0 && index < m_iRowCount && index < std::ssize(m_aRows) ? m_aRows[index].get() : nullptr;
}

CtUIListItem* CtUIList::GetItemForKey(int key) const {
    const auto found = m_rowsByKey.find(key);
    return found != m_rowsByKey.end() ? found->second.Get() : nullptr;
}

int CtUIList::GetIndexForKey(int key) const {
    const auto found = m_indexesByKey.find(key);
    return found != m_indexesByKey.end() ? found->second : -1;
}

bool CtUIList::RemoveIndexKey(int key) {
    m_indexesByKey.erase(key);
    return true;
}

void CtUIList::UpdateSelection() {
    SelectItem(m_iSelectedIndex < m_iTopIndex ? nullptr : GetItemForKey(KeyOfIndex(m_iSelectedIndex)));
}

void CtUIList::SelectItem(const CtUIListItem* row) {
    if (row) {
        SelectArea(row->GetWidget());
    } else {
        ShowSelection(false);
    }
}

bool CtUIList::SelectArea(const UIArea* area) {
    if (area) SetSelectionRegion(area->GetRegion());
    return area != nullptr;
}

void CtUIList::SetSelectionRegion(const UIRegion& region) {
    if (m_pSelection) m_pSelection->GetRegion().CopyAnchors(region);
    ShowSelection(true);
}

void CtUIList::ShowSelection(bool show) {
    if (m_pSelection) m_pSelection->SetAlpha(show ? 1 : 0);
}

}  // namespace X7
