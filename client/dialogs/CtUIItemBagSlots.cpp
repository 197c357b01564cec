// The grid of the bag window: its slots' faces, the selection, and dragging an item.
#include "client/dialogs/CtUIItemBag.h"
#include "client/dialogs/CtUIItemDescPannel.h"
#include "client/dialogs/CtUIMail.h"
#include "client/dialogs/ItemWidgets.h"
#include "client/model/TableText.h"
#include "client/model/TextID.h"
#include "client/systems/item/CtBag.h"
#include "client/systems/item/CtItemInfoManager.h"
#include "client/ui/CtUISystem.h"
#include "client/ui/Notices.h"
#include "client/ui/WidgetBinder.h"
#include "platform/Text.h"
#include "zumi/Utility/GUtLog.h"

namespace X7 {

using namespace item;

namespace {

constexpr float kDimmedAlpha = 0.4f;
constexpr uint32_t kSpecialTID = 1;

// The region's place in pixels, whatever fractions it has.
void PlaceLike(UIRegion& region, const UIRegion& model, int32_t columnsRight = 0, int32_t rowsDown = 0) {
    const float width = model.GetAbsoluteWidth();
    const float height = model.GetAbsoluteHeight();
    region.SetRect(model.GetLeftAnchor().absolute + static_cast<float>(columnsRight) * width,
                   model.GetTopAnchor().absolute + static_cast<float>(rowsDown) * height, width, height);
}

}  // namespace

bool CtUIItemBag::LayoutSlots(Binder& bind) {
    UIButton* model = bind.Find<UIButton>("Slot");
    if (!model) return false;
    model->Hide();

    for (int32_t slot = 0; slot < kSlotCount; ++slot) {
        const auto [row, column] = ToPosition(slot);
        UIButton* button = AddChild<UIButton>(bind.GetWidget(), String::Formatted("Slot_%d_%d", row, column));
        if (!button || !CopySlotLayout(button, model)) return false;
        PlaceLike(button->GetRegion(), model->GetRegion(), column, row);
        button->Show();
        bind.OnKey(button, [this, slot](UIArea*, Vector2i point, uint16_t key, bool pressed) {
            OnSlotKey(slot, point, key, pressed);
        });
        bind.OnTooltip(button, [this, slot](UIArea*, bool show) { OnItemDescTooltip(slot, show); });
        m_aSlots[slot] = {button, FindChild<UIPicture>(button, "Item_Image"), FindChild<UILabel>(button, "Item_Num")};
    }
    return true;
}

bool CtUIItemBag::CopySlotLayout(UIArea* target, const UIArea* source) {
    return GUtCheck(target && source, "pDescSlot!=NULL && pSrcSlot!=NULL") &&
           GetUISystem().CopyUILayout(target, source);
}

void CtUIItemBag::BindDragFrame(Binder& bind) {
    m_pDragFrame = bind.RequireTop<UIFrame>("Draggine_Item_Frame");
    m_pDragImage = bind.Under(m_pDragFrame).Require<UIPicture>("Dragging_Item_Image");
    bind.OnMouseMove(m_pDragFrame, &CtUIItemBag::OnDragMove);
    bind.OnKey(m_pDragFrame, &CtUIItemBag::OnDragDrop);
    SetShown(m_pDragFrame, false, kFade);
}

UIButton* CtUIItemBag::GetSlotButton(int32_t slot) const {
    return slot >= 0 && slot < kSlotCount && IsActive() ? m_aSlots[slot].button.Get() : nullptr;
}

UIButton* CtUIItemBag::GetDropTarget(int32_t slot) const {
    UIButton* button = GetSlotButton(slot);
    return button && button->ReceivesEvents() && !button->IsAnimating() ? button : nullptr;
}

int32_t CtUIItemBag::GetSlotIndexAt(Vector2i point) const {
    if (!IsReady() || !GetWindow()->GetRegion().Contains(point)) return kOutsideWindow;
    for (int32_t slot = 0; slot < kSlotCount; ++slot) {
        const UIButton* button = GetSlotButton(slot);
        if (button && button->GetRegion().Contains(point)) return slot;
    }
    return kBetweenSlots;
}

void CtUIItemBag::SetSlotCount(int32_t count) {
    GUtCheck(count >= 0 && count <= kSlotCount, "false");
    m_iSlotCount = count;
    for (int32_t slot = 0; slot < kSlotCount; ++slot) {
        if (UIButton* button = GetSlotButton(slot)) button->SetEnabled(slot < count && button->ReceivesEvents());
    }
}

void CtUIItemBag::DisableSlot(uint32_t slot) {
    UIButton* button = GetSlotButton(static_cast<int32_t>(slot));
    if (!button) return;
    button->SetState(UIButton::Enabled, false);
    button->SetReceivesEvents(false);
}

void CtUIItemBag::EnableSlot(uint32_t slot) {
    SetUsable(GetSlotButton(static_cast<int32_t>(slot)), true);
}

void CtUIItemBag::EnableSlots(const std::vector<int32_t>& slots) {
    for (const int32_t slot : slots) EnableSlot(slot);
}

void CtUIItemBag::RefreshAllSlots() {
    ClearAllSlots();
    if (!IsActive() || !m_pBag) return;
    UpdateMoney();
    for (const auto& [slot, item] : m_pBag->GetItems()) SetSlotItem(item);
}

void CtUIItemBag::ClearAllSlots() {
    if (!IsActive()) return;
    m_iSpecialSlot = kNoSelection;
    for (int32_t slot = 0; slot < kSlotCount; ++slot) ClearSlot(slot);
}

void CtUIItemBag::ClearSlot(int32_t slot) {
    const Slot& face = m_aSlots[slot];
    if (face.button) face.button->SetTooltip({});
    SetShown(face.image, false);
    SetWidgetText(face.count, {});
    SetShown(face.count, false);
}

bool CtUIItemBag::SetSlotItem(const ItemData& item) {
    const ItemDetailInfo* info = FindItemInfo(item.m_uTemplateID);
    if (item.m_uSlot >= kSlotCount || !info) return false;
    const Slot& face = m_aSlots[item.m_uSlot];
    if (!face.image) return false;
    face.image->SetTexture(LoadItemIcon(GetUISystem(), info->m_strIcon));
    face.image->SetAlpha(m_bMailMode && !info->m_bMailable ? kDimmedAlpha : 1);
    if (!face.count) return false;
    face.count->SetText(String::Formatted("%d", item.m_iCount));
    face.count->Show();
    face.button->SetTooltip(info->m_strDescription);
    if (item.m_uTemplateID == kSpecialTID) m_iSpecialSlot = item.m_uSlot;
    return true;
}

void CtUIItemBag::SelectSlotFrame(const UIArea* area) {
    SetShown(m_pSelectionFrame, area != nullptr);
    if (m_pSelectionFrame && area) PlaceLike(m_pSelectionFrame->GetRegion(), area->GetRegion());
}

void CtUIItemBag::OnSlotKey(int32_t slot, Vector2i point, uint16_t key, bool pressed) {
    UIButton* button = GetSlotButton(slot);
    const ItemData* item = m_pBag ? m_pBag->GetItem(slot) : nullptr;
    if (!pressed || !item || !button || !button->GetRegion().Contains(point)) return;

    const ItemDetailInfo* info = FindItemInfo(item->m_uTemplateID);
    if (key == Key::MouseLeft && info) {
        BeginDrag(*button, *info, point);
    } else if (key != Key::MouseRight) {
        return;
    }
    m_iSelectedSlot = slot;
    SelectSlotFrame(button);
    SetItemInfo(*item);
}

void CtUIItemBag::OnItemDescTooltip(int32_t slot, bool show) {
    if (!m_pDescPannel || !m_pBag) {
        debug_out.DisplayMsg(false, m_pDescPannel ? GUtLogType::Warning : GUtLogType::Error,
                             "CtUIItemBag::OnItemDescTooltip() Error!", "the item desc pannel is not found!");
        return;
    }
    const ItemData* item = show ? m_pBag->GetItem(slot) : nullptr;
    if (!item) return m_pDescPannel->Hide();
    m_pDescPannel->SetItemData(*item);
    m_pDescPannel->ShowBeside(*m_aSlots[slot].button);
}

void CtUIItemBag::BeginDrag(UIButton& source, const ItemDetailInfo& info, Vector2i point) {
    if (!m_pDragImage) return;
    m_pDragImage->SetTexture(LoadItemIcon(GetUISystem(), info.m_strIcon));
    m_pDragImage->Show();
    CenterDragImage(point);
    source.SetState(UIButton::Enabled, false);
    // With the focus, the frame gets the moves and the release of the button that is down.
    ShowInFront(m_pDragFrame, kFade);
    m_pDragFrame->SetFocus();
    m_bDragging = true;
}

void CtUIItemBag::CenterDragImage(Vector2i point) {
    if (!m_pDragImage) return;
    UIRegion& region = m_pDragImage->GetRegion();
    const float width = region.GetAbsoluteWidth();
    const float height = region.GetAbsoluteHeight();
    region.SetRect(static_cast<float>(point.x) - width / 2, static_cast<float>(point.y) - height / 2, width, height);
}

void CtUIItemBag::OnDragMove(UIArea*, Vector2i point, Vector2i) {
    if (!m_bDragging || !m_pBag) return;
    CenterDragImage(point);
    const int32_t hovered = GetSlotIndexAt(point);
    for (int32_t slot = 0; slot < kSlotCount; ++slot) {
        SetPressed(GetDropTarget(slot), slot == hovered || slot == m_iSelectedSlot);
    }
}

void CtUIItemBag::OnDragDrop(UIArea* frame, Vector2i point, uint16_t key, bool pressed) {
    if (pressed || key == Key::MouseRight) return;
    frame->Hide(kFade);
    if (!std::exchange(m_bDragging, false) || !m_pBag) return;

    // A release beyond the screen only ends the drag.
    const int32_t target = frame->GetRegion().Contains(point) ? GetSlotIndexAt(point) : kBetweenSlots;
    if (GetDropTarget(target) && MoveItem(m_iSelectedSlot, target)) {
        m_iSelectedSlot = target;
        SelectSlotFrame(GetSlotButton(target));
    }
    for (int32_t slot = 0; slot < kSlotCount; ++slot) {
        if (UIButton* button = GetDropTarget(slot)) button->SetEnabled(IsUsableSlot(slot));
    }
    if (target == kOutsideWindow) DropOutside(point);
}

void CtUIItemBag::DropOutside(Vector2i point) {
    if (CtUIMail* dialog = CtUIMail::GetCurrent()) {
        const int32_t cell = dialog->AttachSlotAt(static_cast<float>(point.x), static_cast<float>(point.y));
        if (cell != CtUIMail::kNoCell) {
            dialog->AttachItem(cell, GetSelectedItem());
            return;
        }
    }
    X7_MsgBox(TableText(TextID::ItemDropQuestion), "  提示"_gbk, true, kNoCountdown, btStyle_OK | btStyle_Cancel,
              {this, &CtUIItemBag::OnDropConfirm}, iconStyle_Information);
}

void CtUIItemBag::OnDropConfirm(int32_t /*box*/, int32_t button) {
    if (button == btStyle_OK) DropItem(m_iSelectedSlot);
}

}  // namespace X7
