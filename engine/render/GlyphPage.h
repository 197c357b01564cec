// One page of the glyph atlas. It has a fixed size and only ever fills up, so texture coordinates into it stay valid.
#pragma once

#include <vector>

#include "engine/render/GLTexture.h"

namespace X7 {

class GlyphPage : public GLTexture {
public:
    static constexpr int kSide = 1024;

    GlyphPage();

    // Copies a glyph's coverage, a byte a pixel, and returns its top left corner; nothing when there is no room.
    std::optional<Vector2i> Add(Vector2i size, const uint8_t* coverage, int pitch);

    // A page takes glyphs only.
    bool Load(std::string_view /*fileName*/) override { return false; }
    void SetImage(Image /*image*/) override {}

protected:
    void Upload(bool whole) override;
    // Mipmaps would blur neighbouring glyphs into each other.
    Sampling Limit(Sampling /*wanted*/) const override { return {}; }

private:
    // A row of glyphs of about one height.
    struct Shelf {
        int top = 0;
        int height = 0;
        int used = 0;
    };

    std::optional<Vector2i> _Allocate(int width, int height);

    std::vector<uint8_t> m_coverage;
    std::vector<Shelf> m_shelves;
    // The rows that GL has not seen yet.
    int m_iChangedTop = kSide;
    int m_iChangedBottom = 0;
};

}  // namespace X7
