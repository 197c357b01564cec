#include "engine/ui/UITextWrap.h"

#include "engine/render/IFont.h"

namespace X7 {

namespace {

constexpr char16_t kFirstIdeograph = 0x2E80;
constexpr std::u16string_view kNeverFirst = u" ，。、；：？！）》」』】”’…,.;:?!)";
constexpr std::u16string_view kNeverLast = u"（《「『【“‘(";

bool CanBreakBetween(char16_t before, char16_t after) {
    if (kNeverFirst.find(after) != kNeverFirst.npos || kNeverLast.find(before) != kNeverLast.npos) return false;
    return before == u' ' || before >= kFirstIdeograph || after >= kFirstIdeograph;
}

struct LineEnd {
    size_t end = 0;
    int width = 0;
    // For the next line.
    size_t next = 0;
    Color4ub color;
};

LineEnd FindLineEnd(IFont& font, std::u16string_view text, size_t start, int room, Color4ub color) {
    std::optional<LineEnd> lastBreak;
    char16_t previous = 0;
    int pen = 0;
    // Blanks at the end of a line take no room.
    int width = 0;
    for (size_t index = start; index < text.size(); ++index) {
        const char16_t character = text[index];
        if (const auto tag = ReadColorTag(text, index)) {
            color = *tag;
            index += kColorTagLength - 1;
            continue;
        }
        if (character == u'\n') return {index, width, index + 1, color};

        const LineEnd here{index, width, index, color};
        if (previous && CanBreakBetween(previous, character)) lastBreak = here;
        const Glyph* glyph = font.GetGlyph(character);
        pen += glyph ? glyph->advance : 0;
        if (character != u' ') {
            if (pen > room && previous) return lastBreak.value_or(here);
            width = pen;
        }
        previous = character;
    }
    return {text.size(), width, text.size(), color};
}

}  // namespace

std::vector<UITextLine> WrapText(IFont& font, std::u16string_view text, int width, Color4ub color) {
    std::vector<UITextLine> lines;
    size_t start = 0;
    do {
        const LineEnd found = FindLineEnd(font, text, start, width, color);
        lines.push_back({start, found.end - start, found.width, color});
        start = found.next;
        color = found.color;
    } while (start < text.size());
    return lines;
}

}  // namespace X7
