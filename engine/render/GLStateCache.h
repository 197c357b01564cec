// The state of the OpenGL context as last set. Every change goes through here, and one that changes nothing makes no
// GL call.
#pragma once

#include <array>
#include <optional>
#include <utility>

#include "engine/basic/Matrix.h"
#include "engine/render/IGraphicsController.h"
#include "engine/render/IMaterial.h"
#include "engine/render/IVBO.h"

namespace X7 {

// The name of a GL object; 0 is none.
using GLName = uint32_t;

struct RasterState {
    bool lighting = false;
    bool fog = false;
    bool depthTest = true;
    bool depthWrite = true;
    bool colorWrite = true;
    bool alphaTest = false;
    bool stencilTest = false;
    bool normalize = false;
    float alphaThreshold = 0;
    Blending blending = Blending::None;
    Culling culling = Culling::None;
};

// In the form that GL takes it. The default one adds nothing, so shaders may loop over it.
struct LightState {
    bool on = false;
    Color4f ambient;
    Color4f diffuse;
    Color4f specular;
    std::array<float, 4> position{0, 0, 1, 0};
    std::array<float, 3> spotDirection{0, 0, -1};
    float spotExponent = 0;
    float spotCutoff = 180;
    std::array<float, 3> attenuation{1, 0, 0};

    bool operator==(const LightState&) const = default;
};
using LightStates = std::array<LightState, IGraphicsController::kMaxLights>;

// Where an attribute comes from: `pointer` is an offset when there is a buffer.
struct AttributeSource {
    GLName buffer = 0;
    const void* pointer = nullptr;
    DataType type = DataType::Float;
    int components = 0;
    int stride = 0;

    bool operator==(const AttributeSource&) const = default;
};

class GLStateCache {
public:
    static constexpr size_t kAttributeSlots = static_cast<size_t>(Attribute::TexCoord1) + 1;

    // For a new context, and after objects were deleted, since their names come back.
    void Forget() { *this = {}; }

    void SetRaster(const RasterState& state);
    void SetWriteMasks(bool color, bool depth);
    void SetViewport(Vector2i size);
    void SetClearColor(const Color4f& color);
    void SetFog(const Color4f& color, Vector2f range);
    void SetThickness(float pixels);
    // Whether the picture is upside down, which turns every face's winding round.
    void SetFlipped(bool flipped);

    void SetProjection(const Matrix44& matrix);
    void SetModelView(const Matrix44& matrix);
    // This may load the view as the model-view matrix.
    void SetLights(const LightStates& lights, const Matrix44& view);
    void SetSurface(const Color4f& specular, float shininess, const Color4f& emission);
    void SetColor(const Color4f& color);

    void UseProgram(GLName program);
    void BindFramebuffer(GLName framebuffer);
    void BindBuffer(IVBO::Kind kind, GLName buffer);
    void BindTexture(int unit, GLName texture);
    // Binds it so that GL's texture calls act on it.
    void EditTexture(int unit, GLName texture);
    // For fixed shading; shaders sample whatever is bound.
    void EnableTexture(int unit, bool on);

    void SetAttribute(Attribute attribute, const AttributeSource& source);
    void DisableAttribute(Attribute attribute);

private:
    // A value that is unknown until first set.
    template <class T>
    class Cached {
    public:
        bool Is(const T& value) const { return m_value == value; }
        bool Change(const T& value) {
            if (Is(value)) return false;
            m_value = value;
            return true;
        }

    private:
        std::optional<T> m_value;
    };

    static void _Switch(Cached<bool>& cached, uint32_t capability, bool on);
    void _SelectUnit(int unit);
    void _SelectCoordinateSet(Attribute attribute);
    void _SwitchAttribute(Attribute attribute, bool on);

    Cached<bool> m_lighting, m_fog, m_depthTest, m_alphaTest, m_stencilTest, m_normalize, m_blend, m_cull;
    Cached<bool> m_depthWrite, m_colorWrite, m_flipped;
    Cached<float> m_alphaThreshold, m_thickness, m_shininess, m_fogStart, m_fogEnd;
    Cached<Blending> m_blending;
    Cached<Culling> m_culling;
    Cached<Vector2i> m_viewport;
    Cached<Color4f> m_clearColor, m_fogColor, m_color, m_specular, m_emission;
    Cached<Matrix43> m_projection, m_modelView, m_lightView;
    std::array<Cached<LightState>, IGraphicsController::kMaxLights> m_lights;
    Cached<GLName> m_program, m_framebuffer, m_vertexBuffer, m_indexBuffer;
    Cached<int> m_unit, m_coordinateSet;
    std::array<Cached<GLName>, RenderMethod::kTextureUnits> m_textures;
    std::array<Cached<bool>, RenderMethod::kTextureUnits> m_texturesOn;
    std::array<Cached<AttributeSource>, kAttributeSlots> m_attributes;
    std::array<Cached<bool>, kAttributeSlots> m_attributesOn;
};

}  // namespace X7
