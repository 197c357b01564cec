#include <gtest/gtest.h>

#include "engine/audio/IAudio.h"
#include "engine/basic/Clipboard.h"
#include "engine/basic/TreeNode.h"
#include "engine/ui/UI.h"
#include "engine/ui/UIWidgets.h"
#include "platform/Text.h"
#include "tests/engine/render/support/Screen.h"
#include "tests/engine/ui/support/UIDriver.h"
#include "tests/support/Sandbox.h"

namespace X7 {
namespace {

constexpr Color4ub kRed(255, 0, 0);
constexpr Color4ub kBlue(0, 0, 255);

class OnScreen : public testing::Test {
protected:
    OnScreen() { test::InstallSkin(); }

    void Load(const std::string& widgets) {
        ASSERT_TRUE(test::LoadUIText(ui, "LoadSkin = ui/skin; Layout {" + widgets + "}"));
    }
    void LoadGallery() {
        String text;
        ASSERT_TRUE(text.LoadFile(test::SourcePath("tests/engine/ui/gallery.cs")));
        String(platform::Utf8ToGbk(text)).SaveFile("gallery.cs");
        ASSERT_TRUE(ui.LoadUIFile("gallery"));
    }
    template <class Widget>
    Widget& Get(const char* name) {
        return *UICast<Widget>(ui.FindArea(name));
    }
    Image Frame() {
        ui.Update();
        return screen.Frame([this] { ui.Render(); });
    }

