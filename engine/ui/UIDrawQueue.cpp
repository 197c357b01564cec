#include "engine/ui/UIDrawQueue.h"

#include "engine/render/IFont.h"
#include "engine/render/IGraphics.h"
#include "engine/render/ITexture.h"

namespace X7 {

namespace {

// The four lines that cut a length into its rims and its middle. Rims that do not fit shrink.
std::array<int, 4> Slice(int start, int end, int firstRim, int lastRim) {
    const int length = std::max(end - start, 0);
    if (firstRim + lastRim > length) {
        firstRim = static_cast<int>(int64_t{firstRim} * length / (firstRim + lastRim));
        lastRim = length - firstRim;
    }
    return {start, start + firstRim, end - lastRim, end};
}

}  // namespace

UIDrawQueue::Scope::Scope(UIDrawQueue& queue, float alpha, const UIRect* clip)
    : m_queue(queue), m_fOuterAlpha(queue.m_fAlpha), m_outerClip(queue.m_clip) {
    queue.m_fAlpha *= alpha;
    if (clip) queue.m_clip = queue.m_clip.Intersection(*clip);
}

UIDrawQueue::Scope::~Scope() {
    m_queue.m_fAlpha = m_fOuterAlpha;
    m_queue.m_clip = m_outerClip;
}

void UIDrawQueue::Begin(const UIRect& screen) {
    m_clip = screen;
    m_uBatchCount = 0;
}

void UIDrawQueue::Flush(IGraphics& graphics) {
    for (size_t index = 0; index < m_uBatchCount; ++index) {
        graphics.DrawQuads2D(m_aBatches[index].corners, m_aBatches[index].texture);
    }
}

void UIDrawQueue::AddPicture(ITexture& texture, const UIRect& source, const UIRect& target, Color4ub tint,
                             const UIInsets& border) {
    if (texture.GetSize().IsZero() || target.IsEmpty()) return;
    const Vector2f size(texture.GetSize());
    const auto u = Slice(source.left, source.right, border.left, border.right);
    const auto v = Slice(source.top, source.bottom, border.top, border.bottom);
    const auto x = Slice(target.left, target.right, border.left, border.right);
    const auto y = Slice(target.top, target.bottom, border.top, border.bottom);
    for (size_t row = 0; row + 1 < y.size(); ++row) {
        for (size_t column = 0; column + 1 < x.size(); ++column) {
            _AddQuad(&texture, {x[column], y[row], x[column + 1], y[row + 1]}, {u[column] / size.x, v[row] / size.y},
                     {u[column + 1] / size.x, v[row + 1] / size.y}, tint);
        }
    }
    _EndItem();
}

void UIDrawQueue::AddText(IFont& font, std::u16string_view text, int left, int top, Color4ub color, bool colorTags) {
    const int baseline = top + font.GetBaseline();
    int pen = left;
    for (size_t index = 0; index < text.size() && pen < m_clip.right; ++index) {
        if (const auto tag = colorTags && text[index] == u'[' ? ReadColorTag(text, index) : std::nullopt) {
            color = {tag->r, tag->g, tag->b, color.a};
            index += kColorTagLength - 1;
        } else if (const Glyph* glyph = font.GetGlyph(text[index])) {
            const int x = pen + glyph->bearing.x;
            const int y = baseline - glyph->bearing.y;
            _AddQuad(glyph->page, {x, y, x + glyph->size.x, y + glyph->size.y}, glyph->topLeft, glyph->bottomRight,
                     color);
            pen += glyph->advance;
        }
    }
    _EndItem();
}

void UIDrawQueue::_AddQuad(ITexture* texture, const UIRect& target, Vector2f topLeft, Vector2f bottomRight,
                           Color4ub color) {
    const UIRect shown = target.Intersection(m_clip);
    if (shown.IsEmpty()) return;
    if (texture != m_pItemTexture) _EndItem();
    m_pItemTexture = texture;
    m_itemBounds = m_aItemCorners.empty() ? shown : m_itemBounds.Union(shown);

    const float uPerPixel = (bottomRight.x - topLeft.x) / target.GetWidth();
    const float vPerPixel = (bottomRight.y - topLeft.y) / target.GetHeight();
    color.a = static_cast<uint8_t>(color.a * m_fAlpha + 0.5f);
    const auto addCorner = [&](int x, int y) {
        const Vector2f texCoord(topLeft.x + (x - target.left) * uPerPixel, topLeft.y + (y - target.top) * vPerPixel);
        m_aItemCorners.push_back({Vector2f(x, y), texCoord, color});
    };
    addCorner(shown.left, shown.top);
    addCorner(shown.left, shown.bottom);
    addCorner(shown.right, shown.bottom);
    addCorner(shown.right, shown.top);
}

void UIDrawQueue::_EndItem() {
    if (m_aItemCorners.empty()) return;
    Batch& batch = _ChooseBatch();
    batch.corners.insert(batch.corners.end(), m_aItemCorners.begin(), m_aItemCorners.end());
    batch.items.push_back(m_itemBounds);
    m_aItemCorners.clear();
}

UIDrawQueue::Batch& UIDrawQueue::_ChooseBatch() {
    const auto isCovered = [this](const UIRect& item) { return item.Overlaps(m_itemBounds); };
    for (size_t index = m_uBatchCount; index-- > 0;) {
        Batch& batch = m_aBatches[index];
        if (batch.texture == m_pItemTexture) return batch;
        if (std::any_of(batch.items.rbegin(), batch.items.rend(), isCovered)) break;
    }

    if (m_uBatchCount == m_aBatches.size()) m_aBatches.emplace_back();
    Batch& batch = m_aBatches[m_uBatchCount++];
    batch.texture = m_pItemTexture;
    batch.corners.clear();
    batch.items.clear();
    return batch;
}

}  // namespace X7
