// A light's halo and its glare in the lens: two squares that face the camera, drawn in the "Glow" and "Glare" passes.
// The glare fades out while the centre is hidden. Under a light, the glow takes the light's colour.
#pragma once

#include "engine/basic/Color.h"
#include "engine/scene/Object.h"

namespace X7 {

class ITexture;

class Glow : public Object {
    X7_OBJECT_CLASS("Glow", Object)

    // How much of the glare shows, from 0 to 1.
    float GetFade() const { return m_fFade; }
    void FadeTo(float target);

    void Update() override;
    bool Cull(CullContext& context, bool parentVisible, bool enqueue) override;
    int Draw(IGraphics& graphics, const ITechnique& technique, bool flipCulling) override;
    void Save(TreeNode& node) const override;
    bool Load(const TreeNode& entry) override;

private:
    bool _IsInView(const CullContext& context) const;
    Vector3f _GetCenter(const IGraphics& graphics, float shareOfFar) const;
    Color4f _GetDrawnColor() const;
    int _DrawSquare(IGraphics& graphics, ITexture* texture, float halfSize, float opacity) const;

    // Like the sun: at the far plane, shining along the forward axis.
    bool m_bDirectional = false;
    Color4f m_color{1, 1, 1, 1};
    float m_fMagnification = 4.0f;  // the glare's size against the halo's
    GUtWeak<ITexture> m_pBackground;
    GUtWeak<ITexture> m_pForeground;

    float m_fFade = 0.0f;
    float m_fFadeFrom = 0.0f;
    float m_fFadeTarget = 0.0f;
    float m_fFadeStart = 0.0f;
};

}  // namespace X7
