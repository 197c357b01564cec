#include "engine/render/GlyphPage.h"

#include <algorithm>

#include <epoxy/gl.h>

namespace X7 {
namespace {

// Empty pixels between glyphs, so that filtering picks up no neighbour.
constexpr int kGap = 1;
constexpr int kShelfStep = 4;

}  // namespace

GlyphPage::GlyphPage() : GLTexture("Glyphs"), m_coverage(kSide * kSide) {
    m_vSize = {kSide, kSide};
}

std::optional<Vector2i> GlyphPage::_Allocate(int width, int height) {
    height = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
    auto shelf = std::find_if(m_shelves.begin(), m_shelves.end(),
                              [=](const Shelf& s) { return s.height == height && s.used + width <= kSide; });
    if (shelf == m_shelves.end()) {
        const int top = m_shelves.empty() ? kGap : m_shelves.back().top + m_shelves.back().height;
        if (top + height > kSide || kGap + width > kSide) return std::nullopt;
        shelf = m_shelves.insert(shelf, {top, height, kGap});
    }
    const Vector2i corner(shelf->used, shelf->top);
    shelf->used += width;
    return corner;
}

std::optional<Vector2i> GlyphPage::Add(Vector2i size, const uint8_t* coverage, int pitch) {
    const std::lock_guard lock(m_lock);
    const std::optional<Vector2i> corner = _Allocate(size.x + kGap, size.y + kGap);
    if (!corner) return std::nullopt;
    for (int y = 0; y < size.y; ++y) {
        std::copy_n(coverage + y * pitch, size.x, &m_coverage[(corner->y + y) * kSide + corner->x]);
    }
    m_iChangedTop = std::min<int>(m_iChangedTop, corner->y);
    m_iChangedBottom = std::max(m_iChangedBottom, corner->y + size.y);
    m_bChanged = true;
    return corner;
}

void GlyphPage::Upload(bool whole) {
    if (whole) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_ALPHA8, kSide, kSide, 0, GL_ALPHA, GL_UNSIGNED_BYTE, m_coverage.data());
    } else {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, m_iChangedTop, kSide, m_iChangedBottom - m_iChangedTop, GL_ALPHA,
                        GL_UNSIGNED_BYTE, &m_coverage[m_iChangedTop * kSide]);
    }
    m_iChangedTop = kSide;
    m_iChangedBottom = 0;
}

}  // namespace X7
