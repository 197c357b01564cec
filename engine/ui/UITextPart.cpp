#include "engine/ui/UITextPart.h"

#include "engine/render/IFont.h"
#include "engine/ui/UIDrawQueue.h"
#include "engine/ui/UIKeys.h"
#include "engine/ui/UIRoot.h"

namespace X7 {

void UITextPart::SetText(String text) {
    if (text.View() == m_strText.View()) return;
    m_strText = std::move(text);
    m_strWideText = WString(m_strText);
    if (m_observer) m_observer();
}

void UITextPart::SetFont(String name) {
    m_strFont = std::move(name);
    m_pFont = m_root.GetFont(m_strFont);
}

IFont* UITextPart::GetFont() const {
    IFont* own = m_pFont;
    return own ? own : m_root.GetDefaultFont();
}

int UITextPart::MeasureWidth() const {
    IFont* font = GetFont();
    return font ? font->GetWidth(m_strWideText) : 0;
}

int UITextPart::AlignedLeft(const UIRect& box, int width) const {
    const int spare = box.GetWidth() - width;
    return box.left + (m_eAlign == UIAlign::Right ? spare : m_eAlign == UIAlign::Center ? spare / 2 : 0);
}

void UITextPart::Draw(UIDrawQueue& queue, const UIRect& rect, float alpha) const {
    IFont* font = m_strText.IsEmpty() ? nullptr : GetFont();
    if (!font) return;
    const UIRect box = rect.Inset(m_padding);
    const int left = m_eAlign == UIAlign::Left ? box.left : AlignedLeft(box, MeasureWidth());
    const UIDrawQueue::Scope dimmed(queue, alpha);
    queue.AddText(*font, m_strWideText, left, box.CenteredTop(font->GetSize()), m_color);
}

void UITextPart::Keys(UIKeys& keys, const char* textKey) {
    if (keys.Text(textKey, m_strText)) m_strWideText = WString(m_strText);
    if (keys("Font", m_strFont)) m_pFont = m_root.GetFont(m_strFont);
    keys("Color", m_color);
    keys("Align", m_eAlign);
    keys("Padding", m_padding);
}

}  // namespace X7
