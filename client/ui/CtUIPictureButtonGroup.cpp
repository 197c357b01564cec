#include "client/ui/CtUIPictureButtonGroup.h"

#include "client/ui/WidgetLookup.h"
#include "client/ui/WidgetRules.h"
#include "engine/ui/UIRoot.h"

namespace X7 {

namespace {

void SetSkin(UIButton* button, std::string_view skin) {
    if (button) button->SetSkin(button->GetRoot().GetSkin(skin));
}

}  // namespace

bool CtUIPictureButtonGroup::Build() {
    if (!m_pFrame) return false;
    _Collect(m_pictureButtons, "Picture_But");
    _Collect(m_subPictureButtons, "SubPicture_But");
    _Collect(m_labelButtons, "Label_But");

    if (auto* close = FindChild<UIButton>(m_pFrame, "Close Button")) {
        close->GetEvents().m_onKey.Bind(this, [this](UIArea* button, Vector2i position, uint16_t key, bool pressed) {
            if (IsClick(button, position, key, pressed)) m_onClose(0);
            return true;
        });
    }
    return true;
}

void CtUIPictureButtonGroup::_Collect(NumberedWidgets<UIButton>& buttons, const char* prefix) {
    const auto onKey = [this, &buttons](UIArea* button, Vector2i position, uint16_t key, bool pressed) {
        if (IsClick(button, position, key, pressed)) m_onButton(buttons.IndexOf(button));
        return true;
    };
    buttons.Collect(*m_pFrame, prefix);
    buttons.BindKeys({this, onKey});
}

void CtUIPictureButtonGroup::SetPictureButtonSkin(int index, std::string_view skin) {
    SetSkin(m_pictureButtons[index], skin);
}

void CtUIPictureButtonGroup::SetSubPictureButtonSkin(int index, std::string_view skin) {
    SetSkin(m_subPictureButtons[index], skin);
}

void CtUIPictureButtonGroup::SetLabelButtonSkin(int index, std::string_view skin) {
    SetSkin(m_labelButtons[index], skin);
    if (UIButton* button = m_labelButtons[index]) button->SetAlpha(1);
}

}  // namespace X7
