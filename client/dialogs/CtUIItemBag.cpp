#include "client/dialogs/CtUIItemBag.h"

#include "client/app/CtClient.h"
#include "client/dialogs/CtUIItemDescPannel.h"
#include "client/dialogs/CtUIMail.h"
#include "client/dialogs/CtUIMarket.h"
#include "client/dialogs/ItemWidgets.h"
#include "client/model/CtPlayer.h"
#include "client/model/TableText.h"
#include "client/model/TextID.h"
#include "client/systems/item/CtItemInfoManager.h"
#include "client/systems/item/CtItemSystem.h"
#include "client/ui/CtUISystem.h"
#include "client/ui/Notices.h"
#include "client/ui/WidgetBinder.h"

namespace X7 {

using namespace item;

namespace {

constexpr float kMoveSeconds = 0.25f;
constexpr float kProcessFrameFade = 1;

}  // namespace

CtUIItemBag::CtUIItemBag(CtUISystem& ui) : CtUIDialog(ui, kFade) {}
CtUIItemBag::~CtUIItemBag() = default;

CtUIItemBag* CtUIItemBag::GetCurrent() {
    const CtItemSystem* items = gClient ? gClient->FindSystem<CtItemSystem>() : nullptr;
    return items ? items->GetUIItemBag() : nullptr;
}

bool CtUIItemBag::Initialize() {
    m_pItemSystem = gClient ? gClient->FindSystem<CtItemSystem>() : nullptr;
    m_iSelectedSlot = kNoSelection;
    m_bDragging = false;

    Binder bind(*this, {.layout = "item_bag", .window = "Item_Bag_Window"});
    m_pDescPannel = std::make_unique<CtUIItemDescPannel>(&GetUISystem());
    bind.Check(m_pDescPannel->Initialize());
    bind.OnKey(bind.GetWidget(), ConsumeAllKeys);
    bind.Click(bind.Require<UIButton>("Close_Button"), &CtUIItemBag::OnCloseButton, ClickRule::AnyButRight);
    m_pMoney = BindMoney(bind, "Money_Gold");
    m_pGameMoney = BindMoney(bind, "Money_Silver");
    BindMoney(bind, "Money_Copper");
    bind.Check(LayoutSlots(bind));
    BindDragFrame(bind);
    BindPane(bind);
    BindAwardWindow(bind);
    const bool complete = bind.Complete();
    SetShown(GetWindow(), false, kFade);

    // Last, since the bags that exist already call back at once.
    if (m_pItemSystem) m_pItemSystem->SetUIItemBag(this);
    return complete;
}

UILabel* CtUIItemBag::BindMoney(Binder& bind, const char* name) {
    UILabel* label = bind.Require<UILabel>(name);
    // For the sake of its tooltip.
    if (label) label->SetReceivesEvents(true);
    bind.OnKey(label, ConsumeAllKeys);
    return label;
}

void CtUIItemBag::BindPane(Binder& bind) {
    m_pProcessFrame = bind.Require<UIFrame>("Item_Process_Frm");
    bind.OnKey(m_pProcessFrame, ConsumeAllKeys);
    bind.Under(m_pProcessFrame).Require<UILabel>("Notify_Info");
    m_pSelectionFrame = bind.Require<UISubPicture>("Slot_SelectState");
    if (!bind.HasFailed()) {
        // The slots were made after these two, and would cover them.
        m_pSelectionFrame->BringToFront();
        m_pProcessFrame->BringToFront();
    }
    m_pItemName = bind.Require<UILabel>("Item_Name");
    m_pItemImage = bind.Require<UIPicture>("Item_Image");
    m_pItemInfo = bind.Require<UITextArea>("Item_Info");

    const auto button = [&bind](const char* name, void (CtUIItemBag::*handler)()) {
        return bind.Check(bind.Click(name, handler, ClickRule::LeftOrEnter));
    };
    m_pUseButton = button("Slot_UseBtn", &CtUIItemBag::OnUseButton);
    m_pGiveButton = button("Slot_GiveBtn", &CtUIItemBag::OnGiveButton);
    m_pAcceptAwardButton = button("Slot_AcceptAwardBtn", &CtUIItemBag::OnAcceptAwardButton);
    button("Go_Market", &CtUIItemBag::OnGoMarketButton);
    button("Go_Combining", &CtUIItemBag::OnGoCombiningButton);
}

// The lobby's window outlives its stage, and must then leave the widgets of that name to the room's.
bool CtUIItemBag::IsActive() const {
    return IsReady() && m_pItemSystem;
}

void CtUIItemBag::SetVisable(bool show) {
    ShowBag(show, false);
}

void CtUIItemBag::SwapBagShow() {
    ShowBag(!IsOpen(GetWindow()), false);
}

void CtUIItemBag::ShowForMail(bool show) {
    ShowBag(show, true);
}

void CtUIItemBag::OnCloseButton() {
    ShowBag(false, false);
}

void CtUIItemBag::ShowBag(bool show, bool forMail) {
    if (!IsActive()) return;
    m_bMailMode = forMail;
    if (show) m_pItemSystem->RequestItemContent();
    SetShown(GetWindow(), show, kFade);
}

void CtUIItemBag::MoveBagTo(float x, float y) {
    if (IsActive()) GetWindow()->MoveTo(x, y, kMoveSeconds);
}

void CtUIItemBag::ShowProcessFrame(bool show) {
    if (IsActive()) show ? ShowInFront(m_pProcessFrame, kProcessFrameFade) : SetShown(m_pProcessFrame, false);
}

void CtUIItemBag::UpdateMoney() {
    const CtMainPlayer* player = IsActive() ? gClient->GetMainPlayer() : nullptr;
    if (!player) return;
    SetWidgetText(m_pMoney, String::Formatted("%d", player->GetMoney()));
    SetWidgetText(m_pGameMoney, String::Formatted("%d", player->GetGameMoney()));
}

Vector2i CtUIItemBag::ToWindowPoint(Vector2i screenPoint) const {
    if (!IsReady()) return screenPoint;
    const UIRegion& window = GetWindow()->GetRegion();
    return {screenPoint.x - window.GetLeft(), screenPoint.y - window.GetTop()};
}

void CtUIItemBag::SetBag(CtBag* bag) {
    m_pBag = bag;
}

CtBag* CtUIItemBag::GetBag() const {
    return m_pBag;
}

const ItemData* CtUIItemBag::GetItem(int32_t slot) const {
    return m_pBag && IsUsableSlot(slot) ? m_pBag->GetItem(slot) : nullptr;
}

const ItemData* CtUIItemBag::GetSelectedItem() const {
    return m_pBag ? m_pBag->GetItem(m_iSelectedSlot) : nullptr;
}

int32_t CtUIItemBag::GetItemCount() const {
    return m_pBag ? m_pBag->GetUsedSlotCount() : 0;
}

int32_t CtUIItemBag::GetFreeSlotCount() const {
    return m_pBag ? m_pBag->GetFreeSlotCount() : 0;
}

bool CtUIItemBag::UseItem(int32_t slot) {
    return m_pBag && IsUsableSlot(slot) && m_pBag->UseItem(slot);
}

bool CtUIItemBag::DropItem(int32_t slot) {
    return m_pBag && IsUsableSlot(slot) && m_pBag->RequestDropItem(slot);
}

bool CtUIItemBag::MoveItem(int32_t from, int32_t to) {
    return m_pBag && m_pBag->MoveItem(from, to);
}

const ItemDetailInfo* CtUIItemBag::SetItemInfo(const ItemData& item) {
    const ItemDetailInfo* info = FindItemInfo(item.m_uTemplateID);
    if (!info) return nullptr;
    if (m_pItemImage) m_pItemImage->SetTexture(LoadItemIcon(GetUISystem(), info->m_strIcon));
    if (m_pItemInfo) ShowDescription(*m_pItemInfo, info->m_strDescription);
    SetWidgetText(m_pItemName, info->m_strName);
    if (m_pGiveButton) m_pGiveButton->SetEnabled(info->m_bMailable);

    if (info->m_uKind > ItemBaseInfo::kWebPageKind) return info;
    const bool isClaimed = info->m_uKind == ItemBaseInfo::kAwardKind || info->m_uKind == ItemBaseInfo::kWebPageKind;
    if (!isClaimed) SetUsable(m_pUseButton, info->m_uKind == ItemBaseInfo::kUsableKind);
    SetShown(m_pUseButton, !isClaimed);
    SetShown(m_pAcceptAwardButton, isClaimed);
    return info;
}

void CtUIItemBag::OnUseButton() {
    UseItem(m_iSelectedSlot);
}

void CtUIItemBag::OnGiveButton() {
    CtUIMail* dialog = CtUIMail::GetCurrent();
    if (m_iSelectedSlot == kNoSelection || !dialog) return;
    dialog->ShowWriteMailWindow(true);
    dialog->AttachItem(CtUIMail::kItemCell, GetSelectedItem());
}

void CtUIItemBag::OnGoMarketButton() {
    if (CtUIMarket* window = CtUIMarket::GetCurrent()) window->ShowMarket();
}

void CtUIItemBag::OnGoCombiningButton() {
    if (CtUIMarket* window = CtUIMarket::GetCurrent()) window->ShowCombining();
}

void CtUIItemBag::OnUseItemResult(int32_t result, int32_t /*slot*/, uint32_t tid) {
    switch (result) {
        case kResultSuccess:
            if (const ItemDetailInfo* info = FindItemInfo(tid)) X7_UpperFadeMsg(info->m_strUseNotice);
            break;
        case kResultWrongApplication: X7_UpperFadeMsg(TableText(TextID::ItemWrongApplication)); break;
        case kResultConditionNotMet: X7_UpperFadeMsg(TableText(TextID::ItemConditionNotMet)); break;
        default: X7_UpperFadeMsg(TableText(TextID::ItemUseFailed));
    }
}

}  // namespace X7
