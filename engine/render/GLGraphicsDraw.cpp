// The camera, the states of a draw, and the draw calls.

#include <algorithm>

#include <epoxy/gl.h>

#include "engine/render/GLGraphics.h"
#include "engine/render/GLShader.h"
#include "engine/render/GLTexture.h"
#include "engine/render/GLVertexBuffer.h"
#include "engine/render/ILight.h"
#include "engine/render/ITechnique.h"

namespace X7 {
namespace {

// By PrimitiveType.
constexpr GLenum kModes[] = {GL_LINES,        GL_LINE_STRIP, GL_TRIANGLES,  GL_TRIANGLE_STRIP,
                             GL_TRIANGLE_FAN, GL_QUADS,      GL_QUAD_STRIP, GL_POINTS};
constexpr Attribute kAttributes[] = {Attribute::Position,  Attribute::Tangent,    Attribute::Normal,
                                     Attribute::Color,     Attribute::BoneWeight, Attribute::BoneIndex,
                                     Attribute::TexCoord0, Attribute::TexCoord1};
// Fixed shading can use as many textures as there are sets of coordinates.
constexpr int kFixedTextureUnits = 2;
constexpr float kMaxExponent = 128;
constexpr float kMaxSpotCutoff = 90;
constexpr float kMinFieldOfView = 1;
constexpr float kMaxFieldOfView = 180;

LightState ToState(const ILight& light) {
    LightState state{true, light.GetAmbient(), light.GetDiffuse(), light.GetSpecular()};
    const Vector3f direction = light.GetDirection();
    const Vector3f* attenuation = light.GetAttenuation();
    if (!attenuation) {
        state.position = {-direction.x, -direction.y, -direction.z, 0};
        return state;
    }
    const Vector3f position = light.GetPosition();
    state.position = {position.x, position.y, position.z, 1};
    state.attenuation = {attenuation->x, attenuation->y, attenuation->z};
    if (const ILight::Spot* spot = light.GetSpot()) {
        state.spotDirection = {direction.x, direction.y, direction.z};
        state.spotExponent = std::clamp(spot->exponent, 0.0f, kMaxExponent);
        state.spotCutoff = std::clamp(spot->cutoff, 0.0f, kMaxSpotCutoff);
    }
    return state;
}

Culling Mirrored(Culling culling) {
    if (culling == Culling::None) return culling;
    return culling == Culling::Back ? Culling::Front : Culling::Back;
}

}  // namespace

void GLGraphics::SetCameraRange(const Vector3f& range) {
    m_camera.range = {range.x, range.y, std::clamp(range.z, kMinFieldOfView, kMaxFieldOfView)};
    _UpdateCamera();
}

void GLGraphics::SetCameraOrientation(const Vector3f& eye, const Vector3f& direction, const Vector3f& up) {
    m_camera.eye = eye;
    m_camera.direction = direction;
    m_camera.up = up;
    _UpdateCamera();
}

void GLGraphics::_UpdateCamera() {
    const Vector2i size = _GetTargetSize();
    const float aspect = size.x > 0 && size.y > 0 ? static_cast<float>(size.x) / size.y : 1.0f;
    m_camera.view = Matrix44::LookAt(m_camera.eye, m_camera.direction, m_camera.up);
    m_camera.projection = Matrix44::Perspective(m_camera.range.z, aspect, m_camera.range.x, m_camera.range.y);
    m_camera.viewProjection = m_camera.view * m_camera.projection;
    m_camera.inverseRotation = m_camera.view;
    m_camera.inverseRotation.Transpose3x3();
    m_camera.inverseRotation.SetTranslation({});
}

void GLGraphics::SetProjection(Projection projection) {
    m_state.projection = projection;
    ResetWorldMatrix();
}

void GLGraphics::SetWorldMatrix(const Matrix44& world) {
    m_state.world = world;
    m_state.viewWorld.reset();
}

void GLGraphics::SetLight(int index, const ILight* light) {
    if (index >= 0 && index < kMaxLights) m_lights[index] = light ? ToState(*light) : LightState();
}

void GLGraphics::ApplyTechnique(const ITechnique* technique, bool mirror) {
    m_pTechnique = technique;
    if (!technique) return;
    const ITechnique::States states = technique->GetStates();
    RasterState& raster = m_state.raster;
    raster.lighting = states.lighting;
    raster.fog = states.fog;
    raster.depthTest = states.depthTest;
    raster.depthWrite = states.depthWrite;
    raster.colorWrite = states.colorWrite;
    raster.alphaTest = states.alphaTest;
    raster.blending = states.blending;
    raster.culling = mirror ? Mirrored(states.culling) : states.culling;
}

bool GLGraphics::ApplyMaterial(const IMaterial* material) {
    m_state.shader = nullptr;
    m_state.textures = {};
    m_state.surface = {};
    m_state.repeatTextures = false;
    if (!material) return true;

    const std::optional<RenderMethod> method = material->GetMethod(m_pTechnique);
    if (!method || !m_context) return false;
    auto* shader = static_cast<GLShader*>(method->shader);
    if (shader && !shader->Use(_GetVariant(m_state.raster, _GetSettings()), true)) return false;

    m_state.shader = shader;
    m_state.textures = method->textures;
    m_state.repeatTextures = true;
    m_state.surface = material->GetSurface();
    m_state.color = m_state.surface.diffuse;
    m_state.raster.alphaThreshold = m_state.surface.alphaThreshold;
    return true;
}

void GLGraphics::SetVertexAttribute(Attribute attribute, IVBO* buffer, size_t offset, DataType type, int components,
                                    int stride) {
    SetVertexAttribute(attribute, buffer ? reinterpret_cast<const void*>(offset) : nullptr, type, components, stride);
    m_state.StreamOf(attribute).buffer = static_cast<GLVertexBuffer*>(buffer);
}

void GLGraphics::SetVertexAttribute(Attribute attribute, const void* data, DataType type, int components, int stride) {
    m_state.StreamOf(attribute) = {nullptr, {0, data, type, components, stride}};
}

int GLGraphics::DrawArrays(PrimitiveType type, int vertexCount) {
    return _Draw(m_state, type, vertexCount);
}

int GLGraphics::DrawIndexed(const uint16_t* indices, PrimitiveType type, int indexCount) {
    if (!m_context || !indices) return 0;
    m_cache.BindBuffer(IVBO::Kind::Index, 0);
    return _Draw(m_state, type, indexCount, indices);
}

int GLGraphics::DrawIndexed(IVBO* indices, PrimitiveType type, int indexCount) {
    if (!m_context || !indices) return 0;
    const GLName buffer = static_cast<GLVertexBuffer*>(indices)->Prepare(m_cache, indexCount * sizeof(uint16_t));
    if (buffer == 0) return 0;
    m_cache.BindBuffer(IVBO::Kind::Index, buffer);
    return _Draw(m_state, type, indexCount, nullptr);
}

int GLGraphics::DrawQuads2D(std::span<const Vertex2D> corners, ITexture* texture) {
    if (corners.empty()) return 0;
    DrawState state{.raster = {.depthTest = false, .depthWrite = false, .blending = Blending::Alpha},
                    .projection = Projection::Screen,
                    .textures = {texture}};
    state.StreamOf(Attribute::Position).source = {0, &corners[0].position, DataType::Float, 2, sizeof(Vertex2D)};
    state.StreamOf(Attribute::TexCoord0).source = {0, &corners[0].texCoord, DataType::Float, 2, sizeof(Vertex2D)};
    state.StreamOf(Attribute::Color).source = {0, &corners[0].color, DataType::UnsignedByte, 4, sizeof(Vertex2D)};
    return _Draw(state, PrimitiveType::Quads, static_cast<int>(corners.size()));
}

// `indices` is an address, or an offset into the bound index buffer.
int GLGraphics::_Draw(DrawState& state, PrimitiveType type, int count, std::optional<const void*> indices) {
    const auto mode = static_cast<size_t>(type);
    if (!m_context || count <= 0 || mode >= std::size(kModes)) return 0;

    const bool hasVertices = _LoadStreams(state);
    state.StreamOf(Attribute::BoneWeight) = state.StreamOf(Attribute::BoneIndex) = {};
    if (!hasVertices) return 0;

    const Settings settings = _GetSettings();
    if (!state.shader) {
        m_cache.UseProgram(0);
    } else if (!state.shader->Use(_GetVariant(state.raster, settings), false)) {
        return 0;
    }
    _BindTarget();
    _LoadShading(state, settings);
    _LoadTransform(state);
    _LoadTextures(state, settings);
    if (indices) {
        glDrawElements(kModes[mode], count, GL_UNSIGNED_SHORT, *indices);
    } else {
        glDrawArrays(kModes[mode], 0, count);
    }
    const int primitives = CountPrimitives(type, count);
    ++m_stats.drawCalls;
    m_stats.primitives += primitives;
    return primitives;
}

ShaderVariant GLGraphics::_GetVariant(const RasterState& raster, const Settings& settings) const {
    int lightCount = raster.lighting ? kMaxLights : 0;
    while (lightCount > 0 && !m_lights[lightCount - 1].on) --lightCount;
    return {raster.lighting, lightCount, raster.fog && settings.HasFog()};
}

// False when there are no positions, or a stream's buffer is empty.
bool GLGraphics::_LoadStreams(const DrawState& state) {
    for (Attribute attribute : kAttributes) {
        const VertexStream& stream = state.streams[static_cast<size_t>(attribute)];
        if (!stream.IsOn()) {
            if (attribute == Attribute::Position) return false;
            m_cache.DisableAttribute(attribute);
            continue;
        }
        AttributeSource source = stream.source;
        if (stream.buffer) {
            source.buffer = stream.buffer->Prepare(m_cache, reinterpret_cast<size_t>(source.pointer) + 1);
            if (source.buffer == 0) return false;
        }
        m_cache.SetAttribute(attribute, source);
    }
    return true;
}

void GLGraphics::_LoadShading(const DrawState& state, const Settings& settings) {
    RasterState raster = state.raster;
    raster.fog = raster.fog && settings.HasFog();
    m_cache.SetRaster(raster);
    m_cache.SetThickness(settings.thickness);
    if (raster.fog) m_cache.SetFog(settings.background, settings.fogRange);
    if (!state.streams[static_cast<size_t>(Attribute::Color)].IsOn()) m_cache.SetColor(state.color);
    if (!raster.lighting) return;

    const IMaterial::Surface& surface = state.surface;
    m_cache.SetLights(m_lights, m_camera.view);
    m_cache.SetSurface(surface.specular, std::clamp(surface.shininess, 0.0f, kMaxExponent),
                       Color4f(state.color.GetColor3f() * surface.glow, 1));
}

void GLGraphics::_LoadTransform(const DrawState& state) {
    const bool isScreen = state.projection == Projection::Screen;
    const Vector2i size = _GetTargetSize();
    Matrix44 projection = isScreen ? Matrix44(Matrix44::ScreenProjection(size.x, size.y)) : m_camera.projection;
    // A texture's first row is its top, and GL draws the first row at the bottom.
    if (m_pTarget) projection.Scale(1, -1, 1);
    m_cache.SetFlipped(m_pTarget != nullptr);
    m_cache.SetProjection(projection);

    if (state.viewWorld) {
        m_cache.SetModelView(*state.viewWorld);
    } else {
        m_cache.SetModelView(isScreen ? state.world : state.world * m_camera.view);
    }
}

void GLGraphics::_LoadTextures(const DrawState& state, const Settings& settings) {
    Sampling sampling{.repeat = state.repeatTextures};
    if (state.projection == Projection::Perspective && m_context->hasFramebuffers) {
        sampling.mipmaps = true;
        sampling.anisotropy = std::min(settings.anisotropy, m_context->maxAnisotropy);
    }
    for (int unit = 0; unit < (state.shader ? RenderMethod::kTextureUnits : kFixedTextureUnits); ++unit) {
        auto* texture = static_cast<GLTexture*>(state.textures[unit]);
        const bool bound = texture && texture->Bind(m_cache, unit, sampling) != 0;
        if (!state.shader) {
            m_cache.EnableTexture(unit, bound);
        } else if (!bound) {
            m_pWhite->Bind(m_cache, unit, {});
        }
    }
}

}  // namespace X7
