#include "platform/FileSystem.h"
#include "platform/SystemFonts.h"
#include "tests/engine/render/support/Screen.h"
#include "tests/support/LogCapture.h"

namespace X7 {
namespace {

constexpr Color4ub kBlack(0, 0, 0);
constexpr Color4ub kYellow(255, 255, 0);

void DrawText(IGraphics& graphics, IFont& font, Vector2i topLeft, std::u16string_view text) {
    for (char16_t character : text) {
        const Glyph& glyph = *font.GetGlyph(character);
        const Vector2f from(topLeft + Vector2i(glyph.bearing.x, font.GetBaseline() - glyph.bearing.y));
        const Vector2f to = from + Vector2f(glyph.size);
        const Vertex2D quad[] = {{from, glyph.topLeft, kYellow},
                                 {{from.x, to.y}, {glyph.topLeft.x, glyph.bottomRight.y}, kYellow},
                                 {to, glyph.bottomRight, kYellow},
                                 {{to.x, from.y}, {glyph.bottomRight.x, glyph.topLeft.y}, kYellow}};
        graphics.DrawQuads2D(quad, glyph.page);
        topLeft.x += glyph.advance;
    }
}

TEST(Font, DrawsChineseUprightInsideItsLine) {
    test::Screen screen({420, 160});
    const Image frame = screen.Frame([&] {
        DrawText(screen.graphics, *screen.graphics.GetFont("Global 40"), {0, 0}, u"一丁");
        for (int size : {12, 13, 15, 18}) {
            DrawText(screen.graphics, *screen.graphics.GetFont(String::Formatted("Global %d", size)),
                     {4, size * 14 - 118}, u"欢迎来到游戏大厅，Welcome, player 1024!");
        }
    });
    test::SaveScreenshot(frame, "fonts");

    // The first is one stroke across the middle; the second has its bar at the top.
    EXPECT_GT(test::CountPixels(frame, {0, 14}, {40, 26}, kYellow), 30);
    EXPECT_EQ(test::CountPixels(frame, {0, 0}, {40, 12}, kBlack), 40 * 12);
    EXPECT_EQ(test::CountPixels(frame, {0, 28}, {40, 44}, kBlack), 40 * 16);
    EXPECT_GT(test::CountPixels(frame, {40, 0}, {54, 10}, kYellow), 10);
    EXPECT_EQ(test::CountPixels(frame, {40, 12}, {50, 30}, kBlack), 10 * 18);
    EXPECT_EQ(test::CountPixels(frame, {40, 40}, {80, 44}, kBlack), 40 * 4);
}

TEST(Font, MeasuresAndFitsWithAndWithoutColorTags) {
    GLGraphics graphics;
    IFont& font = *graphics.GetFont("Global 15");
    EXPECT_EQ(font.GetSize(), 15u);
    EXPECT_EQ(font.GetGlyph(u'\n'), nullptr);

    constexpr std::u16string_view text = u"大[FF8000]厅里";
    EXPECT_EQ(font.GetWidth(text), 45);
    EXPECT_EQ(font.GetWidth(text, 1, 10), 15);
    EXPECT_EQ(font.GetWidth(text, 10, 99), 15);
    EXPECT_GT(font.GetWidth(text, 0, IFont::kEnd, false), 45 + 8 * 3);
    EXPECT_EQ(font.CountFitting(text, 14), 0u);
    EXPECT_EQ(font.CountFitting(text, 30), 10u);
    EXPECT_EQ(font.CountFitting(text, 45), 11u);

    EXPECT_EQ(ReadColorTag(text, 1), Color4ub(255, 128, 0));
    for (std::u16string_view other : {u"[ff8000]", u"[FF800G]", u"[FF8000", u"[FF80000]"}) {
        EXPECT_FALSE(ReadColorTag(other, 0));
    }
}

TEST(Font, GlyphsStayValidAsTheAtlasGrows) {
    test::Screen screen;
    IFont& font = *screen.graphics.GetFont("Global 100");
    const auto draw = [&](std::u16string_view text) {
        const Image frame = screen.Frame([&] { DrawText(screen.graphics, font, {0, 0}, text); });
        return std::vector(frame.GetRow(0), frame.GetRow(frame.GetHeight()));
    };
    const Glyph* first = font.GetGlyph(u'龙');
    const auto before = draw(u"龙");
    EXPECT_EQ(screen.graphics.GetFont("Global 12")->GetGlyph(u'a')->page, first->page);
    EXPECT_NE(draw(u"龙虎"), before) << "a glyph added to a page that is already uploaded";

    char16_t last = u'一';
    while (font.GetGlyph(last)->page == first->page) ++last;
    EXPECT_EQ(font.GetGlyph(u'龙'), first);
    EXPECT_EQ(draw(u"龙"), before);
    EXPECT_NE(draw({&last, 1}), draw(u""));
}

TEST(Font, ReportsMissingAndDamagedFilesAndTakesTheNextListedFace) {
    platform::CreateDirectories("config");
    platform::CreateDirectories("Font");
    platform::WriteFile("config/font.ini", "damaged.ttf\r\n\r\n  own.ttc \r\n");
    platform::WriteFile("Font/damaged.ttf", "not a font");
    platform::CopyFile(platform::FindSystemFont(platform::kStandardFontFile), "Font/Own.ttc");
    test::LogCapture log;
    GLGraphics graphics;

    EXPECT_EQ(graphics.GetFont("Global 15", false), nullptr);
    IFont* font = graphics.GetFont("Global 15");
    EXPECT_NE(font, nullptr);
    EXPECT_EQ(graphics.GetFont("GLOBAL 15", false), font);
    EXPECT_TRUE(log.Contains("<damaged.ttf>"));
    EXPECT_NE(graphics.GetFont("own.ttc 20"), nullptr);
    EXPECT_EQ(graphics.GetFont("Own")->GetSize(), 12u);

    for (const char* name : {"damaged 15", "absent.ttf 15", "Global 0", "Global 9999", ""}) {
        EXPECT_EQ(graphics.GetFont(name), nullptr) << name;
    }
    EXPECT_TRUE(log.Contains("<absent.ttf>"));
}

}  // namespace
}  // namespace X7
