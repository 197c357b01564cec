// The base of the item and goods tooltips: a top-level window that is sized to its text and placed by its owner.
#pragma once

#include <string_view>

#include "client/ui/CtUIPanel.h"
#include "engine/basic/Vector.h"

namespace X7 {

class UIArea;
class UITextArea;
class UIWindow;

class CtUIDescPannel : public CtUIPanel {
public:
    using CtUIPanel::CtUIPanel;

    void Show() override;
    void Hide() override;
    // Puts its top left corner there, in front.
    void ShowAt(float x, float y);
    // Below the cell and to the right of its middle, or on the other side where the screen ends. From below it
    // reaches `overlap` pixels over the cell.
    void ShowBeside(const UIArea& cell, float overlap = 0);

    UIWindow* GetWindow() const;
    bool IsVisible() const;
    float GetWidth() const { return m_vSize.x; }
    float GetHeight() const { return m_vSize.y; }

    // Colour tags do not count.
    static size_t CountCharacters(std::string_view text);

protected:
    bool BindWindow(std::string_view name);
    UITextArea* FindTextArea(std::string_view name) const;
    // How far the area lies within the window.
    float GetMargin(UIArea& area) const;
    void Resize(Vector2f content, float margin);

    // These add text to an area, and grow `extent` by the room that it takes.
    static void AddLine(UITextArea& area, std::string_view line, Vector2f& extent);
    static void AddDescription(UITextArea& area, std::string_view description, Vector2f& extent);
    // Keeps the area's left edge.
    static void Place(UITextArea& area, float top, Vector2f extent);

private:
    GUtWeak<UIWindow> m_pWindow;
    Vector2f m_vSize;
};

}  // namespace X7
