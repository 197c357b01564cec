// The part of a widget that shows one line of text, such as a button's caption. Colour tags in it are honoured.
#pragma once

#include <functional>

#include "engine/basic/Color.h"
#include "engine/basic/String.h"
#include "engine/ui/UIRegion.h"
#include "zumi/Utility/GUtWeak.h"

namespace X7 {

class IFont;
class UIDrawQueue;
class UIKeys;
class UIRoot;

enum class UIAlign { Left, Center, Right };

class UITextPart {
public:
    static constexpr Color4ub kDefaultColor{0xE6, 0xED, 0xF5};

    explicit UITextPart(UIRoot& root, UIAlign align = UIAlign::Left) : m_root(root), m_eAlign(align) {}

    void SetText(String text);
    const String& GetText() const { return m_strText; }
    // For the owning widget: runs whenever SetText has changed the text.
    void SetObserver(std::function<void()> observer) { m_observer = std::move(observer); }
    void SetColor(float red, float green, float blue) { SetColor(Color3f(red, green, blue)); }
    void SetColor(const Color3f& color) { m_color = Color4ub(color); }
    Color4ub GetColor() const { return m_color; }
    // An empty name means the root's default font.
    void SetFont(String name);
    // Null only when no font can be had at all.
    IFont* GetFont() const;
    void SetAlign(UIAlign align) { m_eAlign = align; }
    UIAlign GetAlign() const { return m_eAlign; }
    void SetPadding(const UIInsets& padding) { m_padding = padding; }
    const UIInsets& GetPadding() const { return m_padding; }

    // In pixels, without the padding.
    int MeasureWidth() const;
    // Where a line of that width starts within the box.
    int AlignedLeft(const UIRect& box, int width) const;
    void Draw(UIDrawQueue& queue, const UIRect& rect, float alpha = 1) const;

    void Keys(UIKeys& keys, const char* textKey = "Text");

private:
    UIRoot& m_root;
    String m_strText;
    WString m_strWideText;
    String m_strFont;
    GUtWeak<IFont> m_pFont;
    Color4ub m_color = kDefaultColor;
    UIAlign m_eAlign;
    UIInsets m_padding;
    std::function<void()> m_observer;
};

}  // namespace X7
