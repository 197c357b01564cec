#include "engine/render/IFont.h"

#include <algorithm>

namespace X7 {

std::optional<Color4ub> ReadColorTag(std::u16string_view text, size_t position) {
    if (position >= text.size() || text.size() - position < kColorTagLength) return std::nullopt;
    if (text[position] != u'[' || text[position + kColorTagLength - 1] != u']') return std::nullopt;

    constexpr std::u16string_view kDigits = u"0123456789ABCDEF";
    uint32_t rgb = 0;
    for (char16_t character : text.substr(position + 1, kColorTagLength - 2)) {
        const size_t digit = kDigits.find(character);
        if (digit == kDigits.npos) return std::nullopt;
        rgb = rgb << 4 | digit;
    }
    return Color4ub(rgb >> 16, rgb >> 8 & 0xFF, rgb & 0xFF, 0xFF);
}

int IFont::GetWidth(std::u16string_view text, size_t start, size_t end, bool skipColorTags) {
    end = std::min(end, text.size());
    int width = 0;
    for (size_t i = start; i < end; ++i) {
        if (skipColorTags && ReadColorTag(text, i)) {
            i += kColorTagLength - 1;
        } else if (const Glyph* glyph = GetGlyph(text[i])) {
            width += glyph->advance;
        }
    }
    return width;
}

size_t IFont::CountFitting(std::u16string_view text, int width, bool skipColorTags) {
    for (size_t i = 0; i < text.size(); ++i) {
        if (skipColorTags && ReadColorTag(text, i)) {
            i += kColorTagLength - 1;
        } else if (const Glyph* glyph = GetGlyph(text[i])) {
            width -= glyph->advance;
            if (width < 0) return i;
        }
    }
    return text.size();
}

}  // namespace X7
