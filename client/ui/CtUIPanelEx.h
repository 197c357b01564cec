// A self-contained panel, "Panel Frame", with a close button and numbered pictures, labels and operation buttons.
#pragma once

#include "client/ui/NumberedWidgets.h"
#include "engine/ui/UIWidgets.h"

namespace X7 {

class CtUISystem;

class CtUIPanelEx : public GUtWeakTarget {
public:
    // Hears both the press and the release of the left button. The close button's index is 0.
    using ButtonCallback = Delegate<void(int index, bool pressed)>;

    // Without a parent, the frame is looked for in the whole UI.
    CtUIPanelEx(CtUISystem* ui, UIArea* parent) : m_pUISystem(ui), m_pParent(parent) {}
    ~CtUIPanelEx() override = default;

    virtual bool Initialize();
    // The parent, or else the frame.
    void ShowNow();
    void HideNow();

    UILabel* GetOriginLabel() const { return m_pOriginLabel; }
    UILabel* GetFixedLabel(int index) const { return m_fixedLabels[index]; }
    UILabel* GetValueLabel(int index) const { return m_valueLabels[index]; }
    UIButton* GetOperateButton(int index) const { return m_operateButtons[index]; }
    UIPicture* GetPicture(int index) const { return m_pictures[index]; }
    UISubPicture* GetSubPicture(int index) const { return m_subPictures[index]; }
    int IndexOfOperateButton(const UIArea* widget) const { return m_operateButtons.IndexOf(widget); }

    X7_EDGE_SETTERS(FixedLabel, m_fixedLabels.SetAnchor)
    X7_EDGE_SETTERS(ValueLabel, m_valueLabels.SetAnchor)
    X7_EDGE_SETTERS(OperateButton, m_operateButtons.SetAnchor)
    X7_EDGE_SETTERS(Picture, m_pictures.SetAnchor)
    X7_EDGE_SETTERS(SubPicture, m_subPictures.SetAnchor)

    void SetFixedLabelText(int index, const String& text);
    void SetValueLabelText(int index, const String& text);
    void SetFixedLabelColor(int index, const Color3f& color);
    void SetValueLabelColor(int index, const Color3f& color);

    // Without one, the close button hides the panel.
    void SetCloseCallback(ButtonCallback callback) { m_onClose = std::move(callback); }
    void SetOperateCallback(ButtonCallback callback) { m_onOperate = std::move(callback); }

private:
    UIArea* _GetOutermost() const { return m_pParent ? m_pParent.Get() : m_pFrame.Get(); }
    bool _OnCloseButton(UIArea* button, Vector2i position, uint16_t key, bool pressed);
    bool _OnOperateButton(UIArea* button, Vector2i position, uint16_t key, bool pressed);

    CtUISystem* m_pUISystem;
    GUtWeak<UIArea> m_pParent;
    GUtWeak<UIFrame> m_pFrame;
    GUtWeak<UILabel> m_pOriginLabel;
    NumberedWidgets<UILabel> m_fixedLabels;
    NumberedWidgets<UILabel> m_valueLabels;
    NumberedWidgets<UIButton> m_operateButtons;
    NumberedWidgets<UIPicture> m_pictures;
    NumberedWidgets<UISubPicture> m_subPictures;
    ButtonCallback m_onClose;
    ButtonCallback m_onOperate;
};

}  // namespace X7
