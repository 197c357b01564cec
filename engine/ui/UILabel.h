// One line of text, and the base of the other widgets that show one.
#pragma once

#include "engine/ui/UIArea.h"
#include "engine/ui/UITextPart.h"

namespace X7 {

class UICaptionedArea : public UIArea {
public:
    UITextPart& GetLabel() { return m_label; }
    const UITextPart& GetLabel() const { return m_label; }

    // Fires no slot.
    void SetText(String text) { m_label.SetText(std::move(text)); }
    const String& GetText() const { return m_label.GetText(); }
    void SetColor(float red, float green, float blue) { m_label.SetColor(red, green, blue); }
    void SetColor(const Color3f& color) { m_label.SetColor(color); }
    IFont* GetFont() const { return m_label.GetFont(); }

protected:
    explicit UICaptionedArea(UIRoot& root) : UIArea(root), m_label(root) {}

    void Keys(UIKeys& keys) override {
        UIArea::Keys(keys);
        m_label.Keys(keys);
    }

private:
    UITextPart m_label;
};

class UILabel : public UICaptionedArea {
public:
    X7_UI_CLASS("Label", UIArea)

    explicit UILabel(UIRoot& root) : UICaptionedArea(root) {}

protected:
    void OnDraw(UIDrawQueue& queue) const override {
        UIArea::OnDraw(queue);
        GetLabel().Draw(queue, GetRect());
    }
};

}  // namespace X7
