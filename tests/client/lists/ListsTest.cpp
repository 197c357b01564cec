// The lists, the menu and the panel, in a UI without a screen.
#include <gmock/gmock.h>

#include "client/ui/CtUIContextMenu.h"
#include "client/ui/CtUIList.h"
#include "client/ui/CtUIPanelEx.h"
#include "client/ui/CtUISystem.h"
#include "engine/basic/Time.h"
#include "tests/engine/ui/support/UIDriver.h"
#include "tests/support/LogCapture.h"

using namespace X7;
using namespace std::chrono_literals;
using testing::ElementsAre;

namespace {

constexpr const char* kSlider = "Slider = Scroll { Left = 1 -16; Right = 1 -2 }";

struct Lists : testing::Test, GUtWeakTarget {
    platform::ManualClock clock;
    CtUISystem ui{nullptr, nullptr};
    test::UIDriver player{ui};
    std::vector<std::string> calls;

    Lists() { ui.OnResize({800, 600}); }

    UIArea* Load(const std::string& children) {
        EXPECT_TRUE(test::LoadUIText(ui, "Layout { Frame = Host { Rect = 0 0 120 120;" + children + "} }"));
        Step();
        return ui.FindFrame(nullptr, "Host");
    }
    UIArea* LoadList(const std::string& rowHeight, const std::string& extras = "") {
        return Load(
            "Frame = ListFrame { Frame = ListCtrlFrame { SubPicture = \"Button Select\" { };"
            "Button = ModelItem { Alpha = 0; Bottom = " +
            rowHeight + " 0; Label = Label0 { }; Label = Label1 { } } };" + extras + "}");
    }
    void Step(std::chrono::milliseconds time = 200ms) {
        clock.Advance(time);
        UpdateClock();
        ui.Update();
    }
    void Fill(CtUIListEx& list, int count) {
        ASSERT_TRUE(list.Initialize());
        for (int id = 1; id <= count; ++id) list.AddItem(id)->SetLabel(0, String::Formatted("%d", id));
        list.Refresh();
        list.FocusList();
        Step();
    }
    UIArea& Named(const char* name) { return *ui.FindArea(nullptr, name); }
    static UIButton& Row(const CtUIListEx& list, int row) { return *list.GetItemCtrl(row)->GetWidget(); }
    std::string TextAt(const CtUIListEx& list, int row, const char* label = "Label0") {
        return ui.FindLabel(&Row(list, row), label)->GetText().c_str();
    }
    auto Record(const char* name) {
        return [this, name](auto... values) {
            calls.push_back((std::string(name) + ... + (" " + std::to_string(values))));
        };
    }
};

}  // namespace

TEST_F(Lists, TheWheelScrollsWithAndWithoutASlider) {
    for (const char* slider : {kSlider, ""}) {
        ui.Clear();
        CtUIListEx list(&ui, LoadList("0.25", slider));
        Fill(list, 10);
        for (const auto& [notches, top] : {std::pair{1, "1"}, {-3, "4"}, {-10, "7"}, {2, "5"}}) {
            player.Wheel(notches);
            Step();
            EXPECT_EQ(TextAt(list, 0), top) << notches << slider;
        }
    }
}

