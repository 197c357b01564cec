#include "client/dialogs/CtUIAccounts.h"

#include "client/app/accounts/CtLoadUsers.h"
#include "client/dialogs/CtUILogin.h"
#include "client/ui/CtUISystem.h"
#include "client/ui/WidgetBinder.h"

namespace X7 {

namespace {

constexpr int kVisibleRows = 5;
// Keeps a slider value that stands for a whole row from being cut down to the row before.
constexpr float kRoundingSlack = 0.001f;

class CtUIAccountItem : public CtUIListItem {
public:
    using CtUIListItem::CtUIListItem;

    void SetText(const String& text) override { SetWidgetText(FindChild<UILabel>(GetWidget(), "AccountName"), text); }
};

// Where the anchors of the parent's children count from.
int GetClientTop(UIArea* parent) {
    const UIWindow* window = UICast<UIWindow>(parent);
    return (parent ? parent->GetRegion().GetTop() : 0) + (window ? window->GetTitlebarHeight() : 0);
}

bool IsPointerIn(const UIArea* area) {
    return area && area->GetRegion().Contains(area->GetRoot().GetMousePosition());
}

}  // namespace

CtUIAccounts::CtUIAccounts(CtUILogin& login, UIArea& loginFrame)
    : CtUIList(&login.GetUISystem()), m_login(login), m_pLoginFrame(&loginFrame) {
    SetRowCount(kVisibleRows);
}

bool CtUIAccounts::Initialize() {
    FindListFrame();
    FindControlFrame();
    WidgetBinder bind(*this, GetListFrame());
    m_pModelItem = bind.Under(m_pControlFrame).Require<UIButton>("ModelItem Button");
    m_pSlider = bind.Require<UISlider>("Accounts Slider");
    m_pUpButton = bind.Require<UIButton>("Up Button");
    m_pDownButton = bind.Require<UIButton>("Down Button");
    if (bind.HasFailed()) return false;

    bind.OnKey(m_pListFrame, ConsumeMouseKeys);
    bind.OnScroll(m_pListFrame, &CtUIAccounts::OnFrameScroll);
    bind.OnKey(m_pControlFrame, ConsumeMouseKeys);
    bind.OnMouseOver(m_pControlFrame, &CtUIAccounts::OnControlMouseOver);
    bind.OnValueChange(m_pSlider, &CtUIAccounts::OnSliderValue);
    bind.Click(m_pUpButton, [this] { ScrollBy(-1); });
    bind.Click(m_pDownButton, [this] { ScrollBy(1); });
    for (UIArea* control : std::initializer_list<UIArea*>{m_pSlider, m_pUpButton, m_pDownButton}) {
        bind.OnMouseOver(control, &CtUIAccounts::OnRowMouseOver);
    }

    ClearItemKeys();
    m_aRows.clear();
    CreateItems(GetRowCount());
    LayoutItems();
    return bind.Complete();
}

void CtUIAccounts::FindListFrame() {
    m_pListFrame = FindChild<UIWindow>(m_pLoginFrame, "Accounts Frame");
}

void CtUIAccounts::FindControlFrame() {
    m_pControlFrame = FindChild<UIFrame>(m_pLoginFrame, "Accounts Ctrl");
}

std::unique_ptr<CtUIListItem> CtUIAccounts::CreateItem(int index) {
    auto row = std::make_unique<CtUIAccountItem>(index, *this);
    row->Initialize();
    WidgetBinder bind(*this, row->GetWidget());
    bind.OnKey(row->GetWidget(), &CtUIAccounts::OnRowKey);
    bind.OnMouseOver(row->GetWidget(), &CtUIAccounts::OnRowMouseOver);
    bind.Click("Close Button", &CtUIAccounts::OnRowCloseButton, ClickRule::LeftPress);
    return row;
}

void CtUIAccounts::ShowList(bool show) {
    if (!m_pListFrame) return;
    m_pListFrame->SetAlpha(show ? 1 : 0);
    if (!show) return;
    m_pListFrame->BringToFront();
    // The wheel goes where the keyboard does.
    m_pListFrame->SetKeyboardFocus();
}

void CtUIAccounts::Close() {
    ShowList(false);
    m_login.SetPopupPressed(false);
}

int CtUIAccounts::GetOverflow() const {
    return std::max(m_login.GetStore().GetCount() - GetRowCount(), 0);
}

void CtUIAccounts::Refresh() {
    if (!m_pModelItem || !m_pSlider || !m_pListFrame) return;
    SetTopIndex(std::min(GetTopIndex(), GetOverflow()));
    FitFrameToRows();
    ShowScrollControls(GetOverflow() > 0);
    ClearItemKeys();
    FillRows();
    m_pListFrame->UpdateLayout();
}

void CtUIAccounts::FitFrameToRows() {
    m_pListFrame->UpdateLayout();
    const int rows = std::clamp(m_login.GetStore().GetCount(), 1, GetRowCount());
    UIRegion& region = m_pListFrame->GetRegion();
    const float top = region.GetTop() - GetClientTop(m_pListFrame->GetParent());
    region.SetTop(0, top);
    region.SetBottom(0, top + rows * m_pModelItem->GetRegion().GetHeight());
}

// Without them the rows take the slider's room too.
void CtUIAccounts::ShowScrollControls(bool show) {
    SetShown(m_pSlider, show);
    SetShown(m_pUpButton, show);
    SetShown(m_pDownButton, show);
    const UIAnchor& limit = m_pSlider->GetRegion().GetAnchor(show ? UIEdge::Left : UIEdge::Right);
    UIRegion& rows = m_pControlFrame->GetRegion();
    rows.SetRight(limit.relative, rows.GetRightAnchor().absolute);
}

void CtUIAccounts::FillRows() {
    const CtLoadUsers& store = m_login.GetStore();
    const String typed = m_login.GetAccountText();
    int entry = GetTopIndex();
    for (const auto& row : m_aRows) {
        if (entry < store.GetCount() && typed.View() == store.GetAccount(entry).c_str()) ++entry;
        const bool used = entry < store.GetCount();
        const String account = store.GetAccount(entry++);
        row->SetText(account);
        m_rowAccounts[row->GetName()] = account;
        SetShown(row->GetWidget(), used);
        SetUsable(row->GetWidget(), used);
    }
}

String CtUIAccounts::GetRowAccount(const UIArea* row) const {
    const auto found = m_rowAccounts.find(row->GetName());
    return found != m_rowAccounts.end() ? found->second : String();
}

void CtUIAccounts::ScrollTo(float topIndex) {
    if (m_pSlider) m_pSlider->SetValue(GetOverflow() > 0 ? 1 - topIndex / GetOverflow() : 1);
}

void CtUIAccounts::ScrollBy(int rows) {
    SetTopIndex(std::clamp(GetTopIndex() + rows, 0, GetOverflow()));
    ScrollTo(GetTopIndex());
}

void CtUIAccounts::OnFrameScroll(UIArea*, Vector2i, float notches) {
    ScrollTo(GetTopIndex() - notches);
}

void CtUIAccounts::OnSliderValue() {
    SetTopIndex(static_cast<int>(GetOverflow() * (1 - m_pSlider->GetValue()) + kRoundingSlack));
    Refresh();
}

bool CtUIAccounts::OnRowKey(UIArea* row, Vector2i position, uint16_t key, bool pressed) {
    if (IsClick(row, position, key, pressed, ClickRule::LeftPress)) {
        Close();
        m_login.SelectAccount(GetRowAccount(row));
    }
    return true;
}

void CtUIAccounts::OnRowCloseButton(UIArea* button) {
    const String account = GetRowAccount(button->GetParent());
    if (account.IsEmpty()) return;
    m_login.GetStore().RemoveUser(account.c_str());
    Refresh();
    ScrollTo(GetTopIndex());
}

bool CtUIAccounts::OnRowMouseOver(UIArea*, bool entered) {
    if (!entered && !IsPointerIn(m_pListFrame)) Close();
    return true;
}

// The frame also loses the hover to its own rows.
void CtUIAccounts::OnControlMouseOver(UIArea* frame, bool entered) {
    if (!entered && !IsPointerIn(frame)) Close();
}

}  // namespace X7
