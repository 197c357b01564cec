// The client's copy of the player's items: a row of bags. An item's template decides which bag holds it.
#pragma once

#include <deque>

#include "client/systems/item/CtBag.h"

namespace X7::item {

class CtItemSystem;

class CtPackage {
public:
    static constexpr int32_t kNoBag = -1;

    enum class Selection { Unchanged, Selected, NoSuchBag };

    explicit CtPackage(CtItemSystem& owner) : m_owner(owner) {}
    CtPackage(const CtPackage&) = delete;
    CtPackage& operator=(const CtPackage&) = delete;

    bool Initialize();
    void AddBag(int32_t index, const GUtString& name, int32_t width, int32_t height, int32_t size);
    // Hands each bag in turn to the item system's dialog, which is left showing the last.
    void AttachBags();
    // Only a store into the current bag refreshes the dialog. The index is kept even if it names no bag.
    Selection SelectBag(int32_t index);
    int32_t GetCurrentBagIndex() const { return m_iCurrentBag; }
    int32_t GetBagCount() const { return static_cast<int32_t>(m_bags.size()); }
    // Null beyond the bags.
    CtBag* GetBag(int32_t index);
    const CtBag* GetBag(int32_t index) const;

    const ItemData* GetItem(int32_t bag, int32_t slot) const;
    const ItemData* FindItem(int32_t bag, int32_t slot) const { return GetItem(bag, slot); }
    bool IsSlotEmpty(int32_t bag, int32_t slot) const { return GetBag(bag) && !GetItem(bag, slot); }
    // The first in any bag.
    const ItemData* FindItemByTID(uint32_t tid) const;
    // Counts the template's own bag alone.
    int32_t GetItemAmountByTID(uint32_t tid) const;
    // kNoBag for an unknown template.
    static int32_t GetBagIndexOfTID(uint32_t tid);
    static int32_t GetBagIndexOfItem(const ItemData& item);

    // -1 beyond the bags.
    int32_t GetFreeSlotCount(int32_t bag) const;
    int32_t GetUsedSlotCount(int32_t bag) const;
    int32_t GetTotalFreeSlotCount() const;
    int32_t GetTotalUsedSlotCount() const;

    // What the server has decided.
    bool ImportItemData(const ItemData& item);
    bool RemoveItem(int32_t bag, int32_t slot);
    void OnRecvMoveItem(int32_t fromBag, uint16_t fromSlot, int32_t toBag, uint16_t toSlot);
    // Returns the number of bags.
    int32_t ClearAllBags();
    bool ClearBag(int32_t bag);

    // Requests, which go through the item system.
    bool UseItem(int32_t bag, int32_t slot) const;
    bool DropItem(int32_t bag, int32_t slot) const;
    bool MoveItem(int32_t fromBag, int32_t fromSlot, int32_t toBag, int32_t toSlot) const;
    bool MoveItemByPosition(int32_t fromBag, int32_t fromRow, int32_t fromColumn, int32_t toBag, int32_t toRow,
                            int32_t toColumn) const;

private:
    int32_t m_iCurrentBag = 0;
    CtItemSystem& m_owner;
    // A deque, so that the bag which the dialog shows stays where it is.
    std::deque<CtBag> m_bags;
};

}  // namespace X7::item
