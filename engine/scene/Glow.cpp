#include "engine/scene/Glow.h"

#include "engine/basic/Time.h"
#include "engine/basic/TreeNode.h"
#include "engine/render/IGraphics.h"
#include "engine/render/ITechnique.h"
#include "engine/render/ITexture.h"
#include "engine/scene/CullContext.h"
#include "engine/scene/Light.h"
#include "engine/scene/QuadBatch.h"

namespace X7 {
namespace {

constexpr float kFadesPerSecond = 8.0f;

// A directional glow's measures, as shares of the far plane's distance. Exactly on the plane, rounding would clip it.
constexpr float kSunDistance = 0.999f;
constexpr float kSunTestDistance = 0.99f;
constexpr float kSunUnit = 0.1f;

}  // namespace

void Glow::FadeTo(float target) {
    if (target == m_fFadeTarget) return;
    m_fFadeFrom = m_fFade;
    m_fFadeTarget = target;
    m_fFadeStart = GetTime();
}

void Glow::Update() {
    const float progress = std::clamp((GetTime() - m_fFadeStart) * kFadesPerSecond, 0.0f, 1.0f);
    m_fFade = std::lerp(m_fFadeFrom, m_fFadeTarget, progress);
}

bool Glow::_IsInView(const CullContext& context) const {
    const float haloSize = GetAbsoluteScale();
    const float glareSize = haloSize * m_fMagnification;
    if (!(m_pBackground && haloSize > 0.0f) && !(m_pForeground && glareSize > 0.0f)) return false;
    if (m_bDirectional) return context.GetViewDirection().Dot(GetAbsoluteRotation().GetForward()) < 0.0f;
    return context.GetFrustum().ContainsSphere(GetAbsolutePosition(), std::max(haloSize, glareSize));
}

bool Glow::Cull(CullContext& context, bool parentVisible, bool enqueue) {
    if (!parentVisible) return false;
    if (!_IsInView(context)) {
        FadeTo(0.0f);
        return false;
    }
    if (enqueue) {
        const uint32_t group = StringHash((m_pBackground ? m_pBackground : m_pForeground)->GetName().View());
        context.Enqueue(*this, m_bDirectional ? context.GetEyePosition() : GetAbsolutePosition(), 0, group);
    }
    return true;
}

Vector3f Glow::_GetCenter(const IGraphics& graphics, float shareOfFar) const {
    if (!m_bDirectional) return GetAbsolutePosition();
    return graphics.GetEyePosition() - GetAbsoluteRotation().GetForward() * (graphics.GetCameraRange().y * shareOfFar);
}

Color4f Glow::_GetDrawnColor() const {
    const Light* const light = ObjectCast<Light>(GetParent());
    if (!light) return {m_color.GetColor3f(), std::clamp(m_color.a, 0.0f, 1.0f)};
    Color3f hue = light->GetDiffuse();
    hue.Normalize();
    return {hue, 1.0f};
}

int Glow::Draw(IGraphics& graphics, const ITechnique& technique, bool) {
    if (m_pBackground && technique.GetName() == "Glow")
        return _DrawSquare(graphics, m_pBackground, GetAbsoluteScale(), 1.0f);
    if (!m_pForeground || technique.GetName() != "Glare") return 0;

    FadeTo(graphics.IsPointVisible(_GetCenter(graphics, kSunTestDistance)) ? 1.0f : 0.0f);
    return _DrawSquare(graphics, m_pForeground, GetAbsoluteScale() * m_fMagnification * m_fFade, m_fFade);
}

int Glow::_DrawSquare(IGraphics& graphics, ITexture* texture, float halfSize, float opacity) const {
    static constexpr Vector2f kCorners[] = {{-1, 1}, {-1, -1}, {1, -1}, {1, 1}};
    static constexpr Vector2f kTexCoords[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    if (halfSize <= 0.0f) return 0;
    if (m_bDirectional) halfSize *= graphics.GetCameraRange().y * kSunUnit;
    const Color4f color = _GetDrawnColor();

    QuadBatch::Prepare(graphics);
    graphics.SetColor({color.GetColor3f(), color.a * opacity});
    graphics.BindTexture(texture);
    graphics.SetViewWorldMatrix(
        Matrix43::FromPositionScale(_GetCenter(graphics, kSunDistance) * graphics.GetViewMatrix(), halfSize));
    graphics.DisableVertexAttributes();
    graphics.SetVertexAttribute(Attribute::Position, kCorners, DataType::Float, 2, sizeof(Vector2f));
    graphics.SetVertexAttribute(Attribute::TexCoord0, kTexCoords, DataType::Float, 2, sizeof(Vector2f));
    return graphics.DrawArrays(PrimitiveType::Quads, std::size(kCorners));
}

void Glow::Save(TreeNode& node) const {
    node.AddChild("Type", m_bDirectional ? "Directional" : "Point");
    node.AddChildFloat4("Color", m_color);
    node.AddChildFloat("Magnification", m_fMagnification);
    if (m_pBackground) node.AddChild("Background", m_pBackground->GetName());
    if (m_pForeground) node.AddChild("Foreground", m_pForeground->GetName());
}

bool Glow::Load(const TreeNode& entry) {
    const String& key = entry.GetName();
    const TreeValue& value = entry.GetValue();
    if (key == "Type") {
        if (const String* const type = value.As<String>()) m_bDirectional = *type == "Directional";
    } else if (key == "Color") {
        value.GetColor4f(m_color);
    } else if (key == "Magnification") {
        value.GetFloat(m_fMagnification);
    } else if (key == "Background") {
        if (GetGraphics()) m_pBackground = GetGraphics()->GetTexture(value.ToString());
    } else if (key == "Foreground") {
        if (GetGraphics()) m_pForeground = GetGraphics()->GetTexture(value.ToString());
    } else {
        return false;
    }
    return true;
}

}  // namespace X7
