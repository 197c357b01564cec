#include "client/systems/item/CtPackage.h"

#include <utility>

#include "client/systems/item/CtItemInfoManager.h"
#include "client/systems/item/CtItemSystem.h"
#include "zumi/Utility/GUtLog.h"

namespace X7::item {

bool CtPackage::Initialize() {
    m_iCurrentBag = 0;
    return true;
}

void CtPackage::AddBag(int32_t index, const GUtString& name, int32_t width, int32_t height, int32_t size) {
    m_bags.emplace_back(this, index, name, width, height, size);
    AttachBags();
}

void CtPackage::AttachBags() {
    for (CtBag& bag : m_bags) bag.SetUIItemBag(m_owner.GetUIItemBag());
}

CtPackage::Selection CtPackage::SelectBag(int32_t index) {
    if (std::exchange(m_iCurrentBag, index) == index) return Selection::Unchanged;
    return GetBag(index) ? Selection::Selected : Selection::NoSuchBag;
}

CtBag* CtPackage::GetBag(int32_t index) {
    return const_cast<CtBag*>(std::as_const(*this).GetBag(index));
}

const CtBag* CtPackage::GetBag(int32_t index) const {
    return index >= 0 && index < GetBagCount() ? &m_bags[index] : nullptr;
}

const ItemData* CtPackage::GetItem(int32_t bag, int32_t slot) const {
    return GetBag(bag) ? GetBag(bag)->GetItem(slot) : nullptr;
}

const ItemData* CtPackage::FindItemByTID(uint32_t tid) const {
    for (const CtBag& bag : m_bags) {
        if (const ItemData* item = bag.FindItemByTID(tid)) return item;
    }
    return nullptr;
}

int32_t CtPackage::GetItemAmountByTID(uint32_t tid) const {
    const CtBag* bag = GetBag(GetBagIndexOfTID(tid));
    return bag ? bag->GetItemAmountByTID(tid) : 0;
}

int32_t CtPackage::GetBagIndexOfTID(uint32_t tid) {
    const ItemDetailInfo* info = FindItemInfo(tid);
    return info ? info->m_uBag : kNoBag;
}

int32_t CtPackage::GetBagIndexOfItem(const ItemData& item) {
    return GetBagIndexOfTID(item.m_uTemplateID);
}

int32_t CtPackage::GetFreeSlotCount(int32_t bag) const {
    return GetBag(bag) ? GetBag(bag)->GetFreeSlotCount() : -1;
}

int32_t CtPackage::GetUsedSlotCount(int32_t bag) const {
    return GetBag(bag) ? GetBag(bag)->GetUsedSlotCount() : -1;
}

int32_t CtPackage::GetTotalFreeSlotCount() const {
    int32_t count = 0;
    for (const CtBag& bag : m_bags) count += bag.GetFreeSlotCount();
    return count;
}

int32_t CtPackage::GetTotalUsedSlotCount() const {
    int32_t count = 0;
    for (const CtBag& bag : m_bags) count += bag.GetUsedSlotCount();
    return count;
}

bool CtPackage::ImportItemData(const ItemData& item) {
    const int32_t index = GetBagIndexOfItem(item);
    CtBag* bag = GetBag(index);
    if (!bag || !bag->ImportItem(&item)) return false;
    if (index == m_iCurrentBag) bag->RefreshUI();
    return true;
}

bool CtPackage::RemoveItem(int32_t bag, int32_t slot) {
    CtBag* holder = GetBag(bag);
    if (!holder) return false;
    const bool removed = holder->RemoveItem(slot);
    holder->RefreshUI();
    return removed;
}

void CtPackage::OnRecvMoveItem(int32_t fromBag, uint16_t fromSlot, int32_t toBag, uint16_t toSlot) {
    GUtCheck(fromBag == toBag, "nFromBag == nToBag");
    CtBag* bag = GetBag(fromBag);
    if (!bag) return;
    GUtCheck(bag->GetBagSize() > 0, "srcBag.GetBagSize() > 0");
    if (!bag->GetItem(fromSlot)) {
        debug_out.Error("CtPackage::OnRecvMoveItem() Error!", "find Src item obj form slotindex<%d> failed", fromSlot);
        return;
    }
    bag->SwapSlots(fromSlot, toSlot);
}

int32_t CtPackage::ClearAllBags() {
    for (CtBag& bag : m_bags) bag.Clear();
    return GetBagCount();
}

bool CtPackage::ClearBag(int32_t bag) {
    return !GetBag(bag) || GetBag(bag)->Clear();
}

bool CtPackage::UseItem(int32_t bag, int32_t slot) const {
    return m_owner.UseItem(bag, slot);
}

bool CtPackage::DropItem(int32_t bag, int32_t slot) const {
    return m_owner.DropItem(bag, slot);
}

bool CtPackage::MoveItem(int32_t fromBag, int32_t fromSlot, int32_t toBag, int32_t toSlot) const {
    return m_owner.MoveItem(fromBag, fromSlot, toBag, toSlot);
}

bool CtPackage::MoveItemByPosition(int32_t fromBag, int32_t fromRow, int32_t fromColumn, int32_t toBag, int32_t toRow,
                                   int32_t toColumn) const {
    const auto slotAt = [this](int32_t bag, int32_t row, int32_t column) {
        return GetBag(bag) ? GetBag(bag)->ToSlot(row, column) : kNoSlot;
    };
    return MoveItem(fromBag, slotAt(fromBag, fromRow, fromColumn), toBag, slotAt(toBag, toRow, toColumn));
}

}  // namespace X7::item
