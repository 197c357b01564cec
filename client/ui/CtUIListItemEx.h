// One visible row of a CtUIListEx: a button with numbered pictures, sub-pictures and labels.
#pragma once

#include "client/ui/NumberedWidgets.h"
#include "engine/ui/UIWidgets.h"

namespace X7 {

class CtUIListItemEx {
public:
    explicit CtUIListItemEx(int index) : m_iIndex(index) {}

    int GetIndex() const { return m_iIndex; }
    UIButton* GetWidget() const { return m_pWidget; }
    void SetWidget(UIButton* widget) { m_pWidget = widget; }
    void CollectParts();

    // Hides every part. Each setter shows its part again, and ignores an index that names none.
    void ClearControl();
    void SetLabelText(int index, const String& text);
    void SetPictureTexture(int index, ITexture* texture);
    void SetSubPictureFace(int index, const UISkin* skin, const String& face);

    X7_EDGE_SETTERS(Picture, m_pictures.SetAnchor)
    X7_EDGE_SETTERS(SubPicture, m_subPictures.SetAnchor)
    X7_EDGE_SETTERS(Label, m_labels.SetAnchor)

private:
    friend class CtUIListEx;

    int m_iIndex;
    GUtWeak<UIButton> m_pWidget;
    NumberedWidgets<UIPicture> m_pictures;
    NumberedWidgets<UISubPicture> m_subPictures;
    NumberedWidgets<UILabel> m_labels;
};

}  // namespace X7
