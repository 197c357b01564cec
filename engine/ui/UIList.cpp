#include "engine/ui/UIList.h"

#include "engine/render/IFont.h"
#include "engine/ui/UIDrawQueue.h"
#include "engine/ui/UIKeys.h"
#include "engine/ui/UIRoot.h"

namespace X7 {

namespace {

constexpr int kArrowWidth = 24;
constexpr int kPopupRim = 3;
constexpr int kPopupGap = 2;
constexpr UIInsets kTextPadding{9, 0, 0, 0};

}  // namespace

UIList::UIList(UIRoot& root)
    : UICaptionedArea(root), m_arrow(root, "Arrow Down"), m_popup(root, "Popup"), m_row(root, "Row") {
    SetFace("Button");
    SetReceivesEvents(true);
    GetLabel().SetPadding(kTextPadding);
}

void UIList::SetEntries(std::vector<String> entries) {
    m_aEntries = std::move(entries);
    m_aWideEntries.clear();
    for (const String& entry : m_aEntries) m_aWideEntries.emplace_back(entry);
    if (GetCurrentIndex() < 0 && !m_aEntries.empty()) SetText(m_aEntries.front());
}

void UIList::OnLoaded() {
    SetEntries(m_aEntries);
}

int UIList::GetCurrentIndex() const {
    for (int index = 0; index < _GetCount(); ++index) {
        if (m_aEntries[index].View() == GetText().View()) return index;
    }
    return -1;
}

bool UIList::OnKey(Vector2i position, uint16_t key, bool pressed) {
    const GUtWeak<UIList> self = this;
    const bool isArrow = key == Key::Up || key == Key::Down;
    if (key == Key::Escape && m_bOpen) {
        m_bOpen = pressed;
        return true;
    }
    if (pressed && isArrow) _Choose(GetCurrentIndex() + (key == Key::Up ? -1 : 1));
    if (pressed && key == Key::MouseLeft) {
        const int entry = _GetEntryAt(position);
        m_bOpen = !m_bOpen;
        _Choose(entry);
    }
    return !self || UIArea::OnKey(position, key, pressed) || isArrow || Key::IsMouseButton(key);
}

void UIList::OnFocus(bool gained) {
    m_bOpen = false;
    UIArea::OnFocus(gained);
}

void UIList::_Choose(int index) {
    if (index < 0 || index >= _GetCount() || index == GetCurrentIndex()) return;
    SetText(m_aEntries[index]);
    GetEvents().m_onValueChange(this);
}

// Below the list, or above it where the screen ends.
UIRect UIList::GetPopupRect() const {
    if (!m_bOpen || m_aEntries.empty()) return {};
    const UIRect& rect = GetRect();
    const int height = _GetCount() * rect.GetHeight() + 2 * kPopupRim;
    const int below = rect.bottom + kPopupGap;
    const int top = below + height <= GetRoot().GetScreenSize().y ? below : rect.top - kPopupGap - height;
    return {rect.left, top, rect.right, top + height};
}

UIRect UIList::_GetEntryRect(int index) const {
    const UIRect popup = GetPopupRect();
    const int top = popup.top + kPopupRim + index * GetRect().GetHeight();
    return {popup.left + kPopupRim, top, popup.right - kPopupRim, top + GetRect().GetHeight()};
}

int UIList::_GetEntryAt(Vector2i position) const {
    for (int index = 0; m_bOpen && index < _GetCount(); ++index) {
        if (_GetEntryRect(index).Contains(position)) return index;
    }
    return -1;
}

void UIList::OnDraw(UIDrawQueue& queue) const {
    const UIRect& rect = GetRect();
    GetPicture().Draw(queue, rect, m_bOpen ? UILook::Pressed : IsHovered() ? UILook::Hover : UILook::Normal);
    m_arrow.DrawCentered(queue, {rect.right - kArrowWidth, rect.top, rect.right, rect.bottom});
    const UIRect caption = rect.Inset({0, 0, kArrowWidth, 0});
    const UIDrawQueue::Scope clip(queue, caption);
    GetLabel().Draw(queue, caption);
}

void UIList::OnDrawPopup(UIDrawQueue& queue) const {
    IFont* font = GetFont();
    if (!font || GetPopupRect().IsEmpty()) return;
    m_popup.Draw(queue, GetPopupRect());

    const int current = GetCurrentIndex();
    const int hovered = _GetEntryAt(GetRoot().GetMousePosition());
    for (int index = 0; index < _GetCount(); ++index) {
        const UIRect row = _GetEntryRect(index);
        const UIDrawQueue::Scope clip(queue, row);
        m_row.Draw(queue, row, index == current ? UILook::Pressed : index == hovered ? UILook::Hover : UILook::Normal);
        queue.AddText(*font, m_aWideEntries[index], GetRect().left + GetLabel().GetPadding().left,
                      row.CenteredTop(font->GetSize()), GetLabel().GetColor());
    }
}

void UIList::Keys(UIKeys& keys) {
    UICaptionedArea::Keys(keys);
    m_arrow.Keys(keys, "Icon");
    keys.Texts("Entries", "Entry", m_aEntries);
}

}  // namespace X7
