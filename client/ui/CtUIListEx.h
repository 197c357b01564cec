// A scrolling list of any number of items, shown through a fixed set of rows. The owner adds and fills items and then
// calls Refresh. In the parent window the layout needs:
//
//     Frame "ListFrame"
//         Frame "TitleFrame"                               optional, see CtUIPictureButtonGroup
//         Frame "ListCtrlFrame"
//             SubPicture "Button Select"
//             Button "ModelItem"                           hidden; its bottom is at 1/rows; holds Pic0, SubPic0, Label0
//             ...
//         Slider "Scroll", "Up Button", "Down Button"      optional
#pragma once

#include <deque>
#include <memory>
#include <unordered_map>

#include "client/ui/CtUIListItemEx.h"
#include "client/ui/CtUIListItemVir.h"
#include "client/ui/CtUIPictureButtonGroup.h"

namespace X7 {

class CtUISystem;

class CtUIListEx : public GUtWeakTarget {
public:
    using Items = std::vector<std::unique_ptr<CtUIListItemVir>>;
    using ButtonCallback = Delegate<void(int32_t id, bool pressed)>;
    using ItemCallback = Delegate<void(int32_t id)>;

    // Without a parent window, the frames are looked for in the whole UI.
    CtUIListEx(CtUISystem* ui, UIArea* parentWindow) : m_pUISystem(ui), m_pParentWindow(parentWindow) {}
    ~CtUIListEx() override = default;

    // A list that fails here still keeps items, and shows none.
    virtual bool Initialize();
    UIArea* GetParentWindow() const { return m_pParentWindow; }
    // Null until Initialize succeeds.
    CtUIPictureButtonGroup* GetButtonGroup() const { return m_pButtonGroup.get(); }
    void FocusList();

    // The items: CtUIListExItems.cpp.

    // The item with that ID, or else an empty one at the end.
    CtUIListItemVir* AddItem(int32_t id);
    bool RemoveItem(int32_t id);
    void ClearItems();
    CtUIListItemVir* FindItem(int32_t id) const;
    int IndexOfItem(int32_t id) const;
    CtUIListItemVir* GetItemAtRow(int row) const;
    const Items& GetItems() const { return m_aItems; }
    // Stable. `before` compares two IDs.
    template <class Compare>
    void SortItems(Compare before) {
        std::stable_sort(m_aItems.begin(), m_aItems.end(),
                         [&](const auto& a, const auto& b) { return before(a->GetId(), b->GetId()); });
    }

    // The rows.

    void Refresh();
    int GetRowCount() const { return m_iRowCount; }
    int GetTopIndex() const { return m_iTopIndex; }
    CtUIListItemEx* GetItemCtrl(int row) const;
    CtUIListItemEx* FindItemCtrl(int index) const;
    // -1 for a stranger.
    int RowOfWidget(const UIArea* widget) const;
    // False when there is one with that index already.
    bool AddItemCtrl(int index);

    // These place one part in every row.
    X7_EDGE_SETTERS(Picture, _SetPartAnchor<&CtUIListItemEx::m_pictures>)
    X7_EDGE_SETTERS(SubPicture, _SetPartAnchor<&CtUIListItemEx::m_subPictures>)
    X7_EDGE_SETTERS(Label, _SetPartAnchor<&CtUIListItemEx::m_labels>)

    void SetSelectedId(int32_t id) { m_iSelectedID = id; }
    int32_t GetSelectedId() const { return m_iSelectedID; }
    void UpdateSelection();
    void ShowSelection(bool show);
    void SetSelectionRegion(const UIRegion& region);

    void SetItemLeftCallback(ButtonCallback callback) { m_onItemLeft = std::move(callback); }
    void SetItemRightCallback(ButtonCallback callback) { m_onItemRight = std::move(callback); }
    // For any key on the list's frames. The ID is 0.
    void SetFrameCallback(ButtonCallback callback) { m_onFrame = std::move(callback); }
    void SetItemDoubleClickCallback(ItemCallback callback) { m_onItemDoubleClick = std::move(callback); }

    bool OnWheel(UIArea* widget, Vector2i position, float notches);

protected:
    virtual bool OnItemButton(UIArea* widget, Vector2i position, uint16_t key, bool pressed);
    virtual std::unique_ptr<CtUIListItemVir> NewItem(int32_t id) const;
    virtual void ApplyItem(const CtUIListItemVir* item, CtUIListItemEx& control);

private:
    // What is wrong with the layout, or null.
    const char* _FindWidgets();
    void _BindHandlers();
    void CreateItemControls();
    std::unique_ptr<CtUIListItemEx> CreateItemControl(int index);
    void UpdateScrollControls();
    template <auto Parts>
    void _SetPartAnchor(int index, UIEdge edge, UIAnchor anchor) {
        for (const auto& control : m_aControls) ((*control).*Parts).SetAnchor(index, edge, anchor);
    }

    void RecycleItem(std::unique_ptr<CtUIListItemVir> item);
    std::unique_ptr<CtUIListItemVir> TakeSpareItem();

    int _GetLastTopIndex() const { return std::max(static_cast<int>(m_aItems.size()) - m_iRowCount, 0); }
    void _ScrollTo(double topIndex);
    float _GetSliderValue() const;
    bool _OnSlider(UIArea* slider);
    void _NoteRelease(int32_t id);

    CtUISystem* m_pUISystem;
    GUtWeak<UIArea> m_pParentWindow;
    GUtWeak<UIFrame> m_pListFrame;
    GUtWeak<UIFrame> m_pTitleFrame;
    GUtWeak<UIFrame> m_pRowFrame;
    GUtWeak<UIButton> m_pModelItem;
    GUtWeak<UISubPicture> m_pSelection;
    GUtWeak<UIButton> m_pUpButton;
    GUtWeak<UIButton> m_pDownButton;
    GUtWeak<UISlider> m_pSlider;
    std::unique_ptr<CtUIPictureButtonGroup> m_pButtonGroup;
    std::vector<std::unique_ptr<CtUIListItemEx>> m_aControls;

    Items m_aItems;
    std::unordered_map<int32_t, CtUIListItemVir*> m_itemsByID;
    std::deque<std::unique_ptr<CtUIListItemVir>> m_aSpareItems;

    int m_iRowCount = 0;
    int m_iTopIndex = 0;
    int32_t m_iSelectedID = 0;
    int32_t m_iLastClickID = 0;
    uint32_t m_uLastClickTime = 0;

    ButtonCallback m_onItemLeft;
    ButtonCallback m_onItemRight;
    ButtonCallback m_onFrame;
    ItemCallback m_onItemDoubleClick;
};

}  // namespace X7
