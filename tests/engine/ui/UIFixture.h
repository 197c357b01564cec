// A UI of 800 by 600 pixels with real fonts but no window, under a clock that stands still.
#pragma once

#include <gtest/gtest.h>

#include "engine/render/GLGraphics.h"
#include "engine/ui/UI.h"
#include "engine/ui/UIWidgets.h"
#include "platform/Text.h"
#include "tests/engine/ui/support/UIDriver.h"

namespace X7 {

inline void PrintTo(const UIRect& rect, std::ostream* stream) {
    *stream << rect.left << ' ' << rect.top << ' ' << rect.right << ' ' << rect.bottom;
}

class UIFixture : public testing::Test, public GUtWeakTarget {
protected:
    UIFixture() { ui->OnResize({800, 600}); }

    void Load(const std::string& widgets) { ASSERT_TRUE(test::LoadUIText(*ui, "Layout {" + widgets + "}")); }

    template <class Widget = UIArea>
    Widget& Get(const char* name) {
        auto* widget = UICast<Widget>(ui->FindArea(name));
        if (!widget) throw std::runtime_error(std::string("no such widget: ") + name);
        return *widget;
    }

    void Pass(double seconds) {
        clock.Advance(std::chrono::duration<double>(seconds));
        ui->Update();
    }

    // Notes the widget's key events as "name+" and "name-".
    void NoteKeys(const char* name, bool consume = true) {
        Get(name).GetEvents().m_onKey = {this, [this, consume](UIArea* area, Vector2i, uint16_t, bool pressed) {
                                             Note(area, pressed ? "+" : "-");
                                             return consume;
                                         }};
    }
    void Note(const UIArea* area, const std::string& what) {
        notes += (notes.empty() ? "" : " ") + area->GetName().Str() + what;
    }
    std::string TakeNotes() { return std::exchange(notes, {}); }

    platform::ManualClock clock;
    GLGraphics graphics;
    std::unique_ptr<UI> ui = std::make_unique<UI>(&graphics, nullptr);
    test::UIDriver player{*ui};
    std::string notes;
};

}  // namespace X7
