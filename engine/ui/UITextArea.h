// Wrapped paragraphs, the newest at the bottom. Colour tags in them are honoured.
#pragma once

#include <deque>

#include "engine/ui/UIArea.h"
#include "engine/ui/UITextPart.h"
#include "engine/ui/UITextWrap.h"

namespace X7 {

class UITextArea : public UIArea {
public:
    X7_UI_CLASS("Text Area", UIArea)

    struct Paragraph {
        WString text;
        GUtWeak<IFont> font;
        Color4ub color;
        int value = 0;
        std::vector<UITextLine> lines;
        int lineHeight = 0;
    };

    explicit UITextArea(UIRoot& root);
    ~UITextArea() override;

    // A null font means the area's own. At the paragraph limit the oldest are dropped.
    void AddParagraph(std::string_view text, IFont* font = nullptr, const Color3f& color = {1, 1, 1}, int value = 0);
    void Clear();
    const std::deque<Paragraph>& GetParagraphs() const { return m_paragraphs; }
    // All paragraphs, with '\n' between them.
    String GetText() const;

    // 0 shows the newest line and 1 the oldest.
    void SetScroll(float position);
    float GetScroll() const { return m_fScroll; }

    IFont* GetFont() const { return m_style.GetFont(); }
    // A line is the font's size times this, plus one pixel, high.
    float GetLinespacing() const { return m_fLinespacing; }
    int GetParagraphLimit() const { return m_iParagraphLimit; }
    int GetLineCount() const { return m_iLineCount; }

protected:
    // Without a scroll handler the area scrolls itself.
    bool OnScroll(Vector2i position, float notches) override;
    void OnLayout() override;
    void OnLoaded() override;
    void OnDraw(UIDrawQueue& queue) const override;
    void Keys(UIKeys& keys) override;

private:
    UIRect _GetTextBox() const { return GetRect().Inset(m_style.GetPadding()); }
    IFont* _GetFont(const Paragraph& paragraph) const;
    int _GetHiddenHeight() const { return std::max(m_iTextHeight - _GetTextBox().GetHeight(), 0); }
    void _Add(Paragraph paragraph);
    void _Wrap(Paragraph& paragraph);
    void _WrapAll();
    void _Count(const Paragraph& paragraph, int sign);

    // The font, alignment and padding, and the text that the layout gives.
    UITextPart m_style;
    std::deque<Paragraph> m_paragraphs;
    float m_fScroll = 0;
    float m_fLinespacing = 1.2f;
    int m_iParagraphLimit = 200;
    int m_iWrapWidth = 0;
    int m_iLineCount = 0;
    int m_iTextHeight = 0;
};

}  // namespace X7
