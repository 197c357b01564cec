#include "engine/render/FTFont.h"

namespace X7 {

// A line is as high as a Chinese character, whose square has this share above the baseline. A face's own ascent
// leaves room for stacked accents and would push the text out of its line.
int FTFont::GetBaseline() const {
    constexpr float kShareAboveBaseline = 0.86f;
    return RoundToInt(m_uSize * kShareAboveBaseline);
}

const Glyph* FTFont::GetGlyph(char16_t character) {
    if (character < u' ') return nullptr;
    const std::lock_guard lock(m_library.m_lock);
    const auto [entry, isNew] = m_glyphs.try_emplace(character);
    if (isNew) entry->second = m_library._RenderGlyph(m_pFace, m_uSize, character);
    return entry->second ? &*entry->second : nullptr;
}

}  // namespace X7
