// A font of the FontLibrary: a face, a size, and the glyphs rendered so far.
#pragma once

#include <unordered_map>

#include "engine/render/FontLibrary.h"

namespace X7 {

class FTFont : public IFont {
public:
    FTFont(std::string_view name, FontLibrary& library, FontLibrary::Face face, uint32_t size)
        : m_strName(name), m_library(library), m_pFace(face), m_uSize(size) {}

    const String& GetName() const override { return m_strName; }
    uint32_t GetSize() const override { return m_uSize; }
    int GetBaseline() const override;
    const Glyph* GetGlyph(char16_t character) override;

private:
    const String m_strName;
    FontLibrary& m_library;
    const FontLibrary::Face m_pFace;
    const uint32_t m_uSize;
    std::unordered_map<char16_t, std::optional<Glyph>> m_glyphs;
};

}  // namespace X7
