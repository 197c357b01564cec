// One bag of the player's package: item records by slot index. Only the server's messages change it; what the player
// asks of it goes out as a request.
#pragma once

#include <map>

#include "client/model/ItemData.h"
#include "zumi/Utility/GUtWeak.h"

namespace X7 {
class CtUIItemBag;
}

namespace X7::item {

class CtPackage;

class CtBag : public GUtWeakTarget {
public:
    // As a size: width times height.
    static constexpr int32_t kWholeGrid = -1;

    CtBag(CtPackage* package, int32_t index, GUtString name, int32_t width, int32_t height, int32_t size = kWholeGrid);
    void Initialize(CtPackage* package, int32_t index, GUtString name, int32_t width, int32_t height,
                    int32_t size = kWholeGrid);

    // The dialog shows this bag from now on.
    void SetUIItemBag(CtUIItemBag* dialog);
    void RefreshUI() const;

    int32_t GetBagIndex() const { return m_iIndex; }
    const GUtString& GetName() const { return m_strName; }
    int32_t GetWidth() const { return m_iWidth; }
    int32_t GetHeight() const { return m_iHeight; }
    int32_t GetBagSize() const { return m_iSize; }
    int32_t GetUsedSlotCount() const { return static_cast<int32_t>(m_items.size()); }
    int32_t GetFreeSlotCount() const { return m_iSize - GetUsedSlotCount(); }
    int32_t ToSlot(int32_t row, int32_t column) const { return row * m_iWidth + column; }

    // Null for an empty slot. A record lasts only until the next message.
    const ItemData* GetItem(int32_t slot) const;
    const ItemData* LookupItem(int32_t slot) const { return GetItem(slot); }
    const ItemData* GetItemAt(int32_t row, int32_t column) const { return GetItem(ToSlot(row, column)); }
    // The one in the lowest slot.
    const ItemData* FindItemByTID(uint32_t tid) const;
    int32_t GetItemAmountByTID(uint32_t tid) const;
    const std::map<int32_t, ItemData>& GetItems() const { return m_items; }

    // False when the bag is full. The size limits the number of records, not their slot indexes.
    bool ImportItem(const ItemData* item);
    bool RemoveItem(int32_t slot);
    // Exchanges the contents of two slots, either of which may be empty. Stacks never merge.
    void SwapSlots(uint16_t first, uint16_t second);
    bool Clear();
    // Hears of each entry of the server's sorted list. The slots stay as they are.
    bool SortItem(const ItemData* /*item*/, int32_t /*position*/) { return true; }

    // Requests.
    bool UseItem(int32_t slot) const;
    bool RequestDropItem(int32_t slot) const;
    bool MoveItem(int32_t from, int32_t to) const;

private:
    void Define(CtPackage* package, int32_t index, GUtString name, int32_t width, int32_t height, int32_t size);

    int32_t m_iIndex = 0;
    int32_t m_iWidth = 0;
    int32_t m_iHeight = 0;
    int32_t m_iSize = 0;
    GUtString m_strName;
    CtPackage* m_pPackageParent = nullptr;
    std::map<int32_t, ItemData> m_items;
    GUtWeak<CtUIItemBag> m_pUIItemBag;
};

}  // namespace X7::item
