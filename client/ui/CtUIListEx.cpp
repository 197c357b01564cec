#include "client/ui/CtUIListEx.h"

#include "client/ui/CtUISystem.h"
#include "client/ui/WidgetLookup.h"
#include "client/ui/WidgetRules.h"
#include "engine/basic/Time.h"
#include "engine/render/IGraphics.h"
#include "platform/Pointer.h"
#include "zumi/Utility/GUtLog.h"

namespace X7 {

namespace {

// A template of 0.333 still gives three rows.
constexpr float kRowCountSlack = 0.1f;
// More than any screen shows; a mistyped template must not make millions of widgets.
constexpr float kMaxRows = 1000;
constexpr double kSliderSlack = 0.001;

}  // namespace

bool CtUIListEx::Initialize() {
    if (const char* problem = _FindWidgets()) {
        debug_out.DisplayMsg(true, GUtLogType::Error, "CtUIListEx::Initialize() Error!", "%s", problem);
        return false;
    }

    const float rowHeight = m_pModelItem->GetRegion().GetBottomAnchor().relative;
    m_iRowCount = static_cast<int>(std::min(1 / rowHeight + kRowCountSlack, kMaxRows));
    CreateItemControls();
    m_pButtonGroup = std::make_unique<CtUIPictureButtonGroup>(m_pTitleFrame);
    m_pButtonGroup->Build();
    _BindHandlers();
    return true;
}

const char* CtUIListEx::_FindWidgets() {
    if (!m_pUISystem) return "UISystem is not exist";
    m_pListFrame = m_pUISystem->FindFrame(m_pParentWindow, "ListFrame");
    if (!m_pListFrame) return "UIFrame(ListFrame) is not exist";
    m_pTitleFrame = FindChild<UIFrame>(m_pListFrame, "TitleFrame");
    m_pRowFrame = FindChild<UIFrame>(m_pListFrame, "ListCtrlFrame");
    if (!m_pRowFrame) return "UICtrl(ListCtrl) is not exist";
    m_pModelItem = FindChild<UIButton>(m_pRowFrame, "ModelItem");
    if (!m_pModelItem) return "UIModelItem is not exist";
    m_pSelection = FindChild<UISubPicture>(m_pRowFrame, "Button Select");
    if (!m_pSelection) return "Button Selected is not exist";

    m_pUpButton = FindChild<UIButton>(m_pListFrame, "Up Button");
    m_pDownButton = FindChild<UIButton>(m_pListFrame, "Down Button");
    m_pSlider = FindChild<UISlider>(m_pListFrame, "Scroll");
    return m_pModelItem->GetRegion().GetBottomAnchor().relative > 0 ? nullptr : "ModelItem Bottom is zero";
}

void CtUIListEx::_BindHandlers() {
    for (UIFrame* frame : {m_pListFrame, m_pRowFrame, m_pTitleFrame}) {
        if (!frame) continue;
        frame->GetEvents().m_onScroll = {this, &CtUIListEx::OnWheel};
        frame->GetEvents().m_onKey.Bind(this, [this](UIArea*, Vector2i, uint16_t, bool pressed) {
            m_onFrame(0, pressed);
            return true;
        });
    }
    if (m_pUpButton && m_pDownButton) {
        m_pUpButton->GetEvents().m_onKey = {this, ConsumeAllKeys};
        m_pDownButton->GetEvents().m_onKey = {this, ConsumeAllKeys};
    }
    if (m_pSlider) {
        m_pSlider->GetEvents().m_onValueChange = {this, &CtUIListEx::_OnSlider};
        m_pSlider->SetValue(1);
    }
}

void CtUIListEx::CreateItemControls() {
    m_aControls.clear();
    for (int row = 0; row < m_iRowCount; ++row) AddItemCtrl(row);
}

bool CtUIListEx::AddItemCtrl(int index) {
    if (FindItemCtrl(index)) {
        debug_out.DisplayMsg(true, GUtLogType::Error, "CtUIListEx::AddItemCtrl() Error!", "itemctrl(%d) is exist",
                             index);
        return false;
    }
    m_aControls.push_back(CreateItemControl(index));
    return true;
}

std::unique_ptr<CtUIListItemEx> CtUIListEx::CreateItemControl(int index) {
    auto control = std::make_unique<CtUIListItemEx>(index);
    auto* widget = AddChild<UIButton>(m_pRowFrame, String::Formatted("ItemCtrl%d", index));
    if (!widget || !m_pModelItem) return control;

    m_pUISystem->CopyUILayout(widget, m_pModelItem);
    control->SetWidget(widget);
    control->CollectParts();

    const UIAnchor top = m_pModelItem->GetRegion().GetTopAnchor();
    const UIAnchor bottom = m_pModelItem->GetRegion().GetBottomAnchor();
    const auto row = static_cast<float>(index);
    widget->GetRegion().SetTop(row * bottom.relative, row * top.absolute);
    widget->GetRegion().SetBottom((row + 1) * bottom.relative, (row + 1) * bottom.absolute);
    widget->SetAlpha(1);
    widget->GetEvents().m_onKey = {this, &CtUIListEx::OnItemButton};
    widget->GetEvents().m_onTooltip = {this, [](UIArea*, bool) { return true; }};
    return control;
}

CtUIListItemEx* CtUIListEx::GetItemCtrl(int row) const {
    return row >= 0 && row < m_iRowCount ? m_aControls[row].get() : nullptr;
}

CtUIListItemEx* CtUIListEx::FindItemCtrl(int index) const {
    const auto found = std::ranges::find(m_aControls, index, &CtUIListItemEx::GetIndex);
    return found != m_aControls.end() ? found->get() : nullptr;
}

int CtUIListEx::RowOfWidget(const UIArea* widget) const {
    const auto found = std::ranges::find(m_aControls, widget, &CtUIListItemEx::GetWidget);
    return widget && found != m_aControls.end() ? static_cast<int>(found - m_aControls.begin()) : -1;
}

void CtUIListEx::FocusList() {
    if (m_pRowFrame) m_pRowFrame->SetKeyboardFocus();
}

void CtUIListEx::Refresh() {
    if (m_iTopIndex > _GetLastTopIndex()) {
        // The list has shrunk under the view, and the knob must follow.
        m_iTopIndex = _GetLastTopIndex();
        if (m_pSlider) m_pSlider->SetValue(_GetSliderValue());
    }

    int row = 0;
    for (const auto& control : m_aControls) {
        const CtUIListItemVir* item = GetItemAtRow(row++);
        UIButton* widget = control->GetWidget();
        if (!widget) continue;
        ApplyItem(item, *control);
        SetUsable(widget, item != nullptr);
    }
    UpdateScrollControls();
    UpdateSelection();
}

void CtUIListEx::ApplyItem(const CtUIListItemVir* item, CtUIListItemEx& control) {
    control.ClearControl();
    if (!item) return;

    for (const auto& [part, text] : item->GetLabels()) control.SetLabelText(part, text);
    for (const auto& [part, look] : item->GetSubPictures()) {
        control.SetSubPictureFace(part, m_pUISystem->GetSkin(look.skin), look.face);
    }
    IGraphics* graphics = m_pUISystem->GetGraphics();
    for (const auto& [part, file] : item->GetPictures()) {
        control.SetPictureTexture(part, graphics ? graphics->GetTexture(file) : nullptr);
    }
}

void CtUIListEx::UpdateScrollControls() {
    if (!m_pSlider || !m_pRowFrame) return;

    const bool scrolls = _GetLastTopIndex() > 0;
    const float alpha = scrolls ? 1 : 0;
    m_pSlider->SetAlpha(alpha);
    if (m_pUpButton && m_pDownButton) {
        m_pUpButton->SetAlpha(alpha);
        m_pDownButton->SetAlpha(alpha);
    }
    const UIAnchor edge = m_pSlider->GetRegion().GetAnchor(scrolls ? UIEdge::Left : UIEdge::Right);
    m_pRowFrame->GetRegion().SetAnchor(UIEdge::Right, edge);
}

// Only the rows in view are searched, so that a frame costs the same however long the list is.
void CtUIListEx::UpdateSelection() {
    for (int row = 0; row < m_iRowCount; ++row) {
        const CtUIListItemVir* item = GetItemAtRow(row);
        const UIButton* widget = m_aControls[row]->GetWidget();
        if (item && widget && item->GetId() == m_iSelectedID) return SetSelectionRegion(widget->GetRegion());
    }
    ShowSelection(false);
}

void CtUIListEx::ShowSelection(bool show) {
    if (m_pSelection) m_pSelection->SetAlpha(show ? 1 : 0);
}

void CtUIListEx::SetSelectionRegion(const UIRegion& region) {
    if (m_pSelection) m_pSelection->GetRegion().CopyAnchors(region);
    ShowSelection(true);
}

void CtUIListEx::_ScrollTo(double topIndex) {
    m_iTopIndex = topIndex > 0 ? static_cast<int>(std::min<double>(topIndex, _GetLastTopIndex())) : 0;
}

float CtUIListEx::_GetSliderValue() const {
    return m_iTopIndex > 0 ? 1 - static_cast<float>(m_iTopIndex) / static_cast<float>(_GetLastTopIndex()) : 1;
}

bool CtUIListEx::OnWheel(UIArea*, Vector2i, float notches) {
    _ScrollTo(m_iTopIndex - double{notches});
    // A slider that moves reports it, and the rows follow then.
    if (m_pSlider && m_pSlider->GetValue() != _GetSliderValue()) {
        m_pSlider->SetValue(_GetSliderValue());
    } else {
        Refresh();
    }
    return true;
}

bool CtUIListEx::_OnSlider(UIArea*) {
    // In a long list, a float cannot bring back exactly the index that the wheel chose.
    const float value = m_pSlider->GetValue();
    if (m_iTopIndex > _GetLastTopIndex() || value != _GetSliderValue()) {
        _ScrollTo(_GetLastTopIndex() * (1.0 - value) + kSliderSlack);
    }
    Refresh();
    return true;
}

bool CtUIListEx::OnItemButton(UIArea* widget, Vector2i position, uint16_t key, bool pressed) {
    const bool left = key == Key::MouseLeft;
    if ((!left && key != Key::MouseRight) || !widget->GetRegion().Contains(position)) return true;

    const int row = RowOfWidget(widget);
    if (row < 0) {
        const char* title =
            left ? "CtUIListEx::OnItemButton() MouseLeft Error!" : "CtUIListEx::OnItemButton() MouseRight Error!";
        debug_out.DisplayMsg(true, GUtLogType::Error, title, "ItemCtrl index is -1");
        return true;
    }
    const CtUIListItemVir* item = GetItemAtRow(row);
    if (!item) return true;

    const int32_t id = item->GetId();
    if (pressed) {
        SetSelectionRegion(widget->GetRegion());
        SetSelectedId(id);
    }
    const GUtWeak<CtUIListEx> self = this;
    (left ? m_onItemLeft : m_onItemRight)(id, pressed);
    if (self && left && !pressed && m_onItemDoubleClick) _NoteRelease(id);
    return true;
}

void CtUIListEx::_NoteRelease(int32_t id) {
    const uint32_t now = GetTimeMs();
    const bool isSecond = id == m_iLastClickID && now - m_uLastClickTime < platform::GetDoubleClickTimeMs();
    m_iLastClickID = id;
    m_uLastClickTime = now;
    if (isSecond) m_onItemDoubleClick(id);
}

}  // namespace X7
