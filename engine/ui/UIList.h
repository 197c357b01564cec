// A drop-down list of texts. The player's choice of another entry fires the value-change slot.
#pragma once

#include "engine/ui/UILabel.h"

namespace X7 {

class UIList : public UICaptionedArea {
public:
    X7_UI_CLASS("List", UIArea)

    explicit UIList(UIRoot& root);

    void SetEntries(std::vector<String> entries);
    const std::vector<String>& GetEntries() const { return m_aEntries; }
    // SetText chooses an entry, without firing the slot, and GetText gives it. Any other text is merely shown.
    const String& GetCurrentText() const { return GetText(); }
    // -1 when the text is no entry's.
    int GetCurrentIndex() const;
    bool IsOpen() const { return m_bOpen; }

protected:
    bool OnKey(Vector2i position, uint16_t key, bool pressed) override;
    void OnFocus(bool gained) override;
    void OnLoaded() override;
    void OnDraw(UIDrawQueue& queue) const override;
    UIRect GetPopupRect() const override;
    void OnDrawPopup(UIDrawQueue& queue) const override;
    void Keys(UIKeys& keys) override;

private:
    int _GetCount() const { return static_cast<int>(m_aEntries.size()); }
    UIRect _GetEntryRect(int index) const;
    int _GetEntryAt(Vector2i position) const;
    void _Choose(int index);

    std::vector<String> m_aEntries;
    std::vector<WString> m_aWideEntries;
    UIFacePart m_arrow;
    UIFacePart m_popup;
    UIFacePart m_row;
    bool m_bOpen = false;
};

}  // namespace X7
