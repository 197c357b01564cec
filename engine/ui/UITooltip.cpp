#include "engine/ui/UITooltip.h"

#include "engine/render/IFont.h"
#include "engine/ui/UIDrawQueue.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UITextPart.h"

namespace X7 {

namespace {

constexpr int kWidestText = 320;
constexpr int kLineGap = 4;
constexpr Vector2i kPadding(9, 6);
constexpr int kPointerHeight = 22;

}  // namespace

void UITooltip::Draw(UIDrawQueue& queue, const UIArea* owner) {
    IFont* font = owner && owner->GetTooltip().IsNotEmpty() ? m_root.GetDefaultFont() : nullptr;
    if (!font) {
        m_pOwner = nullptr;
        return;
    }
    if (owner != m_pOwner || owner->GetTooltip().View() != m_strText.View()) _Open(*owner, *font);

    m_background.Draw(queue, m_rect);
    int top = m_rect.top + kPadding.y;
    for (const UITextLine& line : m_aLines) {
        queue.AddText(*font, m_strWideText.View().substr(line.start, line.length), m_rect.left + kPadding.x, top,
                      line.color);
        top += m_iLineHeight;
    }
}

void UITooltip::_Open(const UIArea& owner, IFont& font) {
    m_pOwner = &owner;
    m_strText = owner.GetTooltip();
    m_strWideText = WString(m_strText);
    m_aLines = WrapText(font, m_strWideText, kWidestText, UITextPart::kDefaultColor);
    m_iLineHeight = static_cast<int>(font.GetSize()) + kLineGap;

    int width = 0;
    for (const UITextLine& line : m_aLines) width = std::max(width, line.width + 2 * kPadding.x);
    const int height = static_cast<int>(m_aLines.size()) * m_iLineHeight - kLineGap + 2 * kPadding.y;

    // Below the pointer, or above it where the screen ends.
    const Vector2i mouse = m_root.GetMousePosition();
    const Vector2i screen = m_root.GetScreenSize();
    const int left = std::max(std::min<int>(mouse.x, screen.x - width), 0);
    const int below = mouse.y + kPointerHeight;
    const int top = below + height <= screen.y ? below : std::max(mouse.y - kLineGap - height, 0);
    m_rect = {left, top, left + width, top + height};
}

}  // namespace X7
