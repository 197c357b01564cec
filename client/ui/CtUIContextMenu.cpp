#include "client/ui/CtUIContextMenu.h"

#include "client/ui/WidgetRules.h"
#include "engine/ui/UIRoot.h"

namespace X7 {

namespace {

constexpr int kGapToPointer = 5;

}  // namespace

void CtUIContextMenu::ShowAt(int32_t context, Vector2i pointer) {
    UIArea* window = GetParentWindow();
    if (!window) return;
    m_iContext = context;

    window->UpdateLayout();
    const Vector2i screen = window->GetRoot().GetScreenSize();
    const int width = window->GetRegion().GetWidth();
    const int height = window->GetRegion().GetHeight();
    // Scripts pass any point, so the sums are not made in int.
    const auto x = static_cast<float>(pointer.x);
    const auto y = static_cast<float>(pointer.y);
    const float left = x + kGapToPointer + width > screen.x ? x - kGapToPointer - width : x + kGapToPointer;
    const float top = y + height > screen.y ? y - height : y;

    window->GetRegion().SetRect(left, top, width, height);
    window->SetAlpha(1);
    window->BringToFront();
}

void CtUIContextMenu::HideMenu() {
    SetShown(GetParentWindow(), false, kFade);
}

bool CtUIContextMenu::OnItemButton(UIArea* widget, Vector2i position, uint16_t key, bool pressed) {
    if (IsClick(widget, position, key, pressed)) {
        HideMenu();
        m_onChoice(RowOfWidget(widget), m_iContext);
    }
    return true;
}

}  // namespace X7
