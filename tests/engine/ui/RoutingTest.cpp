#include "tests/engine/ui/UIFixture.h"

namespace X7 {
namespace {

using Routing = UIFixture;

TEST_F(Routing, APressGoesDownThroughWhatIsUnderThePointerUntilConsumed) {
    Load("Button = Under { Rect = 0 0 50 50 }; Frame = Over { Rect = 0 0 100 100; Frame = Inner }");
    NoteKeys("Under");
    NoteKeys("Over", false);
    NoteKeys("Inner", false);
    EXPECT_TRUE(player.Click({10, 10}));
    EXPECT_EQ(TakeNotes(), "Inner+ Over+ Under+ Under-");
    EXPECT_FALSE(player.Click({80, 80}));
    EXPECT_EQ(TakeNotes(), "Inner+ Over+ Inner- Over-");
    EXPECT_TRUE(Get("Inner").HasKeyboardFocus());

    Get("Over").Hide(0.15f);
    player.Click({10, 10});
    EXPECT_EQ(TakeNotes(), "Under+ Under-");
    EXPECT_FALSE(player.Click({80, 80}));
    EXPECT_EQ(ui->GetKeyboardFocus(), nullptr);
}

TEST_F(Routing, APanelStopsClicksButItsDialogHearsThem) {
    Load("Button = Under; Frame = Dialog { Frame = Panel { Face = Panel } }");
    NoteKeys("Under");
    NoteKeys("Dialog", false);
    EXPECT_TRUE(player.Click({10, 10}));
    EXPECT_EQ(TakeNotes(), "Dialog+ Dialog-");
}

TEST_F(Routing, ClippedChildrenAreHitOnlyInsideTheirParent) {
    Load("Area = Strip { Rect = 0 0 50 50; Clip = true; Button = B { Rect = 40 0 50 50 } }");
    EXPECT_EQ(ui->FindAreaAt({45, 10}), &Get("B"));
    EXPECT_EQ(ui->FindAreaAt({60, 10}), nullptr);
}

TEST_F(Routing, KeysAndTheWheelClimbFromTheFocusWhileItIsShown) {
    Load("Frame = F { Button = B }");
    NoteKeys("B", false);
    NoteKeys("F");
    Get("F").GetEvents().m_onScroll = {this, [](UIArea*, Vector2i, float notches) { return notches == -2; }};
    Get("B").SetKeyboardFocus();
    player.Press(Key::Enter);
    EXPECT_EQ(TakeNotes(), "B+ F+");
    EXPECT_TRUE(ui->IsKeyDown(Key::Enter));
    EXPECT_FALSE(ui->IsKeyDown(-1) || ui->IsKeyDown(Key::kCount));
    EXPECT_TRUE(player.Wheel(-2));

    Get("F").Hide();
    EXPECT_FALSE(player.Release(Key::Enter));
    EXPECT_FALSE(ui->IsKeyDown(Key::Enter));
}

TEST_F(Routing, SetFocusHandsOverTheDragAndFiresOnlyOnAChange) {
    Load("Frame = Drag { Alpha = 0 }; Button = Slot { Rect = 0 0 50 50 }");
    NoteKeys("Drag");
    UIEventHandler& drag = Get("Drag").GetEvents();
    drag.m_onMouseMove = {this, [this](UIArea* area, Vector2i, Vector2i) { return Note(area, " moved"), true; }};
    drag.m_onFocus = {this, [this](UIArea* area, bool) { return Note(area, " focused"), area->SetFocus(), true; }};
    Get("Slot").GetEvents().m_onKey = {this, [this](UIArea*, Vector2i, uint16_t, bool) {
                                           Get("Drag").Show(0.15f);
                                           Get("Drag").SetFocus();
                                           return true;
                                       }};
    player.Drag({10, 10}, {300, 300});
    EXPECT_EQ(TakeNotes(), "Drag focused Drag moved Drag-");
    EXPECT_FALSE(Get<UIButton>("Slot").IsPressed());
    EXPECT_EQ(ui->GetAreas().back()->GetName(), "Drag");
}

TEST_F(Routing, OnlyTheTopmostIsHoveredAndItsTooltipWaits) {
    Load("Frame = F { Button = B { Rect = 0 0 50 50; Tooltip = Hint } }");
    for (const char* name : {"F", "B"}) {
        Get(name).GetEvents().m_onMouseOver = {
            this, [this](UIArea* area, bool in) { return Note(area, in ? "<" : ">"), true; }};
    }
    player.MoveTo({10, 10});
    Pass(0.4);
    EXPECT_EQ(ui->GetRouter().GetTooltipArea(), nullptr);
    Pass(0.2);
    EXPECT_EQ(ui->GetRouter().GetTooltipArea(), &Get("B"));
    player.MoveTo({100, 100});
    EXPECT_EQ(TakeNotes(), "B< B> F<");

    Get("B").GetEvents().m_onTooltip = {
        this, [this](UIArea* area, bool on) { return Note(area, on ? " tip" : " untip"), true; }};
    player.MoveTo({10, 10});
    Pass(1);
    EXPECT_EQ(ui->GetRouter().GetTooltipArea(), nullptr);
    Get("B").Hide();
    Pass(0);
    EXPECT_EQ(TakeNotes(), "F> B< B tip B untip B> F<");
}

TEST_F(Routing, AWindowIsRaisedByAPressWithinAndDraggedByItsBar) {
    Load("Window = A { Rect = 100 100 200 200; Button = B }; Window = Other { Rect = 500 0 100 100 }");
    player.Drag({150, 200}, {170, 220});
    EXPECT_EQ(ui->GetAreas().back()->GetName(), "A");
    player.Drag({150, 110}, {250, -80});
    player.MoveTo({0, 0});
    EXPECT_EQ(Get("A").GetRegion().GetRect(), (UIRect{200, 0, 400, 200}));
}

// The sanitizer is the judge here: the n-th slot to fire deletes something, for every n.
TEST_F(Routing, AnySlotMayDeleteItsWidgetOrTheUI) {
    const std::function<void(UIArea*)> deeds[] = {[](UIArea* area) { area->Destroy(); },
                                                  [this](UIArea*) { ui->Clear(); }, [this](UIArea*) { ui.reset(); }};
    for (const char* type : {"Window", "Frame", "Checkbox", "Input", "Slider", "List", "Text Area"}) {
        for (const auto& deed : deeds) {
            int countdown = 0;
            for (int victim = 1; countdown <= 0; ++victim) {
                countdown = victim;
                ui = std::make_unique<UI>(&graphics, nullptr);
                ui->OnResize({800, 600});
                Load(std::string("Frame = F {") + type + " = W { Rect = 0 0 100 20 } }");
                if (auto* list = UICast<UIList>(&Get("W"))) list->SetEntries({"a", "b"});
                if (auto* slider = UICast<UISlider>(&Get("W"))) slider->SetValue(1);
                const auto strike = [&](UIArea* area, auto...) {
                    return --countdown == 0 ? (deed(area), false) : countdown % 2 != 0;
                };
                for (const char* name : {"F", "W"}) {
                    Get(name).GetEvents() = {{this, strike}, {this, strike}, {this, strike},
                                             {this, strike}, {this, strike}, {this, strike},
                                             {this, strike}, {this, strike}, {this, strike}};
                }
                test::UIDriver hand(*ui);
                const std::function<void()> steps[] = {
                    [&] { hand.MoveTo({10, 10}); }, [&] { Pass(1); },        [&] { hand.Press(); },
                    [&] { hand.MoveTo({50, 10}); }, [&] { hand.Release(); }, [&] { hand.Type(u"x"); },
                    [&] { hand.Press(Key::Down); }, [&] { hand.Wheel(1); },  [&] { hand.MoveTo({300, 300}); },
                    [&] { hand.Press(); },          [&] { hand.Release(); }, [&] { Pass(1); }};
                for (const auto& step : steps) {
                    if (ui) step();
                }
                EXPECT_TRUE(victim > 5 || countdown <= 0) << type;
            }
        }
    }
}

}  // namespace
}  // namespace X7
