// The numbered buttons of a list's title frame, such as its column headers, and that frame's close button.
#pragma once

#include "client/ui/NumberedWidgets.h"
#include "engine/ui/UIButton.h"

namespace X7 {

class CtUIPictureButtonGroup : public GUtWeakTarget {
public:
    // The index counts within the button's own kind. The close button's is 0.
    using Callback = Delegate<void(int index)>;

    explicit CtUIPictureButtonGroup(UIArea* frame) : m_pFrame(frame) {}

    // False without a frame.
    bool Build();
    void SetButtonCallback(Callback callback) { m_onButton = std::move(callback); }
    void SetCloseCallback(Callback callback) { m_onClose = std::move(callback); }

    UIButton* GetSubPictureButton(int index) const { return m_subPictureButtons[index]; }
    UIButton* GetLabelButton(int index) const { return m_labelButtons[index]; }
    int IndexOfPictureButton(const UIArea* widget) const { return m_pictureButtons.IndexOf(widget); }
    int IndexOfSubPictureButton(const UIArea* widget) const { return m_subPictureButtons.IndexOf(widget); }
    int IndexOfLabelButton(const UIArea* widget) const { return m_labelButtons.IndexOf(widget); }

    X7_EDGE_SETTERS(PictureButton, m_pictureButtons.SetAnchor)
    X7_EDGE_SETTERS(SubPictureButton, m_subPictureButtons.SetAnchor)
    X7_EDGE_SETTERS(LabelButton, m_labelButtons.SetAnchor)

    void SetPictureButtonSkin(int index, std::string_view skin);
    void SetSubPictureButtonSkin(int index, std::string_view skin);
    // Also shows the button.
    void SetLabelButtonSkin(int index, std::string_view skin);

private:
    void _Collect(NumberedWidgets<UIButton>& buttons, const char* prefix);

    GUtWeak<UIArea> m_pFrame;
    NumberedWidgets<UIButton> m_pictureButtons;
    NumberedWidgets<UIButton> m_subPictureButtons;
    NumberedWidgets<UIButton> m_labelButtons;
    Callback m_onButton;
    Callback m_onClose;
};

}  // namespace X7
