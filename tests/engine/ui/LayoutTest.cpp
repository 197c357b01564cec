#include "engine/basic/TreeNode.h"
#include "tests/engine/ui/UIFixture.h"
#include "tests/support/LogCapture.h"

namespace X7 {
namespace {

using Layout = UIFixture;

TEST_F(Layout, PlacesWidgetsAndFollowsAResize) {
    const struct {
        const char* keys;
        UIRect before;
        UIRect after;
    } cases[] = {
        {"", {0, 0, 800, 600}, {0, 0, 1000, 400}},
        {"Rect = 10 20 30 40", {10, 20, 40, 60}, {10, 20, 40, 60}},
        {"Size = 100 50; Anchor = Center", {350, 275, 450, 325}, {450, 175, 550, 225}},
        {"Anchor = Bottom Right; Rect = -10 -20 30 40", {760, 540, 790, 580}, {960, 340, 990, 380}},
        {"Margins = 8 4", {8, 4, 792, 596}, {8, 4, 992, 396}},
        {"Left = 0.25 5; Top = 7; Bottom = 1 -7", {205, 7, 800, 593}, {255, 7, 1000, 393}},
    };
    for (const auto& sample : cases) {
        ui->Clear();
        ui->OnResize({800, 600});
        Load(std::string("Frame = A {") + sample.keys + "; Area = B }");
        EXPECT_EQ(Get("B").GetRegion().GetRect(), sample.before) << sample.keys;
        ui->OnResize({1000, 400});
        ui->Update();
        EXPECT_EQ(Get("B").GetRegion().GetRect(), sample.after) << sample.keys;
    }
}

TEST_F(Layout, FindsDirectChildrenFirstWithoutCaseAndKnowsBaseTypes) {
    Load("Window = W { Rect = 100 100 200 200; Frame = F { Label = X }; Checkbox = X }");
    UIArea& window = Get("w");
    EXPECT_EQ(Get("x").GetParent(), &window);
    EXPECT_EQ(window.GetParent(), nullptr);
    EXPECT_EQ(ui->FindArea("F", false), nullptr);
    EXPECT_EQ(Get("F").GetRegion().GetRect(), (UIRect{100, 132, 300, 300}));
    EXPECT_TRUE(window.IsOfClass("Frame") && window.IsOfClass("Area") && Get("X").IsOfClass("Button"));
    EXPECT_FALSE(Get("X").IsOfClass("Label"));

    EXPECT_EQ(ui->GetOrCreateArea("Button", "F"), &Get("F"));
    EXPECT_EQ(ui->GetOrCreateArea("Gadget", "G"), nullptr);
    EXPECT_EQ(window.GetOrCreateChild("Slider", "S")->GetRegion().GetTop(), 132);
}

TEST_F(Layout, LoadingAgainReusesWidgetsAndKeepsTheirSlots) {
    const std::string layout = "Frame = F { Label { Text = 42 }; Label { Text = \"42 元\" }; Button = B }";
    Load(layout);
    NoteKeys("B");
    Get("F").Hide();
    Load(layout);
    EXPECT_EQ(Get("F").GetChildren().size(), 3u);
    EXPECT_EQ(Get<UILabel>("#1").GetText(), "42");
    EXPECT_EQ(Get<UILabel>("#2").GetText(), "42 元"_gbk);
    player.Click(Get("B"));
    EXPECT_EQ(TakeNotes(), "B+ B-");
}

TEST_F(Layout, CopyCarriesKeysAlphaAndChildrenButNeitherNameNorSlots) {
    Load("Button = Model { Rect = 1 2 30 40; Alpha = 0; Text = Hi; Input = Inner { Text = Abc } }; Button = Copy");
    NoteKeys("Model");
    TreeNode scratch;
    ASSERT_TRUE(Get("Model").Save(scratch));
    auto& copy = Get<UIButton>("Copy");
    ASSERT_TRUE(copy.Load(scratch.GetChild(0)));
    EXPECT_EQ(copy.GetName(), "Copy");
    EXPECT_EQ(copy.GetText(), "Hi");
    EXPECT_EQ(copy.GetAlpha(), 0);
    EXPECT_FALSE(copy.GetEvents().m_onKey);
    EXPECT_EQ(copy.FindChild("Inner")->GetRegion().GetRect(), (UIRect{1, 2, 31, 42}));
    EXPECT_EQ(UICast<UIInput>(copy.FindChild("Inner"))->GetText(), "Abc");
}

TEST_F(Layout, MistakesAreLoggedWithFileAndPlaceAndTheRestIsLoaded) {
    test::InstallSkin();
    const std::pair<const char*, const char*> cases[] = {
        {"Colour = 1", "bad > Frame \"F\" > Button \"B\": unknown key \"Colour\""},
        {"Rect = 1 2 3", "wrong value for \"Rect\""},
        {"Alpha = 7", "wrong value for \"Alpha\""},
        {"Anchor = Middle", "wrong value for \"Anchor\""},
        {"Face = Nonesuch", "unknown face \"Nonesuch\""},
        {"Style = Nonesuch", "unknown style \"Nonesuch\""},
        {"Style = Loop", "endless use of the style \"Loop\""},
        {"Label = X\nInput = X", "another type already has the name \"X\""},
    };
    for (const auto& [keys, message] : cases) {
        const test::LogCapture log;
        ui->Clear();
        String::Formatted(
            "//X7A\nUI {\nLoadSkin = ui/skin\nStyle = Loop { Area { Style = Loop } }\n"
            "Layout { Frame = F { Button = B { %s }\nLabel = After } } }",
            keys)
            .SaveFile("bad.cs");
        EXPECT_FALSE(ui->LoadUIFile("bad"));
        EXPECT_TRUE(log.Contains(message)) << log.Text();
        EXPECT_NE(ui->FindArea("After"), nullptr);
    }
    EXPECT_FALSE(ui->LoadUIFile("missing"));
    EXPECT_FALSE(test::LoadUIText(*ui, "LoadSkin = missing"));
}

TEST_F(Layout, SavingLeavesOutWhatIsNotSerializable) {
    ASSERT_TRUE(test::LoadUIText(*ui, "Layout { Frame = Kept }; Serializable = false; Layout { Frame = Left Out }"));
    TreeNode saved;
    ASSERT_TRUE(ui->SaveUI(saved));
    ui->Clear();
    ASSERT_TRUE(ui->LoadUI(saved.GetChild(0)));
    ASSERT_EQ(ui->GetAreas().size(), 1u);
    EXPECT_EQ(ui->GetAreas()[0]->GetName(), "Kept");
}

TEST_F(Layout, FadesEndExactlyEvenWhenAskedForEveryFrame) {
    Load("Frame = F");
    UIArea& frame = Get("F");
    frame.Hide(0.2f);
    Pass(0.05);
    EXPECT_NEAR(frame.GetAlpha(), 0.75, 1e-4);
    EXPECT_TRUE(frame.IsAnimating());
    for (int step = 0; step < 4; ++step) {
        frame.Hide(0.2f);
        Pass(0.04);
    }
    EXPECT_EQ(frame.GetAlpha(), 0);
    EXPECT_FALSE(frame.IsAnimating());
}

TEST_F(Layout, AFrameMovesToAPlaceOnTheScreen) {
    Load("Area = Strip { Rect = 100 50 400 30; Frame = F { Rect = 300 0 40 30 } }");
    auto& frame = Get<UIFrame>("F");
    frame.MoveTo(0, 50, 4);
    Pass(1);
    EXPECT_EQ(frame.GetRegion().GetRect(), (UIRect{300, 50, 340, 80}));
    Pass(5);
    EXPECT_EQ(frame.GetRegion().GetRect(), (UIRect{0, 50, 40, 80}));
    frame.MoveTo(0.5f, 0.25f, 0, false);
    Pass(0);
    EXPECT_EQ(frame.GetRegion().GetRect(), (UIRect{400, 150, 440, 180}));
}

}  // namespace
}  // namespace X7