TEST_F(Lists, EveryNotchMovesOneRowInAVeryLongList) {
    CtUIListEx list(&ui, LoadList("0.25", kSlider));
    Fill(list, 60'000);
    for (int top = 1; top <= 50; ++top) {
        player.Wheel(-1);
        Step();
        ASSERT_EQ(list.GetTopIndex(), top);
    }
}

TEST_F(Lists, AShrinkingListGivesUpItsSliderAndItsSpareRows) {
    CtUIListEx list(&ui, LoadList("0.3", kSlider));
    Fill(list, 4);
    EXPECT_EQ(list.GetRowCount(), 3);
    EXPECT_EQ(Row(list, 0).GetRegion().GetRight(), 104);
    player.Click(Row(list, 0));
    EXPECT_TRUE(Named("Button Select").IsShown());
    player.Wheel(-1);
    Step();
    EXPECT_FALSE(Named("Button Select").IsShown());

    list.RemoveItem(3);
    list.RemoveItem(4);
    list.Refresh();
    Step();
    EXPECT_FALSE(Named("Scroll").IsShown());
    EXPECT_EQ(ui.FindSlider(nullptr, "Scroll")->GetValue(), 1);
    EXPECT_EQ(Row(list, 0).GetRegion().GetRight(), 118);
    EXPECT_EQ(TextAt(list, 0), "1");
    EXPECT_EQ(TextAt(list, 2), " ");
    EXPECT_FALSE(Row(list, 2).IsEnabled());
}

TEST_F(Lists, NothingOfARemovedItemShowsOnTheNext) {
    CtUIListEx list(&ui, LoadList("0.25"));
    Fill(list, 1);
    CtUIListItemVir* first = list.AddItem(1);
    first->SetLabel(1, "mark");
    first->SetLabel(9, "no such part");
    list.Refresh();
    EXPECT_EQ(TextAt(list, 0, "Label1"), "mark");

    list.ClearItems();
    EXPECT_EQ(list.AddItem(2), first);
    list.Refresh();
    EXPECT_EQ(TextAt(list, 0, "Label1"), " ");
    EXPECT_FALSE(list.FindItem(1));

    ui.Clear();
    list.Refresh();
}

TEST_F(Lists, ADoubleClickIsTwoQuickReleasesOnOneItem) {
    CtUIListEx list(&ui, LoadList("0.25"));
    Fill(list, 3);
    list.SetItemDoubleClickCallback({this, Record("double")});
    list.SetItemRightCallback({this, Record("right")});
    for (const auto& [row, pause] : {std::pair{0, 100ms}, {1, 100ms}, {1, 100ms}, {1, 600ms}, {1, 100ms}}) {
        player.Click(Row(list, row));
        Step(pause);
    }
    player.Click(Row(list, 2), Key::MouseRight);
    EXPECT_THAT(calls, ElementsAre("double 2", "double 2", "right 3 1", "right 3 0"));
    EXPECT_EQ(list.GetSelectedId(), 3);
}

TEST_F(Lists, ATemplateWithoutHeightIsReported) {
    const test::LogCapture log;
    CtUIListEx list(&ui, LoadList("0"));
    EXPECT_FALSE(list.Initialize());
    EXPECT_TRUE(log.Contains("ModelItem Bottom is zero"));
    list.AddItem(1);
    list.Refresh();
}

TEST_F(Lists, TitleButtonsReportTheirNumberWithinTheirKind) {
    CtUIPictureButtonGroup group(
        Load("Button = Picture_But0 { Rect = 0 0 9 9 }; Button = Picture_But2 { Rect = 20 0 9 9 };"
             "Button = Label_But0 { Rect = 40 0 9 9 }; Button = Label_But1 { Rect = 60 0 9 9 };"
             "Button = \"Close Button\" { Rect = 80 0 9 9 }"));
    ASSERT_TRUE(group.Build());
    group.SetButtonCallback({this, Record("button")});
    group.SetCloseCallback({this, Record("close")});
    for (const char* name : {"Label_But1", "Picture_But2", "Picture_But0", "Close Button"}) player.Click(Named(name));
    player.Drag({44, 4}, {44, 50});
    EXPECT_THAT(calls, ElementsAre("button 1", "button 0", "close 0"));
}

TEST_F(Lists, AMenuStaysOnTheScreenAndReportsTheRow) {
    UIArea* window = LoadList("0.25");
    CtUIContextMenu menu(&ui, window);
    Fill(menu, 4);
    menu.SetMenuCallback({this, Record("chose")});
    for (const auto& [pointer, corner] :
         {std::pair<Vector2i, Vector2i>{{700, 100}, {575, 100}}, {{100, 550}, {105, 430}}}) {
        menu.ShowAt(77, pointer);
        Step();
        EXPECT_EQ(window->GetRegion().GetRect(), (UIRect{corner.x, corner.y, corner.x + 120, corner.y + 120}));
    }
    player.Click(Row(menu, 0), Key::MouseRight);
    EXPECT_TRUE(window->IsShown());
    player.Click(Row(menu, 2));
    EXPECT_FALSE(window->IsShown());
    EXPECT_THAT(calls, ElementsAre("chose 2 77"));
}

TEST_F(Lists, APanelWithoutAParentClosesItself) {
    Load(
        "Frame = \"Panel Frame\" { Button = Close_Button { Rect = 0 0 9 9 };"
        "Button = Operate0 { Rect = 20 0 9 9 }; Button = Operate2 { Rect = 40 0 9 9 } }");
    CtUIPanelEx panel(&ui, nullptr);
    ASSERT_TRUE(panel.Initialize());
    panel.SetOperateCallback({this, Record("operate")});
    for (const char* name : {"Operate0", "Operate2", "Close_Button"}) player.Click(Named(name));
    EXPECT_THAT(calls, ElementsAre("operate 0 1", "operate 0 0"));
    EXPECT_FALSE(Named("Panel Frame").IsShown());
}

TEST_F(Lists, APlainListMakesOnlyItsMissingRowsAndStacksThem) {
    struct Plain : CtUIList {
        Plain(CtUISystem& ui, UIArea* frame) : CtUIList(&ui) {
            m_pListFrame = frame;
            m_pModelItem = frame->FindChild("Model");
            FindControlFrame();
            CreateSelectionPicture();
        }
        std::unique_ptr<CtUIListItem> CreateItem(int index) override {
            return std::make_unique<CtUIListItem>(index, *this);
        }
    } list(ui, Load("Button = Model { Rect = 4 10 100 30 }"));
    list.SetRowCount(5);
    list.CreateItems(2);
    EXPECT_FALSE(list.GetItem(2));
    list.CreateItems(5);
    list.LayoutItems();
    list.SelectItem(list.GetItem(2));
    Step();
    EXPECT_EQ(list.GetItem(2)->GetName(), "Item2");
    EXPECT_EQ(list.GetSelectionPicture()->GetRegion().GetRect(), (UIRect{4, 60, 104, 90}));
    list.UpdateSelection();
    EXPECT_FALSE(list.GetSelectionPicture()->IsShown());
}
