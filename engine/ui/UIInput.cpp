#include "engine/ui/UIInput.h"

#include <cmath>

#include "engine/basic/Clipboard.h"
#include "engine/render/IFont.h"
#include "engine/ui/UIDrawQueue.h"
#include "engine/ui/UIKeys.h"
#include "engine/ui/UIRoot.h"
#include "platform/Gbk.h"

namespace X7 {

namespace gbk = platform::gbk;

namespace {

constexpr UIInsets kTextPadding{7, 0, 7, 0};
constexpr char16_t kMaskDot = u'\u2022';
constexpr char16_t kDeleteCharacter = 0x7F;
constexpr float kBlinkSeconds = 1;
constexpr float kDoubleClickSeconds = 0.4f;
constexpr int kCaretWidth = 1;
// How far the caret and the selection reach above and below the line.
constexpr int kMarkOverhang = 2;
constexpr int kLongestText = 32767;

bool IsShiftDown(const UIRoot& root) {
    return root.IsKeyDown(Key::LeftShift) || root.IsKeyDown(Key::RightShift);
}

bool IsControlDown(const UIRoot& root) {
    return root.IsKeyDown(Key::LeftControl) || root.IsKeyDown(Key::RightControl);
}

// These belong to the program even while the player types.
bool IsProgramKey(uint16_t key) {
    return key == Key::Escape || (key >= Key::F1 && key <= Key::F10) || key == Key::F11 || key == Key::F12;
}

// Empty for a control character and for one that GBK lacks.
String Encode(char16_t character) {
    if (character < u' ' || character == kDeleteCharacter) return {};
    const String bytes = WideToAnsi({&character, 1});
    return character < kDeleteCharacter || bytes.GetLength() == 2 ? bytes : String();
}

}  // namespace

UIInput::UIInput(UIRoot& root) : UICaptionedArea(root), m_caret(root, "Caret"), m_selection(root, "Selection") {
    SetFace("Input");
    SetReceivesEvents(true);
    GetLabel().SetPadding(kTextPadding);
    GetLabel().SetObserver([this] { _MoveCaret(GetText().GetLength(), false); });
}

void UIInput::SelectText(size_t from, size_t to) {
    // Or the next twitch of the mouse would undo what a press handler has selected.
    m_bDragging = false;
    m_uMark = _Clamp(from);
    _MoveCaret(to, true);
}

String UIInput::GetSelectedText() const {
    return GetText().View().substr(_GetSelectionStart(), _GetSelectionEnd() - _GetSelectionStart());
}

void UIInput::SetMasked(bool on) {
    m_bMasked = on;
    _Refresh();
}

bool UIInput::OnKey(Vector2i position, uint16_t key, bool pressed) {
    const GUtWeak<UIInput> self = this;
    if (key == Key::MouseLeft && pressed) {
        _ApplyPress(position);
    } else if (key == Key::MouseLeft) {
        m_bDragging = false;
    } else if (pressed) {
        _ApplyKey(key);
    }
    return !self || UIArea::OnKey(position, key, pressed) || !IsProgramKey(key);
}

bool UIInput::OnChar(char16_t character) {
    const String bytes = Encode(character);
    if (bytes.IsEmpty()) return true;

    const GUtWeak<UIInput> self = this;
    const bool accepted = !GetEvents().m_onChar || UIArea::OnChar(character);
    if (accepted && self && _ReplaceSelection(bytes)) UIArea::OnChar(character);
    return true;
}

bool UIInput::OnMouseMove(Vector2i position, Vector2i movement) {
    if (!m_bDragging) return UIArea::OnMouseMove(position, movement);
    _MoveCaret(_GetPositionAt(position.x), true);
    return true;
}

void UIInput::OnFocus(bool gained) {
    _Refresh();
    UIArea::OnFocus(gained);
}

void UIInput::_ApplyPress(Vector2i position) {
    const bool isSecond = m_lastPress && SecondsSince(*m_lastPress) < kDoubleClickSeconds && position == m_vLastPress;
    m_lastPress = platform::Now();
    m_vLastPress = position;
    if (isSecond) return SelectAll();
    _MoveCaret(_GetPositionAt(position.x), IsShiftDown(GetRoot()));
    m_bDragging = true;
}

void UIInput::_ApplyKey(uint16_t key) {
    const bool shift = IsShiftDown(GetRoot());
    const bool control = IsControlDown(GetRoot());
    const bool hasSelection = _GetSelectionStart() != _GetSelectionEnd();
    switch (key) {
        case Key::Left:
        case Key::Right: {
            const bool forwards = key == Key::Right;
            if (hasSelection && !shift) return _MoveCaret(forwards ? _GetSelectionEnd() : _GetSelectionStart(), false);
            return _MoveCaret(_Step(GetCaret(), forwards, control), shift);
        }
        case Key::Home: return _MoveCaret(0, shift);
        case Key::End: return _MoveCaret(GetText().GetLength(), shift);
        case Key::Backspace:
        case Key::Delete:
            if (key == Key::Delete && shift && hasSelection) return _Copy(true);
            if (!hasSelection) m_uMark = _Step(GetCaret(), key == Key::Delete, control);
            _ReplaceSelection({});
            return;
        case Key::Insert:
            if (shift) return _Paste();
            if (control) return _Copy(false);
            return;
        default:
            if (control) _ApplyShortcut(key);
    }
}

void UIInput::_ApplyShortcut(uint16_t key) {
    if (key == Key::A) SelectAll();
    if (key == Key::C || key == Key::X) _Copy(key == Key::X);
    if (key == Key::V) _Paste();
}

void UIInput::_Copy(bool cut) {
    const String selected = GetSelectedText();
    if (m_bMasked || selected.IsEmpty()) return;
    SetClipboardText(selected);
    if (cut) _ReplaceSelection({});
}

// As if typed, so that the char slot filters it and a handler can send the rest on to another line.
void UIInput::_Paste() {
    const GUtWeak<UIRoot> root = &GetRoot();
    const WString text(GetClipboardText());
    for (char16_t character : text.View().substr(0, kLongestText)) {
        if (root) root->OnChar(character);
    }
}

bool UIInput::_ReplaceSelection(std::string_view text) {
    const size_t start = _GetSelectionStart();
    std::string edited = GetText().Str();
    edited.replace(start, _GetSelectionEnd() - start, text);
    if (!text.empty() && edited.size() > static_cast<size_t>(m_iMaxLength)) return false;
    const int scroll = m_iScroll;
    SetText(std::move(edited));
    m_iScroll = scroll;
    _MoveCaret(start + text.size(), false);
    return true;
}

void UIInput::_MoveCaret(size_t position, bool extend) {
    m_uCaret = _Clamp(position);
    if (!extend) m_uMark = m_uCaret;
    m_blinkStart = platform::Now();
    _Refresh();
}

size_t UIInput::_Step(size_t position, bool forwards, bool byWord) const {
    const std::string_view text = GetText();
    const size_t limit = forwards ? text.size() : 0;
    // Stopping at words would give away where a password has blanks.
    const auto startsWord = [&] { return !m_bMasked && text[position - 1] == ' ' && text[position] != ' '; };
    while (position != limit) {
        position = forwards ? position + gbk::CharSize(text, position) : gbk::FloorBoundary(text, position - 1);
        if (!byWord || position == limit || startsWord()) break;
    }
    return position;
}

size_t UIInput::_Clamp(size_t position) const {
    return gbk::FloorBoundary(GetText(), position);
}

void UIInput::_Refresh() {
    m_caret.SetTint(GetLabel().GetColor());
    m_strShown.clear();
    for (const gbk::Char character : gbk::Chars(GetText())) {
        const bool isAscii = !gbk::IsLeadByte(character.bytes[0]);
        m_strShown += m_bMasked ? kMaskDot
                      : isAscii ? static_cast<char16_t>(character.bytes[0])
                                : AnsiToWide(character.bytes)[0];
    }

    const int room = std::max(_GetTextBox().GetWidth() - kCaretWidth, 0);
    const int caret = HasKeyboardFocus() ? _GetOffset(GetCaret()) : 0;
    const int overflow = std::max(_GetOffset(GetText().GetLength()) - room, 0);
    m_iScroll = std::min(std::clamp(m_iScroll, caret - room, caret), overflow);
}

int UIInput::_GetOffset(size_t position) const {
    size_t count = 0;
    for (const gbk::Char character : gbk::Chars(GetText())) count += character.position < position;
    IFont* font = GetFont();
    return font ? font->GetWidth(m_strShown, 0, count, false) : 0;
}

int UIInput::_GetTextLeft() const {
    const UIRect box = _GetTextBox();
    const int width = _GetOffset(GetText().GetLength()) + kCaretWidth;
    return width < box.GetWidth() ? GetLabel().AlignedLeft(box, width) : box.left - m_iScroll;
}

size_t UIInput::_GetPositionAt(int x) const {
    IFont* font = GetFont();
    int pen = _GetTextLeft();
    size_t index = 0;
    for (const gbk::Char character : gbk::Chars(GetText())) {
        const int advance = font ? font->GetWidth(m_strShown, index, index + 1, false) : 0;
        if (x < pen + advance / 2) return character.position;
        pen += advance;
        ++index;
    }
    return GetText().GetLength();
}

void UIInput::OnDraw(UIDrawQueue& queue) const {
    const bool focused = HasKeyboardFocus();
    const UILook look = !ReceivesEvents() ? UILook::Disabled
                        : focused         ? UILook::Pressed
                        : IsHovered()     ? UILook::Hover
                                          : UILook::Normal;
    GetPicture().Draw(queue, GetRect(), look);
    IFont* font = GetFont();
    if (!font) return;

    const UIDrawQueue::Scope clip(queue, _GetTextBox());
    const int height = static_cast<int>(font->GetSize());
    const int left = _GetTextLeft();
    const int top = _GetTextBox().CenteredTop(height);
    const auto span = [&](int from, int to) {
        return UIRect{left + from, top - kMarkOverhang, left + to, top + height + kMarkOverhang};
    };

    if (focused) {
        m_selection.Draw(queue, span(_GetOffset(_GetSelectionStart()), _GetOffset(_GetSelectionEnd())));
        // Queued while it is dark too, so that blinking changes no batch.
        const bool lit = std::fmod(SecondsSince(m_blinkStart), kBlinkSeconds) < kBlinkSeconds / 2;
        const UIDrawQueue::Scope blink(queue, lit ? 1.0f : 0.0f);
        const int caret = _GetOffset(GetCaret());
        m_caret.Draw(queue, span(caret, caret + kCaretWidth));
    }
    queue.AddText(*font, m_strShown, left, top, GetLabel().GetColor(), false);
}

void UIInput::Keys(UIKeys& keys) {
    UICaptionedArea::Keys(keys);
    keys("Mask", m_bMasked);
    keys("Max Length", m_iMaxLength, 1, kLongestText);
}

}  // namespace X7
