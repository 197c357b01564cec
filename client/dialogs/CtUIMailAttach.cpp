// The item of a new mail: the cell that takes it from the bag, and the small window that asks how many.
#include "client/dialogs/CtUIItemBag.h"
#include "client/dialogs/CtUIMail.h"
#include "client/dialogs/ItemWidgets.h"
#include "client/systems/item/CtItemInfoManager.h"
#include "client/ui/CtUISystem.h"
#include "client/ui/WidgetNumbers.h"

namespace X7 {

namespace {

// Beside the write window.
constexpr float kBagLeft = 700;
constexpr float kBagTop = 100;

}  // namespace

void CtUIMail::BindAttachCell(Binder bind) {
    m_write.cell.Find(bind);
    m_write.bagSlot = bind.Find<UILabel>("Lab_SlotIndex");
    m_write.detach = bind.Click("close_bt", &CtUIMail::OnAttachCloseButton, kClick);
    bind.OnKey(bind.GetWidget(), ConsumeAllKeys);
    bind.Click(m_write.cell.image.Get(), &CtUIMail::OnAttachImageKey, kClick);
    if (m_write.cell.image) m_write.cell.image->SetReceivesEvents(true);
}

void CtUIMail::BindNumberWindow(Binder bind) {
    m_number.frame = bind.GetWidget();
    bind.OnKey(m_number.frame, ConsumeAllKeys);

    Binder window = bind.Under(bind.Find<UIWindow>("Write_Mail_Set_Item_Num_Window"));
    window.OnKey(window.GetWidget(), ConsumeAllKeys);
    window.Click("set_item_close_bt", &CtUIMail::OnSetItemClose, kClick);
    window.Click("set_item_ok_bt", &CtUIMail::OnSetItemOk, kClick);
    window.Click("set_item_left_bt", &CtUIMail::OnSetItemLeft, kClick);
    window.Click("set_item_right_bt", &CtUIMail::OnSetItemRight, kClick);
    m_number.input = window.Input("Set_Item_Num", &CtUIMail::OnSetItemNumChar);
}

int32_t CtUIMail::AttachSlotAt(float x, float y) const {
    if (!IsActive() || !m_write.cell.area || m_write.window->GetAlpha() == 0) return kNoCell;
    return m_write.cell.area->GetRegion().Contains(Vector2i(static_cast<int>(x), static_cast<int>(y))) ? kItemCell
                                                                                                       : kNoCell;
}

bool CtUIMail::AttachItem(int32_t cell, const item::ItemData* item) {
    const item::ItemDetailInfo* info = item ? item::FindItemInfo(item->m_uTemplateID) : nullptr;
    if (cell != kItemCell || !info || !IsActive() || !m_write.cell.image || !m_write.bagSlot) return false;

    ReturnBagSlot();
    m_write.cell.image->SetTexture(LoadItemIcon(GetUISystem(), info->m_strIcon));
    m_write.cell.image->Show();
    SetWidgetNumber(m_write.cell.itemID, static_cast<int32_t>(item->m_uTemplateID));
    SetWidgetNumber(m_write.cell.count, item->m_iCount);
    SetShown(m_write.cell.count, true);
    SetWidgetNumber(m_write.bagSlot, item->m_uSlot);
    SetShown(m_write.detach, true);
    if (CtUIItemBag* bag = CtUIItemBag::GetCurrent()) bag->DisableSlot(item->m_uSlot);
    ShowSetItemNumWindow(true, item->m_iCount);
    return true;
}

bool CtUIMail::ClearAttachItem(int32_t cell) {
    if (cell != kItemCell || !IsActive() || !m_write.cell.area) return false;
    ReturnBagSlot();
    m_write.cell.Clear();
    SetWidgetNumber(m_write.bagSlot, kNothing);
    SetShown(m_write.detach, false);
    return true;
}

void CtUIMail::ReturnBagSlot() {
    const int32_t slot = GetWidgetNumber(m_write.bagSlot).value_or(kNothing);
    if (CtUIItemBag* bag = CtUIItemBag::GetCurrent(); bag && slot >= 0) bag->EnableSlots({slot});
}

void CtUIMail::OnAttachImageKey() {
    if (CtUIItemBag* bag = CtUIItemBag::GetCurrent()) {
        bag->MoveBagTo(kBagLeft, kBagTop);
        bag->ShowForMail(true);
    }
}

void CtUIMail::ShowSetItemNumWindow(bool show, int32_t maximum) {
    if (!IsActive() || !m_number.frame) return;
    m_number.maximum = m_number.chosen = show ? maximum : 0;
    if (!show) return m_number.frame->Hide();

    ShowInFront(m_number.frame);
    if (UIInput* input = m_number.input) {
        SetWidgetNumber(input, maximum);
        input->SetKeyboardFocus();
        input->SelectAll();
    }
}

void CtUIMail::ApplySetItemNum() {
    if (!IsActive()) return;
    m_number.chosen = m_number.chosen <= 0 ? 1 : std::min(m_number.chosen, m_number.maximum);
    SetWidgetNumber(m_write.cell.count, m_number.chosen);
    SetWidgetNumber(m_number.input, m_number.chosen);
}

void CtUIMail::ChooseNumber(int32_t number) {
    m_number.chosen = number;
    ApplySetItemNum();
}

void CtUIMail::StepNumber(int32_t step) {
    const int32_t typed = GetWidgetNumber(m_number.input).value_or(kNothing);
    if (typed >= 0) ChooseNumber(static_cast<int32_t>(std::min<int64_t>(int64_t{typed} + step, m_number.maximum)));
}

bool CtUIMail::OnSetItemNumChar(UIArea* input, char16_t character) {
    if (!AcceptDigitsOnly(input, character)) return false;
    // A 0 may stand: with it, OK takes the item off the mail.
    if (const int32_t typed = GetWidgetNumber(m_number.input).value_or(0); typed > 0) ChooseNumber(typed);
    return true;
}

void CtUIMail::OnSetItemOk() {
    const int32_t typed = GetWidgetNumber(m_number.input).value_or(0);
    if (typed <= 0) return OnSetItemClose();
    ChooseNumber(typed);
    ShowSetItemNumWindow(false);
}

void CtUIMail::OnSetItemClose() {
    ShowSetItemNumWindow(false);
    ClearAttachItem(kItemCell);
}

}  // namespace X7
