#include "client/dialogs/CtUIItemDescPannel.h"

#include "client/systems/item/CtItemInfoManager.h"
#include "engine/ui/UITextArea.h"
#include "zumi/Utility/GUtLog.h"

namespace X7 {

bool CtUIItemDescPannel::Initialize() {
    m_iCurrentTID = kNoItem;
    m_pText = BindWindow("Item_Info_Show_Wnd") ? FindTextArea("Item_Info") : nullptr;
    return m_pText != nullptr;
}

void CtUIItemDescPannel::SetItemData(const item::ItemData& item) {
    SetTemplate(static_cast<int32_t>(item.m_uTemplateID));
}

void CtUIItemDescPannel::SetTemplate(int32_t tid) {
    if (!m_pText || tid == m_iCurrentTID) return;
    const item::ItemDetailInfo* info = item::FindItemInfo(tid);
    if (!info) {
        debug_out.Error("CtUIItemDescPannel::SetItemData() Error!", "get item<%d> detail info failed", tid);
        return;
    }

    Vector2f extent;
    m_pText->Clear();
    AddLine(*m_pText, info->m_strName, extent);
    AddDescription(*m_pText, info->m_strDescription, extent);
    if (!info->m_strDescription.IsEmpty()) Place(*m_pText, 0, extent);
    Resize(extent, GetMargin(*m_pText));
    m_iCurrentTID = tid;
}

}  // namespace X7
