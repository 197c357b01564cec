#include "client/ui/CtUIListItemEx.h"

namespace X7 {

void CtUIListItemEx::CollectParts() {
    if (!m_pWidget) return;
    m_pictures.Collect(*m_pWidget, "Pic");
    m_subPictures.Collect(*m_pWidget, "SubPic");
    m_labels.Collect(*m_pWidget, "Label");
}

void CtUIListItemEx::ClearControl() {
    const auto hide = [](UIArea& part) { part.SetAlpha(0); };
    m_labels.ForEach([](UILabel& label) { label.SetText(" "); });
    m_labels.ForEach(hide);
    m_pictures.ForEach(hide);
    m_subPictures.ForEach(hide);
}

void CtUIListItemEx::SetLabelText(int index, const String& text) {
    if (UILabel* label = m_labels[index]) {
        label->SetText(text);
        label->SetAlpha(1);
    }
}

void CtUIListItemEx::SetPictureTexture(int index, ITexture* texture) {
    if (UIPicture* picture = m_pictures[index]) {
        picture->SetTexture(texture);
        picture->SetAlpha(1);
    }
}

void CtUIListItemEx::SetSubPictureFace(int index, const UISkin* skin, const String& face) {
    if (UISubPicture* picture = m_subPictures[index]) {
        picture->SetSkin(skin);
        picture->SetFace(face);
        picture->SetAlpha(1);
    }
}

}  // namespace X7
