// The base of a CtUIList's rows: the button "Item<index>" in the list's control frame, shaped like its template row.
#pragma once

#include "engine/ui/UIButton.h"

namespace X7 {

class CtUIList;

class CtUIListItem : public GUtWeakTarget {
public:
    // Finds the button, or makes it.
    CtUIListItem(int index, CtUIList& list);
    ~CtUIListItem() override = default;

    virtual bool Initialize() { return CopyTemplate(); }
    bool CopyTemplate();

    int GetIndex() const { return m_iIndex; }
    UIButton* GetWidget() const { return m_pWidget; }
    String GetName() const { return m_pWidget ? m_pWidget->GetName() : String(); }

    virtual void SetText(const String& text);
    void SetSkin(const UISkin* skin);
    void SetEnabled(bool on);
    void SetLeft(float relative, float absolute) { _SetAnchor(UIEdge::Left, {relative, absolute}); }
    void SetRight(float relative, float absolute) { _SetAnchor(UIEdge::Right, {relative, absolute}); }
    void SetTop(float relative, float absolute) { _SetAnchor(UIEdge::Top, {relative, absolute}); }
    void SetBottom(float relative, float absolute) { _SetAnchor(UIEdge::Bottom, {relative, absolute}); }

private:
    void _SetAnchor(UIEdge edge, UIAnchor anchor);

    CtUIList& m_list;
    int m_iIndex;
    GUtWeak<UIButton> m_pWidget;
};

}  // namespace X7
