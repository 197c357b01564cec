#include "client/ui/CtUIListEx.h"

namespace X7 {

CtUIListItemVir* CtUIListEx::AddItem(int32_t id) {
    if (CtUIListItemVir* known = FindItem(id)) return known;

    std::unique_ptr<CtUIListItemVir> item = TakeSpareItem();
    if (!item) item = NewItem(id);
    item->SetId(id);
    m_itemsByID[id] = item.get();
    return m_aItems.emplace_back(std::move(item)).get();
}

bool CtUIListEx::RemoveItem(int32_t id) {
    const int index = IndexOfItem(id);
    if (index < 0) return true;
    RecycleItem(std::move(m_aItems[index]));
    m_aItems.erase(m_aItems.begin() + index);
    return true;
}

void CtUIListEx::ClearItems() {
    for (auto& item : m_aItems) RecycleItem(std::move(item));
    m_aItems.clear();
}

CtUIListItemVir* CtUIListEx::FindItem(int32_t id) const {
    const auto found = m_itemsByID.find(id);
    return found != m_itemsByID.end() ? found->second : nullptr;
}

int CtUIListEx::IndexOfItem(int32_t id) const {
    const auto found = std::ranges::find(m_aItems, id, &CtUIListItemVir::GetId);
    return found != m_aItems.end() ? static_cast<int>(found - m_aItems.begin()) : -1;
}

CtUIListItemVir* CtUIListEx::GetItemAtRow(int row) const {
    const int64_t index = int64_t{m_iTopIndex} + row;
    return index >= 0 && index < std::ssize(m_aItems) ? m_aItems[index].get() : nullptr;
}

std::unique_ptr<CtUIListItemVir> CtUIListEx::NewItem(int32_t id) const {
    return std::make_unique<CtUIListItemVir>(id);
}

void CtUIListEx::RecycleItem(std::unique_ptr<CtUIListItemVir> item) {
    m_itemsByID.erase(item->GetId());
    item->Clear();
    m_aSpareItems.push_back(std::move(item));
}

std::unique_ptr<CtUIListItemVir> CtUIListEx::TakeSpareItem() {
    if (m_aSpareItems.empty()) return nullptr;
    std::unique_ptr<CtUIListItemVir> item = std::move(m_aSpareItems.front());
    m_aSpareItems.pop_front();
    return item;
}

}  // namespace X7
