// The base of lists whose rows are widgets stacked in a frame. It keeps the rows, lays them out and moves the selection
// mark; the subclass finds the frames and the template row, makes the rows and decides what they show.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "client/ui/CtUIListItem.h"
#include "engine/ui/UISubPicture.h"

namespace X7 {

class CtUISystem;

class CtUIList : public GUtWeakTarget {
public:
    explicit CtUIList(CtUISystem* ui) : m_pUISystem(ui) {}
    ~CtUIList() override = default;

    virtual bool Initialize() { return true; }
    // Deletes the rows and forgets the widgets, which stay in the UI.
    bool Release();

    virtual CtUISystem* GetRoot() const { return m_pUISystem; }
    virtual void FindListFrame() {}
    virtual void FindControlFrame();
    void CreateSelectionPicture();
    void CreateListBackground();
    void CreateControlBackground();

    UIArea* GetListFrame() const { return m_pListFrame; }
    UIArea* GetControlFrame() const { return m_pControlFrame; }
    UIArea* GetModelItem() const { return m_pModelItem; }
    UISubPicture* GetListBackground() const { return m_pListBackground; }
    UISubPicture* GetControlBackground() const { return m_pControlBackground; }
    UISubPicture* GetSelectionPicture() const { return m_pSelection; }

    void Show() { SetListVisible(true); }
    void Hide() { SetListVisible(false); }
    void SetListVisible(bool visible);
    void SetControlVisible(bool visible);

    void SetRowCount(int count) { m_iRowCount = count; }
    int GetRowCount() const { return m_iRowCount; }
    // Makes the rows that are still missing.
    bool CreateItems(int count);
    // Stacks the rows, each as tall as the template.
    void LayoutItems();
    CtUIListItem* GetItem(int index) const;

    // The entry that the first row shows.
    void SetTopIndex(int index) { m_iTopIndex = index; }
    int GetTopIndex() const { return m_iTopIndex; }
    virtual int KeyOfIndex(int /*index*/) const { return 0; }

    void SetItemForKey(int key, CtUIListItem* row) { m_rowsByKey[key] = row; }
    CtUIListItem* GetItemForKey(int key) const;
    void ClearItemKeys() { m_rowsByKey.clear(); }
    void SetIndexForKey(int key, int index) { m_indexesByKey[key] = index; }
    // -1 for an unknown key.
    int GetIndexForKey(int key) const;
    bool RemoveIndexKey(int key);
    void ClearIndexKeys() { m_indexesByKey.clear(); }

    void SetSelectedIndex(int index) { m_iSelectedIndex = index; }
    int GetSelectedIndex() const { return m_iSelectedIndex; }
    void UpdateSelection();
    // Null hides the mark.
    void SelectItem(const CtUIListItem* row);
    bool SelectArea(const UIArea* area);
    void SetSelectionRegion(const UIRegion& region);
    void ShowSelection(bool show);

    virtual bool OnRowKey(UIArea* /*row*/, Vector2i /*position*/, uint16_t /*key*/, bool /*pressed*/) { return true; }
    virtual bool OnRowMouseOver(UIArea* /*row*/, bool /*entered*/) { return true; }

protected:
    virtual std::unique_ptr<CtUIListItem> CreateItem(int /*index*/) { return nullptr; }

    CtUISystem* m_pUISystem;
    GUtWeak<UIArea> m_pListFrame;
    GUtWeak<UIArea> m_pControlFrame;
    GUtWeak<UIArea> m_pModelItem;
    std::vector<std::unique_ptr<CtUIListItem>> m_aRows;

private:
    GUtWeak<UISubPicture> m_pListBackground;
    GUtWeak<UISubPicture> m_pControlBackground;
    GUtWeak<UISubPicture> m_pSelection;
    std::map<int, GUtWeak<CtUIListItem>> m_rowsByKey;
    std::map<int, int> m_indexesByKey;
    int m_iTopIndex = 0;
    int m_iSelectedIndex = -1;
    int m_iRowCount = 0;
};

}  // namespace X7