    test::Screen screen{{1024, 768}};
    UI ui{&screen.graphics, nullptr};
    test::UIDriver player{ui};
};

TEST_F(OnScreen, TheGalleryDrawsTheSameAfterSavingAndLoading) {
    platform::ManualClock clock;
    LoadGallery();
    const Image first = Frame();
    EXPECT_TRUE(test::IsNear(first.At(40, 300), {0x20, 0x2C, 0x3D}));
    EXPECT_TRUE(test::IsNear(first.At(350, 540), {0xF1, 0xF4, 0xF8}));

    TreeNode saved;
    ASSERT_TRUE(ui.SaveUI(saved) && saved.GetChild(0).SaveFile("saved.cs"));
    ui.Clear();
    screen.graphics.ReleaseAll();
    ASSERT_TRUE(ui.LoadUIFile("saved"));
    const Image second = Frame();
    for (int y = 0; y < first.GetHeight(); ++y) {
        for (int x = 0; x < first.GetWidth(); ++x)
            ASSERT_TRUE(test::IsNear(first.At(x, y), second.At(x, y))) << x << ' ' << y;
    }

    Get<UIInput>("Account").SetFocus();
    Get<UIInput>("Account").SelectText(0, 4);
    player.MoveTo(test::CenterOf(Get<UIButton>("Ok")));
    clock.Advance(std::chrono::seconds(1));
    test::SaveScreenshot(Frame(), "ui_gallery");
    player.Click(Get<UIList>("Channel"));
    player.MoveTo({150, 320});
    ui.OnResize({900, 700});
    test::SaveScreenshot(Frame(), "ui_gallery_resized");
}

TEST_F(OnScreen, BatchingKeepsTheOrderOfWhatOverlaps) {
    Load(
        "SubPicture = A { Rect = 0 0 100 40; Face = White; Label { Text = \"国国国国\"; Font = Global 24; Color = "
        "0xFF0000 } }"
        "SubPicture = B { Rect = 48 0 100 40; Face = White; Tint = 0x0000FF }"
        "Area = C { Rect = 0 100 50 50; Alpha = 0.5; Clip = true; SubPicture { Rect = 0 0 99 99; Face = White; Alpha = "
        "0.5 } }");
    const Image frame = Frame();
    EXPECT_GT(test::CountPixels(frame, {0, 0}, {48, 40}, kRed, 60), 100);
    EXPECT_EQ(test::CountPixels(frame, {48, 0}, {148, 40}, kBlue), 100 * 40);
    const Color4ub behind = frame.At(500, 500);
    EXPECT_NEAR(frame.At(49, 149).r, behind.r + (255 - behind.r) / 4, 2);
    EXPECT_EQ(frame.At(50, 149), behind);
}

TEST_F(OnScreen, ATextAreaShowsItsNewestLineAtScrollZero) {
    Load("Text Area = T { Rect = 0 0 200 30; Font = Global 24 }");
    auto& area = Get<UITextArea>("T");
    area.AddParagraph("国国"_gbk, nullptr, {1, 0, 0});
    area.AddParagraph("");
    area.AddParagraph("[0000FF]国国"_gbk);
    const auto shown = [this](Color4ub color) { return test::CountPixels(Frame(), color, 60) > 0; };
    EXPECT_TRUE(shown(kBlue) && !shown(kRed));
    area.SetScroll(1);
    EXPECT_TRUE(shown(kRed) && !shown(kBlue));
}

TEST_F(OnScreen, TheClipboardPassesTheFilterAndNeverGetsAPassword) {
    Load("Input = Plain { Text = \"a中1\" }; Input = Secret { Mask = true }");
    auto& plain = Get<UIInput>("Plain");
    auto& secret = Get<UIInput>("Secret");
    secret.GetEvents().m_onChar =
        UIEventHandler::OnChar::Unowned([](UIArea*, char16_t character) { return character != u'a'; });
    plain.SetFocus();
    player.Tap(Key::A, Key::LeftControl);
    player.Tap(Key::X, Key::LeftControl);
    EXPECT_EQ(plain.GetText(), "");
    secret.SetFocus();
    player.Tap(Key::V, Key::LeftControl);
    EXPECT_EQ(secret.GetText(), "中1"_gbk);
    secret.SelectAll();
    player.Tap(Key::C, Key::LeftControl);
    EXPECT_EQ(GetClipboardText(), "a中1"_gbk);
}

TEST_F(OnScreen, TheRealMouseAndKeyboardOperateIt) {
    LoadGallery();
    screen.window.SetEventReceiver(&ui);
    const auto click = [this](const UIArea& area) {
        const Vector2i point = screen.window.GetPosition() + test::CenterOf(area);
        ASSERT_TRUE(test::Xdotool({"mousemove", std::to_string(point.x), std::to_string(point.y), "click", "1"}));
    };
    click(Get<UICheckbox>("Keep"));
    EXPECT_TRUE(test::PumpUntil(screen.window, [this] { return !Get<UICheckbox>("Keep").IsChecked(); }));
    click(Get<UIInput>("Account"));
    ASSERT_TRUE(test::Xdotool({"key", "ctrl+a", "b", "c", "x", "BackSpace", "Home", "a"}));
    EXPECT_TRUE(test::PumpUntil(screen.window, [this] { return Get<UIInput>("Account").GetText() == "abc"; }));
    screen.window.SetEventReceiver(nullptr);
}

class ListeningAudio : public IAudio {
public:
    void Update() override {}
    void ReleaseAll() override {}
    ISound* GetSound(std::string_view name, bool) override {
        m_aAsked.emplace_back(name);
        return nullptr;
    }
    void SetLayerVolume(int, float, float) override {}
    float GetLayerVolume(int) const override { return 1; }

    std::vector<std::string> m_aAsked;
};

TEST(Sounds, AWindowPlaysOneWhenItOpensOrCloses) {
    ListeningAudio audio;
    UI ui(nullptr, &audio);
    ASSERT_TRUE(
        test::LoadUIText(ui, "Sound = window { open = up; close = down }; Layout { Window = W { Alpha = 0 } }"));
    UIArea& window = *ui.FindArea("W");
    window.Hide();
    window.Show(0.15f);
    window.Show();
    window.Hide();
    EXPECT_EQ(audio.m_aAsked, (std::vector<std::string>{"up", "down"}));
}

}  // namespace
}  // namespace X7
