// A line of text in the scene, centred in the object's own x-y plane and facing +Z. Half a line is one unit of scale.
// It is invisible until it has a font and a colour.
#pragma once

#include "engine/basic/BoundingBox.h"
#include "engine/scene/Object.h"
#include "engine/scene/QuadBatch.h"

namespace X7 {

class IFont;
class ITexture;

class Text : public Object {
    X7_OBJECT_CLASS("Text", Object)

    IFont* GetFont() const;
    void SetFont(IFont* font);
    void SetFont(std::string_view name);
    const String& GetText() const { return m_strText; }
    void SetText(const String& text);
    const Color4f& GetColor() const { return m_color; }
    void GetColor(float& r, float& g, float& b, float& a) const;
    void SetColor(const Color4f& color);
    void SetColor(float r, float g, float b, float a) { SetColor({r, g, b, a}); }

    void Update() override;
    bool Cull(CullContext& context, bool parentVisible, bool enqueue) override;
    int Draw(IGraphics& graphics, const ITechnique& technique, bool flipCulling) override;
    // The colour is read but not saved.
    void Save(TreeNode& node) const override;
    bool Load(const TreeNode& entry) override;

private:
    // The glyphs that lie on one page of the atlas.
    struct TexPass {
        GUtWeak<ITexture> texture;
        QuadBatch quads;
    };

    void _LayOut(IFont& font);
    QuadBatch& _GetQuads(ITexture* page);

    GUtWeak<IFont> m_pFont;
    GUtWeak<ITechnique> m_pTechnique;
    String m_strText;
    WString m_strWideText;
    Color4f m_color;
    BoundingBox m_bounds;
    std::vector<TexPass> m_aPasses;
};

}  // namespace X7
