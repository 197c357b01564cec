#include "client/ui/CtUIPanelEx.h"

#include "client/ui/CtUISystem.h"
#include "client/ui/WidgetLookup.h"
#include "client/ui/WidgetRules.h"
#include "zumi/Utility/GUtLog.h"

namespace X7 {

bool CtUIPanelEx::Initialize() {
    m_pFrame = m_pUISystem ? m_pUISystem->FindFrame(m_pParent, "Panel Frame") : nullptr;
    if (!m_pFrame) {
        debug_out.DisplayMsg(true, GUtLogType::Error, "CtUIPanelEx::Initialize() Error!", "Panel Frame is not exist");
        return false;
    }

    if (auto* close = FindChild<UIButton>(m_pFrame, "Close_Button")) {
        close->GetEvents().m_onKey = {this, &CtUIPanelEx::_OnCloseButton};
    }
    m_pOriginLabel = FindChild<UILabel>(m_pFrame, "Origin_Lable");
    m_pictures.Collect(*m_pFrame, "Pic");
    m_subPictures.Collect(*m_pFrame, "SubPic");
    m_fixedLabels.Collect(*m_pFrame, "StaticLabel");
    m_valueLabels.Collect(*m_pFrame, "Label");
    m_operateButtons.Collect(*m_pFrame, "Operate");
    m_operateButtons.BindKeys({this, &CtUIPanelEx::_OnOperateButton});

    // Clicks must not fall through the panel.
    m_pFrame->GetEvents().m_onKey = {this, ConsumeAllKeys};
    if (m_pParent) m_pParent->GetEvents().m_onKey = {this, ConsumeAllKeys};
    return true;
}

void CtUIPanelEx::ShowNow() {
    SetShown(_GetOutermost(), true);
}

void CtUIPanelEx::HideNow() {
    SetShown(_GetOutermost(), false);
}

void CtUIPanelEx::SetFixedLabelText(int index, const String& text) {
    SetWidgetText(m_fixedLabels[index], text);
}

void CtUIPanelEx::SetValueLabelText(int index, const String& text) {
    SetWidgetText(m_valueLabels[index], text);
}

void CtUIPanelEx::SetFixedLabelColor(int index, const Color3f& color) {
    if (UILabel* label = m_fixedLabels[index]) label->SetColor(color);
}

void CtUIPanelEx::SetValueLabelColor(int index, const Color3f& color) {
    if (UILabel* label = m_valueLabels[index]) label->SetColor(color);
}

bool CtUIPanelEx::_OnCloseButton(UIArea* button, Vector2i position, uint16_t key, bool pressed) {
    if (key != Key::MouseLeft || !button->GetRegion().Contains(position)) return true;
    if (m_onClose) {
        m_onClose(0, pressed);
    } else if (!pressed) {
        HideNow();
    }
    return true;
}

bool CtUIPanelEx::_OnOperateButton(UIArea* button, Vector2i position, uint16_t key, bool pressed) {
    if (key == Key::MouseLeft && button->GetRegion().Contains(position)) {
        m_onOperate(IndexOfOperateButton(button), pressed);
    }
    return true;
}

}  // namespace X7
