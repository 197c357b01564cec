#include "client/dialogs/CtUIReward.h"

#include "client/app/CtClient.h"
#include "client/dialogs/CtUIItemBag.h"
#include "client/dialogs/CtUIItemDescPannel.h"
#include "client/dialogs/ItemWidgets.h"
#include "client/systems/item/CtItemInfoManager.h"
#include "client/systems/reward/CtRewardSystem.h"
#include "client/ui/CtUISystem.h"
#include "client/ui/WidgetBinder.h"
#include "zumi/Utility/GUtLog.h"

namespace X7 {
namespace {

// A template of 0 empties the slot.
void FillSlot(UIButton* slot, int32_t tid, int32_t count, ITexture* icon) {
    SetUsable(slot, tid != 0);
    if (auto* image = FindChild<UIPicture>(slot, "Item_Image")) image->SetTexture(icon);
    SetWidgetText(FindChild<UILabel>(slot, "Item_ID"), String::Formatted("%d", tid));
    auto* countLabel = FindChild<UILabel>(slot, "Item_Num");
    SetWidgetText(countLabel, String::Formatted("%d", count));
    SetShown(countLabel, tid != 0);
}

}  // namespace

bool CtUIReward::Initialize() {
    m_pSystem = gClient->FindSystem<reward::CtRewardSystem>();
    if (m_pSystem) m_pSystem->SetRewardWindow(this);

    WidgetBinder bind(*this, {.layout = "reward",
                              .window = "RewardMsg_Window",
                              .errorTitle = "CtUIReward::Initialize()",
                              .missing = "can not find window<RewardMsg_Window>",
                              .showBox = false});
    bind.OnKey(bind.GetWidget(), ConsumeAllKeys);
    bind.Click("Ok_Button", &CtUIReward::OnOkButton, ClickRule::AnyButRight);
    m_pLeftButton = bind.Find<UIButton>("Left_Button");
    m_pRightButton = bind.Find<UIButton>("Right_Button");
    bind.OnKey(m_pLeftButton, ConsumeAllKeys);
    bind.OnKey(m_pRightButton, ConsumeAllKeys);
    for (int index = 0; index < kSlotCount; ++index) {
        m_slots[index] = bind.Require<UIButton>(String::Formatted("Slot_%d", index + 1));
        bind.OnKey(m_slots[index], ConsumeAllKeys);
        bind.OnTooltip(m_slots[index], &CtUIReward::OnSlotTooltip);
    }
    m_pPresentedHints = bind.Find<UITextArea>("Presented_Hints");
    m_pSceneHints = bind.Find<UITextArea>("Scene_Hints");
    return bind.Complete();
}

void CtUIReward::AddReward(int32_t rewardID, int32_t value) {
    m_pending.push_back({rewardID, value});
    OnRecvRewarded();
}

void CtUIReward::OnRecvRewarded() {
    while (m_pSystem && IsReady() && !m_pending.empty()) {
        const int32_t rewardID = m_pending.back().id;
        if (const reward::RewardInfo* info = m_pSystem->GetRewardInfo(rewardID)) {
            ShowReward(*info);
            return SetWindowShown(true);
        }
        debug_out.DisplayMsg(kNoBox, GUtLogType::Error, "CtRewardSystem::OnRecvRewarded() Error!",
                             "GetRewardInfo(%d) failed", rewardID);
        PopReward();
    }
}

void CtUIReward::PopReward() {
    if (!m_pending.empty()) m_pending.pop_back();
    if (m_pending.empty()) HideWindow();
}

void CtUIReward::ClearReward() {
    SetUsable(m_pLeftButton, false);
    SetUsable(m_pRightButton, false);
    for (UIButton* slot : m_slots) FillSlot(slot, 0, 0, nullptr);
    if (m_pPresentedHints) m_pPresentedHints->Clear();
    if (m_pSceneHints) m_pSceneHints->Clear();
}

void CtUIReward::ShowReward(const reward::RewardInfo& info) {
    ClearReward();
    size_t used = 0;
    for (const auto& [tid, count] : info.m_items) {
        if (used == m_slots.size()) break;
        UIButton* const slot = m_slots[used++];
        if (tid <= 0 || count <= 0) continue;
        const item::ItemDetailInfo* item = item::FindItemInfo(tid);
        if (!item) return;
        FillSlot(slot, tid, count, LoadItemIcon(GetUISystem(), item->m_strIcon));
    }
    if (m_pPresentedHints) m_pPresentedHints->AddParagraph(info.m_strPresented);
    if (m_pSceneHints) m_pSceneHints->AddParagraph(info.m_strScene);
}

void CtUIReward::OnOkButton() {
    PopReward();
    OnRecvRewarded();
}

void CtUIReward::OnSlotTooltip(UIArea* slot, bool show) {
    const CtUIItemBag* bag = CtUIItemBag::GetCurrent();
    CtUIItemDescPannel* const panel = bag ? bag->GetItemDescPannel() : nullptr;
    if (!panel) return;
    if (!show) return panel->Hide();

    const int32_t tid = GUtString(GetWidgetText(FindChild<UILabel>(slot, "Item_ID")).c_str()).ToInt();
    if (tid == 0) return;
    panel->SetTemplate(tid);
    panel->ShowBeside(*slot);
}

}  // namespace X7
