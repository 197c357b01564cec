#include "engine/ui/UITextArea.h"

#include <cmath>

#include "engine/render/IFont.h"
#include "engine/ui/UIDrawQueue.h"
#include "engine/ui/UIKeys.h"

namespace X7 {

namespace {

constexpr float kWidestLinespacing = 10;
constexpr int kMostParagraphs = 100000;
constexpr float kLinesPerNotch = 3;

}  // namespace

UITextArea::UITextArea(UIRoot& root) : UIArea(root), m_style(root) {
    SetReceivesEvents(true);
}

UITextArea::~UITextArea() = default;

void UITextArea::AddParagraph(std::string_view text, IFont* font, const Color3f& color, int value) {
    _Add({AnsiToWide(text), font, Color4ub(color), value, {}, 0});
}

void UITextArea::_Add(Paragraph paragraph) {
    while (std::ssize(m_paragraphs) >= m_iParagraphLimit) {
        _Count(m_paragraphs.front(), -1);
        m_paragraphs.pop_front();
    }
    _Wrap(m_paragraphs.emplace_back(std::move(paragraph)));
}

void UITextArea::Clear() {
    m_paragraphs.clear();
    m_iLineCount = m_iTextHeight = 0;
}

String UITextArea::GetText() const {
    String text;
    for (const Paragraph& paragraph : m_paragraphs) {
        if (&paragraph != &m_paragraphs.front()) text += '\n';
        text += String(paragraph.text);
    }
    return text;
}

void UITextArea::SetScroll(float position) {
    m_fScroll = ClampToUnit(position);
}

IFont* UITextArea::_GetFont(const Paragraph& paragraph) const {
    return paragraph.font ? paragraph.font.Get() : GetFont();
}

void UITextArea::_Count(const Paragraph& paragraph, int sign) {
    const int lines = sign * static_cast<int>(paragraph.lines.size());
    m_iLineCount += lines;
    m_iTextHeight += lines * paragraph.lineHeight;
}

void UITextArea::_Wrap(Paragraph& paragraph) {
    IFont* font = _GetFont(paragraph);
    if (!font) return;
    _Count(paragraph, -1);
    paragraph.lines = WrapText(*font, paragraph.text, m_iWrapWidth, paragraph.color);
    paragraph.lineHeight = static_cast<int>(font->GetSize() * m_fLinespacing) + 1;
    _Count(paragraph, 1);
}

void UITextArea::_WrapAll() {
    m_iWrapWidth = _GetTextBox().GetWidth();
    for (Paragraph& paragraph : m_paragraphs) _Wrap(paragraph);
}

void UITextArea::OnLayout() {
    if (m_iWrapWidth != _GetTextBox().GetWidth()) _WrapAll();
}

void UITextArea::OnLoaded() {
    if (m_style.GetText().IsNotEmpty()) {
        Clear();
        _Add({WString(m_style.GetText()), nullptr, m_style.GetColor(), 0, {}, 0});
    }
    _WrapAll();
}

bool UITextArea::OnScroll(Vector2i position, float notches) {
    if (GetEvents().m_onScroll || _GetHiddenHeight() == 0) return UIArea::OnScroll(position, notches);
    SetScroll(m_fScroll + notches * kLinesPerNotch * m_paragraphs.back().lineHeight / _GetHiddenHeight());
    return true;
}

void UITextArea::OnDraw(UIDrawQueue& queue) const {
    UIArea::OnDraw(queue);
    const UIRect box = _GetTextBox();
    const UIDrawQueue::Scope clip(queue, box);

    // From the newest upwards, since that is the end in view.
    int top = box.top + m_iTextHeight - static_cast<int>(std::lround(_GetHiddenHeight() * (1 - m_fScroll)));
    for (auto paragraph = m_paragraphs.rbegin(); paragraph != m_paragraphs.rend() && top > box.top; ++paragraph) {
        IFont* font = _GetFont(*paragraph);
        for (auto line = paragraph->lines.rbegin(); font && line != paragraph->lines.rend() && top > box.top; ++line) {
            top -= paragraph->lineHeight;
            if (top >= box.bottom) continue;
            const int leading = (paragraph->lineHeight - static_cast<int>(font->GetSize())) / 2;
            queue.AddText(*font, paragraph->text.View().substr(line->start, line->length),
                          m_style.AlignedLeft(box, line->width), top + leading, line->color);
        }
    }
}

void UITextArea::Keys(UIKeys& keys) {
    UIArea::Keys(keys);
    m_style.Keys(keys);
    keys("Linespacing", m_fLinespacing, 0, kWidestLinespacing);
    keys("Max Paragraphs", m_iParagraphLimit, 1, kMostParagraphs);
    keys("Scroll", m_fScroll, 0, 1);
}

}  // namespace X7
