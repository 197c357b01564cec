// A pop-up menu: an item list that opens at the pointer, and reports the chosen row with what it was opened for.
#pragma once

#include "client/ui/CtUIListEx.h"

namespace X7 {

class CtUIContextMenu : public CtUIListEx {
public:
    using MenuCallback = Delegate<void(int row, int32_t context)>;

    using CtUIListEx::CtUIListEx;

    // Right of the pointer and below it, unless the screen ends there.
    void ShowAt(int32_t context, Vector2i pointer);
    void HideMenu();
    void SetMenuCallback(MenuCallback callback) { m_onChoice = std::move(callback); }

protected:
    bool OnItemButton(UIArea* widget, Vector2i position, uint16_t key, bool pressed) override;

private:
    int32_t m_iContext = 0;
    MenuCallback m_onChoice;
};

}  // namespace X7
