#include "engine/render/IFont.h"
#include "tests/engine/ui/UIFixture.h"

namespace X7 {
namespace {

using Widgets = UIFixture;

TEST_F(Widgets, AButtonHearsItsReleaseAnywhereAndNothingWhileDisabled) {
    Load("Button = B { Rect = 0 0 50 50 }");
    auto& button = Get<UIButton>("B");
    NoteKeys("B", false);
    player.MoveTo({10, 10});
    EXPECT_TRUE(player.Press());
    EXPECT_EQ(button.GetState(), 7u);
    player.MoveTo({100, 100});
    EXPECT_TRUE(player.Release());
    EXPECT_EQ(button.GetState(), 1u);
    EXPECT_EQ(TakeNotes(), "B+ B-");

    // A press from elsewhere that ends on it is no click.
    player.Drag({100, 100}, {10, 10});
    button.SetEnabled(false);
    EXPECT_TRUE(player.Click(button));
    EXPECT_EQ(TakeNotes(), "");
}

TEST_F(Widgets, ATabThatPressesItselfStaysPressed) {
    Load("Button = Tab");
    auto& tab = Get<UIButton>("Tab");
    tab.GetEvents().m_onKey = {this, [&](UIArea*, Vector2i, uint16_t, bool) {
                                   tab.SetState(UIButton::Pressed, true);
                                   tab.SetReceivesEvents(false);
                                   return true;
                               }};
    player.Click(tab);
    EXPECT_TRUE(tab.IsPressed());
}

TEST_F(Widgets, AStickyButtonReportsOneHalfOfEachClick) {
    Load("Button = B { Sticky = true }");
    auto& button = Get<UIButton>("B");
    NoteKeys("B");
    player.Click(button);
    EXPECT_TRUE(button.IsPressed());
    EXPECT_EQ(TakeNotes(), "B+");
    player.Click(button);
    EXPECT_FALSE(button.IsPressed());
    EXPECT_EQ(TakeNotes(), "B-");
}

TEST_F(Widgets, ACheckboxTogglesOnAClickBeforeItsSlotFires) {
    Load("Checkbox = C { Rect = 0 0 50 50 }");
    auto& box = Get<UICheckbox>("C");
    box.GetEvents().m_onKey = {this,
                               [&](UIArea* area, auto...) { return Note(area, box.IsChecked() ? "1" : "0"), true; }};
    box.GetEvents().m_onStateChange = {this, [&](UIArea* area) { return Note(area, "!"), true; }};
    player.Click(box);
    player.Drag({10, 10}, {100, 100});
    player.Click(box);
    EXPECT_EQ(TakeNotes(), "C0 C! C1 C1 C1 C1 C! C0");
}

TEST_F(Widgets, ASliderHasOneAtTheTopAndReportsASetValueFromLaterFrames) {
    Load("Slider = S { Rect = 0 0 12 120; Knob Size = 20 }");
    auto& slider = Get<UISlider>("S");
    slider.GetEvents().m_onValueChange = {this, [&](UIArea* area) { return Note(area, ""), true; }};
    player.Drag({5, 115}, {5, 40});
    EXPECT_FLOAT_EQ(slider.GetValue(), 0.75f);
    player.Click({5, 85});
    EXPECT_FLOAT_EQ(slider.GetValue(), 0.25f);
    EXPECT_EQ(TakeNotes(), "S S");

    slider.SetValue(7);
    EXPECT_EQ(slider.GetValue(), 1);
    EXPECT_EQ(TakeNotes(), "");
    for (int frame = 0; frame < 5; ++frame) Pass(0.06);
    EXPECT_EQ(TakeNotes(), "S S");
}

TEST_F(Widgets, AListOpensAboveEverythingAndReportsAnotherChoice) {
    Load(
        "List = L { Rect = 0 570 100 20; Entries { Entry = One; Entry = Two; Entry = 3 } }; Button = B { Bottom = 560 "
        "}");
    auto& list = Get<UIList>("L");
    list.GetEvents().m_onValueChange = {this,
                                        [&](UIArea* area) { return Note(area, list.GetCurrentText().Str()), true; }};
    NoteKeys("B");
    EXPECT_EQ(list.GetCurrentText(), "One");
    player.Click(list);
    player.Click({50, 535});
    EXPECT_FALSE(list.IsOpen());
    player.Tap(Key::Down);
    player.Tap(Key::Down);
    list.SetText("One");
    EXPECT_EQ(list.GetCurrentIndex(), 0);
    player.Click(list);
    player.Click({500, 100});
    EXPECT_FALSE(list.IsOpen());
    EXPECT_EQ(TakeNotes(), "LTwo L3 B+ B-");
}

TEST_F(Widgets, AMovieClipLoopsOrEndsOnItsLastFrame) {
    test::InstallSkin();
    ASSERT_TRUE(test::LoadUIText(*ui, "LoadSkin = ui/skin; Layout { Movie Clip = M { Alpha = 0; Frame Rate = 10 } }"));
    auto& clip = Get<UIMovieClip>("M");
    clip.Start(1);
    Pass(1.45);
    EXPECT_EQ(clip.GetFrame(), 3);
    EXPECT_EQ(clip.GetAlpha(), 1);
    clip.SetLooping(false);
    Pass(2);
    EXPECT_EQ(clip.GetFrame(), 12);
    EXPECT_FALSE(clip.IsPlaying());
    clip.Stop();
    Pass(0.3);
    EXPECT_EQ(clip.GetAlpha(), 0);
}

TEST_F(Widgets, TextBreaksAtWordsAndBetweenChineseCharacters) {
    IFont& font = *ui->GetDefaultFont();
    // Each text is wrapped to the width of `room`.
    const struct {
        std::u16string_view text;
        std::u16string_view room;
        std::u16string_view lines;
    } cases[] = {
        {u"one two three", u"one two th", u"one two |three"},
        {u"mmmmm", u"mm", u"mm|mm|m"},
        {u"欢迎来到大厅", u"欢迎来到", u"欢迎来到|大厅"},
        {u"欢迎来到。大厅", u"欢迎来到", u"欢迎来|到。大厅"},
        {u"你好hello", u"你好hel", u"你好|hello"},
        {u"[FF0000]你好", u"你好", u"[FF0000]你好"},
        {u"a\n\nb", u"aaa", u"a||b"},
        {u"你好", u"", u"你|好"},
    };
    for (const auto& sample : cases) {
        std::u16string lines;
        for (const UITextLine& line : WrapText(font, sample.text, font.GetWidth(sample.room), {})) {
            lines += (line.start ? u"|" : u"") + std::u16string(sample.text.substr(line.start, line.length));
        }
        EXPECT_EQ(platform::Utf16ToUtf8(lines), platform::Utf16ToUtf8(sample.lines));
    }
    const auto lines = WrapText(font, u"a[FF0000]b\nc", 100, {1, 2, 3});
    EXPECT_EQ(lines[0].color, Color4ub(1, 2, 3));
    EXPECT_EQ(lines[1].color, Color4ub(255, 0, 0));
}

TEST_F(Widgets, ATextAreaDropsOldParagraphsAndRewraps) {
    Load("Text Area = T { Rect = 0 0 300 20; Max Paragraphs = 2 }");
    auto& area = Get<UITextArea>("T");
    for (const char* text : {"first", "aaa bbb", "ccc"}) area.AddParagraph(text);
    EXPECT_EQ(area.GetText(), "aaa bbb\nccc");
    EXPECT_EQ(area.GetLineCount(), 2);
    area.GetRegion().SetRight(0, 40);
    player.Click({5, 5});
    EXPECT_EQ(area.GetLineCount(), 3);
    EXPECT_TRUE(player.Wheel(5));
    EXPECT_EQ(area.GetScroll(), 1);
    area.Clear();
    EXPECT_EQ(area.GetLineCount(), 0);
}

}  // namespace
}  // namespace X7
