#include "client/dialogs/CtUIDescPannel.h"

#include "client/dialogs/ItemWidgets.h"
#include "client/ui/CtUISystem.h"
#include "client/ui/WidgetLookup.h"
#include "client/ui/WidgetRules.h"
#include "engine/render/IFont.h"
#include "engine/ui/UITextArea.h"
#include "engine/ui/UIWindow.h"

namespace X7 {

bool CtUIDescPannel::BindWindow(std::string_view name) {
    m_vSize = {};
    m_pWindow = FindTop<UIWindow>(*m_pUISystem, name);
    if (!m_pWindow) return false;
    m_pWindow->GetEvents().m_onKey = UIEventHandler::OnKey::Unowned(ConsumeAllKeys);
    Hide();
    return true;
}

UITextArea* CtUIDescPannel::FindTextArea(std::string_view name) const {
    return FindChild<UITextArea>(m_pWindow, name);
}

UIWindow* CtUIDescPannel::GetWindow() const {
    return m_pWindow;
}

bool CtUIDescPannel::IsVisible() const {
    return m_pWindow && m_pWindow->GetAlpha() > 0;
}

void CtUIDescPannel::Show() {
    SetShown(m_pWindow, true, kFade);
}

void CtUIDescPannel::Hide() {
    SetShown(m_pWindow, false, kFade);
}

void CtUIDescPannel::ShowAt(float x, float y) {
    if (!m_pWindow) return;
    m_pWindow->GetRegion().SetRect(x, y, m_vSize.x, m_vSize.y);
    ShowInFront(m_pWindow, kFade);
}

void CtUIDescPannel::ShowBeside(const UIArea& cell, float overlap) {
    constexpr int kScreenMargin = 10;
    const UIRect& rect = cell.GetRegion().GetRect();
    const Vector2i screen = cell.GetRoot().GetScreenSize();
    const float middle = static_cast<float>(rect.left + rect.right) / 2;
    const auto bottom = static_cast<float>(rect.bottom);
    const bool fitsRight = middle + m_vSize.x < static_cast<float>(screen.x - kScreenMargin);
    const bool fitsBelow = bottom + m_vSize.y < static_cast<float>(screen.y - kScreenMargin);
    ShowAt(fitsRight ? middle : middle - m_vSize.x,
           fitsBelow ? bottom - overlap : static_cast<float>(rect.top) - m_vSize.y);
}

float CtUIDescPannel::GetMargin(UIArea& area) const {
    area.UpdateLayout();
    return static_cast<float>(area.GetRegion().GetLeft() - m_pWindow->GetRegion().GetLeft());
}

void CtUIDescPannel::Resize(Vector2f content, float margin) {
    m_vSize = {content.x + 2 * margin, content.y + 2 * margin};
    m_pWindow->GetRegion().SetRect(0, 0, m_vSize.x, m_vSize.y);
}

void CtUIDescPannel::AddLine(UITextArea& area, std::string_view line, Vector2f& extent) {
    area.AddParagraph(line);
    IFont* font = area.GetFont();
    if (!font) return;
    const auto width = static_cast<float>(font->GetWidth(AnsiToWide(line)));
    extent.x = std::max(extent.x, width + area.GetRegion().GetLeftAnchor().absolute + 1);
    extent.y += static_cast<float>(font->GetSize()) * area.GetLinespacing() + 1;
}

void CtUIDescPannel::AddDescription(UITextArea& area, std::string_view description, Vector2f& extent) {
    for (const std::string_view line : SplitDescription(description)) AddLine(area, line, extent);
}

void CtUIDescPannel::Place(UITextArea& area, float top, Vector2f extent) {
    area.GetRegion().SetRect(area.GetRegion().GetLeftAnchor().absolute, top, extent.x, extent.y);
}

size_t CtUIDescPannel::CountCharacters(std::string_view text) {
    const WString characters = AnsiToWide(text);
    const std::u16string_view view = characters;
    size_t count = 0;
    for (size_t position = 0; position < view.size();) {
        const bool isTag = ReadColorTag(view, position).has_value();
        position += isTag ? kColorTagLength : 1;
        count += !isTag;
    }
    return count;
}

}  // namespace X7
