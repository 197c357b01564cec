#include "client/systems/item/CtBag.h"

#include <algorithm>
#include <limits>

#include "client/dialogs/CtUIItemBag.h"
#include "client/systems/item/CtPackage.h"
#include "zumi/Utility/GUtAssert.h"

namespace X7::item {

CtBag::CtBag(CtPackage* package, int32_t index, GUtString name, int32_t width, int32_t height, int32_t size) {
    Define(package, index, std::move(name), width, height, size);
}

void CtBag::Initialize(CtPackage* package, int32_t index, GUtString name, int32_t width, int32_t height, int32_t size) {
    Define(package, index, std::move(name), width, height, size);
    if (GUtCheck(m_pUIItemBag, "m_pUIItemBag")) m_pUIItemBag->SetSlotCount(m_iSize);
}

void CtBag::Define(CtPackage* package, int32_t index, GUtString name, int32_t width, int32_t height, int32_t size) {
    m_pPackageParent = package;
    m_iIndex = index;
    m_strName = std::move(name);
    m_iWidth = width;
    m_iHeight = height;
    m_iSize = size == kWholeGrid ? width * height : size;
}

void CtBag::SetUIItemBag(CtUIItemBag* dialog) {
    m_pUIItemBag = dialog;
    if (!dialog) return;
    dialog->SetBag(this);
    dialog->SetSlotCount(m_iSize);
}

void CtBag::RefreshUI() const {
    if (m_pUIItemBag) m_pUIItemBag->RefreshAllSlots();
}

const ItemData* CtBag::GetItem(int32_t slot) const {
    const auto found = m_items.find(slot);
    return found == m_items.end() ? nullptr : &found->second;
}

const ItemData* CtBag::FindItemByTID(uint32_t tid) const {
    for (const auto& [slot, item] : m_items) {
        if (item.m_uTemplateID == tid) return &item;
    }
    return nullptr;
}

int32_t CtBag::GetItemAmountByTID(uint32_t tid) const {
    using Limits = std::numeric_limits<int32_t>;
    int64_t amount = 0;
    for (const auto& [slot, item] : m_items) {
        if (item.m_uTemplateID == tid) amount += item.m_iCount;
    }
    return static_cast<int32_t>(std::clamp<int64_t>(amount, Limits::min(), Limits::max()));
}

bool CtBag::ImportItem(const ItemData* item) {
    GUtCheck(m_pPackageParent, "m_pPackageParent != NULL");
    if (!item || (!GetItem(item->m_uSlot) && GetFreeSlotCount() <= 0)) return false;
    m_items.insert_or_assign(item->m_uSlot, *item);
    return true;
}

bool CtBag::RemoveItem(int32_t slot) {
    if (m_items.erase(slot) == 0) return false;
    RefreshUI();
    return true;
}

void CtBag::SwapSlots(uint16_t first, uint16_t second) {
    if (first == second) return;
    const auto put = [this](decltype(m_items)::node_type entry, uint16_t slot) {
        if (!entry) return;
        entry.key() = entry.mapped().m_uSlot = slot;
        m_items.insert(std::move(entry));
    };
    auto fromSecond = m_items.extract(second);
    put(m_items.extract(first), second);
    put(std::move(fromSecond), first);
    RefreshUI();
}

bool CtBag::Clear() {
    m_items.clear();
    RefreshUI();
    return true;
}

bool CtBag::UseItem(int32_t slot) const {
    return !GetItem(slot) || (m_pPackageParent && m_pPackageParent->UseItem(m_iIndex, slot));
}

bool CtBag::RequestDropItem(int32_t slot) const {
    return m_pPackageParent && m_pPackageParent->DropItem(m_iIndex, slot);
}

bool CtBag::MoveItem(int32_t from, int32_t to) const {
    if (from == to || from >= m_iSize || to < 0 || to >= m_iSize || !GetItem(from)) return false;
    return m_pPackageParent && m_pPackageParent->MoveItem(m_iIndex, from, m_iIndex, to);
}

}  // namespace X7::item
