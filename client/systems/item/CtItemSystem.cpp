#include "client/systems/item/CtItemSystem.h"

#include "client/dialogs/CtUIItemBag.h"
#include "client/systems/item/CtItemInfoManager.h"
#include "engine/script/CLuaFunction.h"
#include "engine/script/CLuaScript.h"
#include "zumi/Utility/GUtLog.h"

namespace X7::item {

namespace {

constexpr bool kWithBox = true;

bool CheckTemplate(uint32_t tid, const char* title) {
    if (FindItemInfo(tid)) return true;
    debug_out.DisplayMsg(kWithBox, GUtLogType::Error, title, "TID<%d> not found", static_cast<int32_t>(tid));
    return false;
}

}  // namespace

CtItemSystem::CtItemSystem() = default;
CtItemSystem::~CtItemSystem() = default;

bool CtItemSystem::RegisterMsgFactories() {
    const bool loaded = CtItemInfoManager::Instance().LoadItemContext();
    m_package.Initialize();
    // The missing table has been reported. A failure here would be retried on every pass and hold up the systems after
    // this one, so the system starts deaf instead.
    if (!loaded) return true;

    GDS_MSG_RECEIVE(SITEMMSG_PACKAGESIZELIST, OnRecvPackageSize);
    GDS_MSG_RECEIVE(SITEMMSG_ITEMLIST, OnRecvItemList);
    GDS_MSG_RECEIVE(SITEMMSG_SORTREDLIST, OnSorttedList);
    GDS_MSG_RECEIVE(SITEMMSG_USEITEMRESULT, OnRecvUseItemResult);
    GDS_MSG_RECEIVE(SITEMMSG_DROPITEMRESULT, OnRecvDropItemResult);
    GDS_MSG_RECEIVE(SITEMMSG_PACKSLOTUPDATE, OnRecvPackSlotUpdate);
    GDS_MSG_RECEIVE(SITEMMSG_PACKSLOTREMOVE, OnRecvPackSlotRemove);
    GDS_MSG_RECEIVE(SITEMMSG_ITEM_NOTICE, OnRecvItemNotice);
    GDS_MSG_RECEIVE(SITEMMSG_MOVEITEMRESULT, OnRecvMoveItemResult);
    GDS_MSG_RECEIVE(SITEMMSG_SHOWITEMEFFECT, OnRecvShowItemEffect);
    GDS_MSG_RECEIVE(SITEMMSG_AWARDRESULT, OnRecvAwardResult);
    return true;
}

void CtItemSystem::BindScript(CLuaScript& script) {
    const bool hasStage = GetStage() != nullptr;
    m_pPreSendHook = hasStage ? script.GetState().GetGlobalFunction("OnUseItem_PreSendMsg") : nullptr;
    m_pResultHook = hasStage ? script.GetState().GetGlobalFunction("OnUseItem_RecvResult") : nullptr;
}

bool CtItemSystem::CallUseItemPreSend(uint32_t tid) const {
    const CLuaResults results = CallHook(m_pPreSendHook, static_cast<int32_t>(tid));
    return results.values.empty() || results.IsTrue();
}

void CtItemSystem::CallUseItemRecvResult(uint32_t tid, int32_t result) const {
    CallHook(m_pResultHook, static_cast<int32_t>(tid), result);
}

void CtItemSystem::SetUIItemBag(CtUIItemBag* dialog) {
    m_pUIItemBag = dialog;
    m_package.AttachBags();
}

CtUIItemBag* CtItemSystem::GetUIItemBag() const {
    return m_pUIItemBag;
}

void CtItemSystem::OnRecvPackageSize(const SITEMMSG_PACKAGESIZELIST& msg) {
    // A bag that exists keeps its size.
    for (int32_t index = m_package.GetBagCount(); index < std::ssize(msg.m_sizes); ++index) {
        m_package.AddBag(index, "Item Bag", CtUIItemBag::kColumns, CtUIItemBag::kRows, msg.m_sizes[index]);
    }
    m_package.SelectBag(0);
}

void CtItemSystem::OnRecvItemList(const SITEMMSG_ITEMLIST& msg) {
    if (msg.m_wPartIndex == 0) m_package.ClearAllBags();
    for (const ItemData& item : msg.m_items) {
        if (m_package.ImportItemData(item)) continue;
        debug_out.DisplayMsg(kWithBox, GUtLogType::Error, "CtItemSystem::OnRecvItemList Error !",
                             "m_pCtPackage->ImportItemData(*pItemData) failed, SlotIndex<%d>", item.m_uSlot);
        return;
    }
    m_bPackageReady = true;
}

void CtItemSystem::OnSorttedList(const SITEMMSG_SORTREDLIST& msg) {
    CtBag* bag = m_package.GetBag(msg.m_btBag);
    if (!bag) return;
    int32_t position = 0;
    for (const uint16_t slot : msg.m_slots) bag->SortItem(bag->LookupItem(slot), position++);
}

void CtItemSystem::OnRecvUseItemResult(const SITEMMSG_USEITEMRESULT& msg) {
    if (m_pUIItemBag) m_pUIItemBag->OnUseItemResult(msg.m_iResult, msg.m_place.m_wSlot, msg.m_uTID);
    CallUseItemRecvResult(msg.m_uTID, msg.m_iResult);
}

void CtItemSystem::OnRecvAwardResult(const SITEMMSG_AWARDRESULT& msg) {
    if (m_pUIItemBag) m_pUIItemBag->OnAwardResult(msg.m_iResult, msg.m_place.m_wSlot, msg.m_uTID);
}

void CtItemSystem::OnRecvDropItemResult(const SITEMMSG_DROPITEMRESULT& msg) {
    // The slot itself is emptied by a removal that follows.
    if (msg.m_iResult == kResultSuccess) {
        CheckTemplate(msg.m_uTID, "CtItemSystem::OnRecvDropItemResult Error !");
    } else {
        debug_out.Warning("CtItemSystem::OnRecvDropItemResult Warning !",
                          "Drop item in slot index<%d> failed, Result<%d>", msg.m_place.m_wSlot, msg.m_iResult);
    }
}

void CtItemSystem::OnRecvPackSlotUpdate(const SITEMMSG_PACKSLOTUPDATE& msg) {
    if (m_package.ImportItemData(msg.m_ItemData)) return;
    debug_out.Error("CtItemSystem::OnRecvPackSlotUpdate Error !",
                    "m_pCtPackage->ImportItemData(pRecvMsg->m_ItemData) failed, SlotIndex<%d>", msg.m_ItemData.m_uSlot);
}

void CtItemSystem::OnRecvPackSlotRemove(const SITEMMSG_PACKSLOTREMOVE& msg) {
    if (m_package.RemoveItem(msg.m_place.m_btBag, msg.m_place.m_wSlot)) return;
    debug_out.DisplayMsg(kWithBox, GUtLogType::Error, "CtItemSystem::OnRecvPackSlotRemove Error !",
                         "m_pCtPackage->RemoveItem(%d) failed", msg.m_place.m_wSlot);
}

// The bag shows the change itself, so a notice is only checked.
void CtItemSystem::OnRecvItemNotice(const SITEMMSG_ITEM_NOTICE& msg) {
    const char* title = "CtItemSystem::OnRecvItemNotice Error !";
    if (!CheckTemplate(msg.m_uTID, title) || msg.m_btNotice <= SITEMMSG_ITEM_NOTICE::kOther) return;
    debug_out.DisplayMsg(kWithBox, GUtLogType::Error, title, "pRecvMsg->m_btNotice<%d> invalied", msg.m_btNotice);
}

void CtItemSystem::OnRecvMoveItemResult(const SITEMMSG_MOVEITEMRESULT& msg) {
    if (msg.m_iResult != kResultSuccess) return;
    m_package.OnRecvMoveItem(msg.m_from.m_btBag, msg.m_from.m_wSlot, msg.m_to.m_btBag, msg.m_to.m_wSlot);
}

void CtItemSystem::OnRecvShowItemEffect(const SITEMMSG_SHOWITEMEFFECT& msg) {
    if (m_pUIItemBag) m_pUIItemBag->OnShowItemEffect(msg.m_aiValues[0], msg.m_aiValues[1], msg.m_aiValues[2]);
}

}  // namespace X7::item
