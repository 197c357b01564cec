// The bag window: 8 by 8 slots with drag and drop, a pane for the selected item, and the award window behind that
// pane's button. Until it is initialised, and again once its stage or its widgets are gone, it does nothing.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "client/model/ItemData.h"
#include "client/ui/CtUIDialog.h"

namespace X7 {

namespace item {
class CtBag;
class CtItemSystem;
struct ItemDetailInfo;
}  // namespace item

class CtUIItemDescPannel;
class UIInput;
class UILabel;
class UIPicture;
class UITextArea;
template <class Owner>
class WidgetBinder;

class CtUIItemBag : public CtUIDialog {
public:
    static constexpr int32_t kRows = 8;
    static constexpr int32_t kColumns = 8;
    static constexpr int32_t kSlotCount = kRows * kColumns;
    static constexpr int32_t kNoSelection = -1;
    // What GetSlotIndexAt answers off the slots.
    static constexpr int32_t kOutsideWindow = -1;
    static constexpr int32_t kBetweenSlots = 255;

    struct GridPosition {
        int32_t row = 0;
        int32_t column = 0;
    };

    explicit CtUIItemBag(CtUISystem& ui);
    ~CtUIItemBag() override;

    // The UI system's in the lobby, and the room's elsewhere. May be null.
    static CtUIItemBag* GetCurrent();

    bool Initialize() override;
    // Showing asks the server for the content anew.
    void SetVisable(bool show);
    void SwapBagShow();
    void UpdateMoney();
    void ShowProcessFrame(bool show);
    void ShowAwardFrame(bool show);
    // May be null.
    CtUIItemDescPannel* GetItemDescPannel() const { return m_pDescPannel.get(); }

    // For the mail dialog. In mail mode the items that cannot be given are dimmed.
    void ShowForMail(bool show);
    void MoveBagTo(float x, float y);
    // A slot whose item is attached to a mail takes no part in anything. An index beyond the slots is ignored.
    void DisableSlot(uint32_t slot);
    void EnableSlot(uint32_t slot);
    void EnableSlots(const std::vector<int32_t>& slots);

    // For the item system and its bags.
    void SetBag(item::CtBag* bag);
    void SetSlotCount(int32_t count);
    void RefreshAllSlots();
    void OnUseItemResult(int32_t result, int32_t slot, uint32_t tid);
    void OnAwardResult(int32_t result, int32_t slot, uint32_t tid);
    // No effect has a picture.
    void OnShowItemEffect(int32_t, int32_t, int32_t) {}

    // The bag that is shown. A slot at or beyond the slot count is refused.
    item::CtBag* GetBag() const;
    const item::ItemData* GetItem(int32_t slot) const;
    const item::ItemData* GetItem(GridPosition position) const { return GetItem(ToSlot(position)); }
    bool IsSlotEmpty(int32_t slot) const { return !GetItem(slot); }
    int32_t GetItemCount() const;
    int32_t GetFreeSlotCount() const;
    bool UseItem(int32_t slot);
    bool UseItem(GridPosition position) { return UseItem(ToSlot(position)); }
    bool UseSpecialItem() { return UseItem(m_iSpecialSlot); }
    bool DropItem(int32_t slot);
    bool DropItem(GridPosition position) { return DropItem(ToSlot(position)); }
    bool MoveItem(int32_t from, int32_t to);

    int32_t GetSelectedSlot() const { return m_iSelectedSlot; }
    int32_t GetSlotIndexAt(Vector2i point) const;
    Vector2i ToWindowPoint(Vector2i screenPoint) const;
    static constexpr int32_t ToSlot(GridPosition position) { return position.row * kColumns + position.column; }
    static constexpr GridPosition ToPosition(int32_t slot) { return {slot / kColumns, slot % kColumns}; }
    void ClearAllSlots();

private:
    using Binder = WidgetBinder<CtUIItemBag>;

