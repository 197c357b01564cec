#include "engine/render/IFont.h"
#include "tests/engine/ui/UIFixture.h"

namespace X7 {
namespace {

class Input : public UIFixture {
protected:
    void SetUp() override {
        Load("Input = I { Rect = 0 0 200 28; Padding = 0 }");
        input = &Get<UIInput>("I");
        input->SetFocus();
    }
    std::string Text() const { return platform::GbkToUtf8(input->GetText()); }

    UIInput* input = nullptr;
};

TEST_F(Input, EditingKeysNeverSplitACharacter) {
    using Stroke = std::pair<uint16_t, uint16_t>;
    const Stroke left{Key::Left, 0};
    // After the keys, a "_" is typed.
    const std::pair<std::vector<Stroke>, const char*> cases[] = {
        {{{Key::Backspace, 0}}, "a 中_"},
        {{left, {Key::Backspace, 0}}, "a _文"},
        {{left, left, {Key::Delete, 0}}, "a _文"},
        {{{Key::Home, 0}, left, {Key::Backspace, 0}, {Key::Right, 0}}, "a_ 中文"},
        {{left, {Key::Home, Key::LeftShift}}, "_文"},
        {{{Key::Left, Key::RightShift}, {Key::Left, Key::RightShift}, left}, "a _中文"},
        {{{Key::Home, 0}, {Key::End, 0}, {Key::Delete, 0}}, "a 中文_"},
        {{{Key::Backspace, Key::LeftControl}}, "a _"},
        {{{Key::A, Key::LeftControl}}, "_"},
    };
    for (const auto& [strokes, expected] : cases) {
        input->SetText("");
        player.Type(u"a 中文");
        for (const Stroke& stroke : strokes) player.Tap(stroke.first, stroke.second);
        player.Type(u"_");
        EXPECT_EQ(Text(), expected);
    }
}

TEST_F(Input, RefusesWhatDoesNotFitOrCannotBeEncoded) {
    input->SetMaxLength(4);
    player.Type(u"a\t€\U0001F600中文bc");
    EXPECT_EQ(Text(), "a中b");
}

TEST_F(Input, SelectionIsClampedAndSurvivesAnUnchangedText) {
    input->SetText("中文ab"_gbk);
    input->SelectText(3, 99);
    input->SetText("中文ab"_gbk);
    EXPECT_EQ(input->GetSelectedText(), "文ab"_gbk);
    input->SetText("中文AB"_gbk);
    EXPECT_EQ(input->GetSelectedText(), "");
}

TEST_F(Input, TheMouseSelectsAndALongTextScrolls) {
    input->GetLabel().SetText("一二三四"_gbk);
    const int width = input->GetFont()->GetWidth(u"一");
    player.Drag({width + 2, 10}, {3 * width - 2, 90});
    EXPECT_EQ(input->GetSelectedText(), "二三"_gbk);
    player.Click({50, 10});
    player.Click({50, 10});
    EXPECT_EQ(input->GetSelectedText(), "一二三四"_gbk);

    input->SetText(std::string(100, 'm'));
    player.Click({199, 10});
    EXPECT_EQ(input->GetCaret(), 100u);
}

TEST_F(Input, TheCharSlotFiltersBeforeAndHearsAfter) {
    input->GetEvents().m_onChar = {this, [this](UIArea* area, char16_t character) {
                                       Note(area, ":" + Text());
                                       return IsDigit(character);
                                   }};
    input->GetEvents().m_onKey = {this, [this](UIArea* area, auto...) { return Note(area, "=" + Text()), false; }};
    player.Type(u"1x2");
    EXPECT_TRUE(player.Press(Key::Backspace));
    EXPECT_EQ(TakeNotes(), "I: I:1 I:1 I:1 I:12 I=1");
    EXPECT_FALSE(player.Tap(Key::Escape));

    input->GetEvents().m_onChar = {this, [this](auto...) { return input->SetText(""), true; }};
    player.Type(u"3");
    EXPECT_EQ(Text(), "");
}

}  // namespace
}  // namespace X7
