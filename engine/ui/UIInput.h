// An input line. Its text is GBK; positions and lengths count bytes, and never fall inside a character. Setting
// a new text puts the caret at its end; setting the same text changes nothing.
#pragma once

#include <optional>

#include "engine/ui/UILabel.h"

namespace X7 {

class UIInput : public UICaptionedArea {
public:
    X7_UI_CLASS("Input", UIArea)

    explicit UIInput(UIRoot& root);

    // The caret goes to `to`. Both are clamped to the text.
    void SelectText(size_t from, size_t to);
    void SelectAll() { SelectText(0, GetText().GetLength()); }
    size_t GetCaret() const { return _Clamp(m_uCaret); }
    String GetSelectedText() const;

    // A masked text shows as dots and cannot be copied.
    void SetMasked(bool on);
    // Limits what the player can enter.
    void SetMaxLength(int bytes) { m_iMaxLength = bytes; }

protected:
    // The key slot fires after the key has been applied.
    bool OnKey(Vector2i position, uint16_t key, bool pressed) override;
    bool OnChar(char16_t character) override;
    bool OnMouseMove(Vector2i position, Vector2i movement) override;
    void OnFocus(bool gained) override;
    void OnCaptureLost() override { m_bDragging = false; }
    void OnLayout() override { _Refresh(); }
    void OnLoaded() override { _Refresh(); }
    void OnDraw(UIDrawQueue& queue) const override;
    void Keys(UIKeys& keys) override;

private:
    void _ApplyKey(uint16_t key);
    void _ApplyShortcut(uint16_t key);
    void _ApplyPress(Vector2i position);
    void _MoveCaret(size_t position, bool extend);
    size_t _Step(size_t position, bool forwards, bool byWord) const;
    // False when the text would grow too long.
    bool _ReplaceSelection(std::string_view text);
    void _Copy(bool cut);
    void _Paste();
    // Rebuilds what is shown and scrolls the caret into view.
    void _Refresh();

    size_t _Clamp(size_t position) const;
    size_t _GetSelectionStart() const { return _Clamp(std::min(m_uCaret, m_uMark)); }
    size_t _GetSelectionEnd() const { return _Clamp(std::max(m_uCaret, m_uMark)); }
    UIRect _GetTextBox() const { return GetRect().Inset(GetLabel().GetPadding()); }
    int _GetOffset(size_t position) const;
    int _GetTextLeft() const;
    size_t _GetPositionAt(int x) const;

    UIFacePart m_caret;
    UIFacePart m_selection;
    // One unit for each character of the text.
    std::u16string m_strShown;
    size_t m_uCaret = 0;
    // The selection's other end.
    size_t m_uMark = 0;
    int m_iScroll = 0;
    int m_iMaxLength = 255;
    bool m_bMasked = false;
    bool m_bDragging = false;
    platform::Duration m_blinkStart{};
    std::optional<platform::Duration> m_lastPress;
    Vector2i m_vLastPress;
};

}  // namespace X7