    struct Slot {
        GUtWeak<UIButton> button;
        GUtWeak<UIPicture> image;
        GUtWeak<UILabel> count;
    };

    struct AwardWindow {
        GUtWeak<UIFrame> frame;
        GUtWeak<UILabel> itemName;
        GUtWeak<UILabel> way;
        GUtWeak<UILabel> gold;
        GUtWeak<UITextArea> description;
        GUtWeak<UIInput> leaveWord;
    };

    bool IsActive() const;
    void ShowBag(bool show, bool forMail);
    UILabel* BindMoney(Binder& bind, const char* name);
    void BindPane(Binder& bind);
    const item::ItemData* GetSelectedItem() const;
    const item::ItemDetailInfo* SetItemInfo(const item::ItemData& item);
    void OnCloseButton();
    void OnUseButton();
    void OnGiveButton();
    void OnGoMarketButton();
    void OnGoCombiningButton();

    // The slots and dragging: CtUIItemBagSlots.cpp.
    bool LayoutSlots(Binder& bind);
    bool CopySlotLayout(UIArea* target, const UIArea* source);
    void BindDragFrame(Binder& bind);
    bool IsUsableSlot(int32_t slot) const { return slot >= 0 && slot < m_iSlotCount; }
    // Null beyond the slots.
    UIButton* GetSlotButton(int32_t slot) const;
    // The same, but null also for a slot that is lent to a mail or being animated.
    UIButton* GetDropTarget(int32_t slot) const;
    bool SetSlotItem(const item::ItemData& item);
    void ClearSlot(int32_t slot);
    void SelectSlotFrame(const UIArea* area);
    void OnSlotKey(int32_t slot, Vector2i point, uint16_t key, bool pressed);
    void OnItemDescTooltip(int32_t slot, bool show);
    void BeginDrag(UIButton& source, const item::ItemDetailInfo& info, Vector2i point);
    void CenterDragImage(Vector2i point);
    void OnDragMove(UIArea* frame, Vector2i point, Vector2i movement);
    void OnDragDrop(UIArea* frame, Vector2i point, uint16_t key, bool pressed);
    void DropOutside(Vector2i point);
    void OnDropConfirm(int32_t box, int32_t button);

    // The award window: CtUIItemBagAward.cpp.
    void BindAwardWindow(Binder& bind);
    void FillAwardWindow(const item::ItemDetailInfo& info);
    void OnAcceptAwardButton();
    void OnAwardCloseButton();
    void OnIdentityInfoButton();
    void OnBindInfoButton();
    void OnItemPositionButton();
    void OnAwardConfirmButton();
    void OnExchangeGoldConfirmButton();

    GUtWeak<item::CtItemSystem> m_pItemSystem;
    GUtWeak<item::CtBag> m_pBag;
    int32_t m_iSlotCount = 0;
    // It stays when the item leaves the bag.
    int32_t m_iSelectedSlot = kNoSelection;
    int32_t m_iSpecialSlot = kNoSelection;
    bool m_bDragging = false;
    bool m_bMailMode = false;

    std::array<Slot, kSlotCount> m_aSlots;
    GUtWeak<UIArea> m_pSelectionFrame;
    GUtWeak<UIFrame> m_pDragFrame;
    GUtWeak<UIPicture> m_pDragImage;
    GUtWeak<UIFrame> m_pProcessFrame;
    GUtWeak<UILabel> m_pMoney;
    GUtWeak<UILabel> m_pGameMoney;
    GUtWeak<UILabel> m_pItemName;
    GUtWeak<UIPicture> m_pItemImage;
    GUtWeak<UITextArea> m_pItemInfo;
    GUtWeak<UIButton> m_pUseButton;
    GUtWeak<UIButton> m_pGiveButton;
    GUtWeak<UIButton> m_pAcceptAwardButton;
    AwardWindow m_award;
    std::unique_ptr<CtUIItemDescPannel> m_pDescPannel;
};

}  // namespace X7
