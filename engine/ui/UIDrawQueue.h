// Collects a frame's quads and draws them in as few calls as their order allows: a picture or a line of text joins the
// last batch of its texture, unless something that it must cover has been queued since. Clipping is done here, so it
// splits no batch. All storage is reused, so a frame like the last one allocates nothing.
#pragma once

#include <string_view>
#include <vector>

#include "engine/render/RenderTypes.h"
#include "engine/ui/UIRegion.h"

namespace X7 {

class IFont;
class IGraphics;
class ITexture;

class UIDrawQueue {
public:
    void Begin(const UIRect& screen);
    void Flush(IGraphics& graphics);

    // While it lives, what is queued is fainter, or cut to a rectangle, or both.
    class Scope {
    public:
        Scope(UIDrawQueue& queue, float alpha, const UIRect* clip = nullptr);
        Scope(UIDrawQueue& queue, const UIRect& clip) : Scope(queue, 1, &clip) {}
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        UIDrawQueue& m_queue;
        float m_fOuterAlpha;
        UIRect m_outerClip;
    };

    // Stretches `source`, in pixels of the texture, over `target`; the border keeps its size.
    void AddPicture(ITexture& texture, const UIRect& source, const UIRect& target, Color4ub tint,
                    const UIInsets& border = {});
    // One line, from its top left corner.
    void AddText(IFont& font, std::u16string_view text, int left, int top, Color4ub color, bool colorTags = true);

private:
    struct Batch {
        ITexture* texture = nullptr;
        std::vector<Vertex2D> corners;
        std::vector<UIRect> items;
    };

    void _AddQuad(ITexture* texture, const UIRect& target, Vector2f topLeft, Vector2f bottomRight, Color4ub color);
    void _EndItem();
    Batch& _ChooseBatch();

    float m_fAlpha = 1;
    UIRect m_clip;
    // The item that is being queued.
    ITexture* m_pItemTexture = nullptr;
    UIRect m_itemBounds;
    std::vector<Vertex2D> m_aItemCorners;
    // The first m_uBatchCount are in use.
    std::vector<Batch> m_aBatches;
    size_t m_uBatchCount = 0;
};

}  // namespace X7
