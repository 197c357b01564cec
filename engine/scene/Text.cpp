#include "engine/scene/Text.h"

#include "engine/basic/TreeNode.h"
#include "engine/render/IFont.h"
#include "engine/render/IGraphics.h"
#include "engine/render/ITechnique.h"
#include "engine/render/ITexture.h"
#include "engine/scene/CullContext.h"

namespace X7 {
namespace {

// In the font's pixels.
constexpr float kGlyphSpacing = 2.0f;
constexpr float kLift = 0.1f;

}  // namespace

IFont* Text::GetFont() const {
    return m_pFont;
}

void Text::SetFont(IFont* font) {
    m_pFont = font;
    SetChanged();
}

void Text::SetFont(std::string_view name) {
    SetFont(GetGraphics() ? GetGraphics()->GetFont(name) : nullptr);
}

void Text::SetText(const String& text) {
    m_strText = text;
    m_strWideText = AnsiToWide(text);
    SetChanged();
}

void Text::GetColor(float& r, float& g, float& b, float& a) const {
    r = m_color.r;
    g = m_color.g;
    b = m_color.b;
    a = m_color.a;
}

void Text::SetColor(const Color4f& color) {
    m_color = color;
    SetChanged();
}

void Text::Update() {
    if (!IsChanged()) return;
    // A text on a moving piece comes here every tick, so the passes keep their storage.
    for (TexPass& pass : m_aPasses) pass.quads.Clear();
    m_bounds.Clear();
    if (m_pFont && m_pFont->GetSize() > 0) _LayOut(*m_pFont);
    std::erase_if(m_aPasses, [](const TexPass& pass) { return pass.quads.IsEmpty(); });
}

QuadBatch& Text::_GetQuads(ITexture* page) {
    for (TexPass& pass : m_aPasses) {
        if (pass.texture == page) return pass.quads;
    }
    return m_aPasses.emplace_back(TexPass{page, {}}).quads;
}

void Text::_LayOut(IFont& font) {
    const float halfLine = static_cast<float>(font.GetSize()) * 0.5f;
    const Matrix43 toScene =
        Matrix43::FromTransform(GetAbsolutePosition(), GetAbsoluteRotation(), GetAbsoluteScale() / halfLine);
    const Color4ub color(m_color);

    float left = static_cast<float>(font.GetWidth(m_strWideText, 0, IFont::kEnd, false)) * -0.5f;
    for (const char16_t character : m_strWideText.View()) {
        const Glyph* const glyph = font.GetGlyph(character);
        if (!glyph) continue;
        left += glyph->bearing.x;
        const float right = left + glyph->size.x;
        const float top = glyph->bearing.y - halfLine;
        const float bottom = top - glyph->size.y;
        QuadBatch::Corners corners = {
            {{left, top, kLift}, {left, bottom, kLift}, {right, bottom, kLift}, {right, top, kLift}}};
        for (Vector3f& corner : corners) m_bounds.AddPoint(corner *= toScene);
        _GetQuads(glyph->page).Add(corners, glyph->topLeft, glyph->bottomRight, color);
        left += static_cast<float>(glyph->advance) + kGlyphSpacing;
    }
}

bool Text::Cull(CullContext& context, bool parentVisible, bool enqueue) {
    if (!parentVisible || !context.GetFrustum().IsVisible(m_bounds)) return false;
    if (!enqueue) return true;
    if (!m_pTechnique && GetGraphics()) m_pTechnique = GetGraphics()->GetTechnique("Particle");
    context.Enqueue(*this, GetAbsolutePosition());
    return true;
}

int Text::Draw(IGraphics& graphics, const ITechnique& technique, bool) {
    if (&technique != m_pTechnique || m_aPasses.empty()) return 0;
    QuadBatch::Prepare(graphics);
    graphics.SetBlending(Blending::Alpha);
    graphics.SetAlphaTest(true);
    int drawn = 0;
    for (const TexPass& pass : m_aPasses) {
        if (!pass.texture) continue;
        graphics.BindTexture(pass.texture);
        drawn += pass.quads.Draw(graphics);
    }
    return drawn;
}

void Text::Save(TreeNode& node) const {
    if (m_pFont) node.AddChild("Font", m_pFont->GetName());
    if (m_strText.IsNotEmpty()) node.AddChild("Text", m_strText);
    if (m_pTechnique) node.AddChild("Technique", m_pTechnique->GetName());
}

bool Text::Load(const TreeNode& entry) {
    const String& key = entry.GetName();
    const TreeValue& value = entry.GetValue();
    if (key == "Font") {
        SetFont(value.ToString());
    } else if (key == "Text") {
        SetText(value.ToString());
    } else if (key == "Color") {
        if (value.GetColor4f(m_color)) SetChanged();
    } else if (key == "Technique") {
        if (GetGraphics()) m_pTechnique = GetGraphics()->GetTechnique(value.ToString());
    } else {
        return false;
    }
    return true;
}

}  // namespace X7
