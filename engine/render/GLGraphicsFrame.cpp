// The context, the frame and its target, the device's own shapes, and questions about what was drawn.

#include <algorithm>

#include <epoxy/gl.h>

#include "engine/render/GLGraphics.h"
#include "engine/render/GLShader.h"
#include "engine/render/GLTexture.h"
#include "engine/render/GLVertexBuffer.h"
#include "zumi/Utility/GUtLog.h"

namespace X7 {
namespace {

constexpr int kLeastGlVersion = 21;

// Where a side of the skybox lies and which way its picture's top points, in the order of the sides' names.
struct SkyboxSide {
    Vector3f centre;
    Vector3f up;
};
constexpr SkyboxSide kSkyboxLayout[] = {{{0, 1, 0}, {0, 0, 1}},  {{1, 0, 0}, {0, 0, 1}},  {{0, -1, 0}, {0, 0, 1}},
                                        {{-1, 0, 0}, {0, 0, 1}}, {{0, 0, 1}, {0, -1, 0}}, {{0, 0, -1}, {0, 1, 0}}};

void SetUpFixedState() {
    constexpr float kNoAmbient[] = {0, 0, 0, 1};
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, kNoAmbient);
    glLightModeli(GL_LIGHT_MODEL_COLOR_CONTROL, GL_SEPARATE_SPECULAR_COLOR);
    glEnable(GL_COLOR_MATERIAL);
    glDepthFunc(GL_LEQUAL);
    glFogi(GL_FOG_MODE, GL_LINEAR);
}

}  // namespace

bool GLGraphics::AttachContext(Vector2i clientSize) {
    if (m_context) return true;
    const int version = epoxy_gl_version();
    if (version < kLeastGlVersion) {
        debug_out.Error("GLGraphics::AttachContext() Error!", "OpenGL 2.1 is needed, and this is %.1f", version / 10.0);
        return false;
    }
    Context& context = m_context.emplace(Context());
    context.rendererName = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    context.hasFramebuffers = epoxy_has_gl_extension("GL_ARB_framebuffer_object");
    if (epoxy_has_gl_extension("GL_EXT_texture_filter_anisotropic")) {
        glGetIntegerv(GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT, &context.maxAnisotropy);
    }
    SetUpFixedState();
    m_cache.Forget();
    SetViewport(clientSize);
    return true;
}

void GLGraphics::DetachContext() {
    if (!m_context) return;
    SetRenderTarget(nullptr);
    _FreeDestroyedBuffers();
    const auto releaseGl = [](auto& resources) {
        const std::lock_guard lock(resources);
        for (const auto& resource : resources) resource->ReleaseGl();
    };
    releaseGl(m_shaders);
    releaseGl(m_textures);
    releaseGl(m_buffers);
    m_pWhite->ReleaseGl();
    m_fonts.ReleaseGl();

    if (m_context->occlusionQuery) glDeleteQueries(1, &m_context->occlusionQuery);
    if (m_context->framebuffer) glDeleteFramebuffers(1, &m_context->framebuffer);
    if (m_context->depthBuffer) glDeleteRenderbuffers(1, &m_context->depthBuffer);
    m_context.reset();
}

void GLGraphics::BeginFrame() {
    m_stats = {};
    _RunQueuedWork();
    _FreeDestroyedBuffers();
}

void GLGraphics::SetViewport(Vector2i size) {
    m_vWindowSize = size;
    _UpdateCamera();
}

void GLGraphics::SetRenderTarget(ITexture* target) {
    if (target == m_pTarget) return;
    if (m_pTarget) static_cast<GLTexture*>(m_pTarget)->OnDrawnInto();
    m_pTarget = target && _AttachTarget(static_cast<GLTexture&>(*target)) ? target : nullptr;
    if (target && !m_pTarget) {
        debug_out.Error("GLGraphics::SetRenderTarget() Error!", "cannot draw into <%s>", target->GetName().c_str());
    }
    _UpdateCamera();
}

bool GLGraphics::_AttachTarget(GLTexture& target) {
    if (!m_context || !m_context->hasFramebuffers) return false;
    const GLName texture = target.Bind(m_cache, 0, {});
    if (texture == 0) return false;
    if (m_context->framebuffer == 0) {
        glGenFramebuffers(1, &m_context->framebuffer);
        glGenRenderbuffers(1, &m_context->depthBuffer);
    }
    m_cache.BindFramebuffer(m_context->framebuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, m_context->depthBuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, target.GetSize().x, target.GetSize().y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, m_context->depthBuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

void GLGraphics::_BindTarget() {
    if (m_context->framebuffer) m_cache.BindFramebuffer(m_pTarget ? m_context->framebuffer : 0);
    m_cache.SetViewport(_GetTargetSize());
}

void GLGraphics::Clear(bool color, bool depth, bool stencil) {
    if (!m_context) return;
    const Settings settings = _GetSettings();
    _BindTarget();
    m_cache.SetWriteMasks(true, true);
    m_cache.SetClearColor(settings.background);
    glClear((color ? GL_COLOR_BUFFER_BIT : 0) | (depth ? GL_DEPTH_BUFFER_BIT : 0) |
            (stencil ? GL_STENCIL_BUFFER_BIT : 0));
    if (color) _DrawSkybox(settings);
}

void GLGraphics::_DrawSkybox(const Settings& settings) {
    static constexpr Vector2f kCoordinates[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    // The corners of a cube this size are still nearer than the far plane.
    const float distance = m_camera.range.y / 2;
    for (size_t i = 0; i < kSkyboxSides; ++i) {
        if (!settings.skybox[i]) continue;
        const auto& [centre, up] = kSkyboxLayout[i];
        const Vector3f right = centre.Cross(up);
        const Vector3f corners[] = {centre - right + up, centre - right - up, centre + right - up, centre + right + up};
        DrawState state{.raster = {.depthTest = false, .depthWrite = false},
                        .world = Matrix44::FromPositionScale(m_camera.eye, distance),
                        .textures = {settings.skybox[i]}};
        state.StreamOf(Attribute::Position).source = {0, corners, DataType::Float, 3};
        state.StreamOf(Attribute::TexCoord0).source = {0, kCoordinates, DataType::Float, 2};
        _Draw(state, PrimitiveType::Quads, std::size(corners));
    }
}

int GLGraphics::DrawGizmo(Gizmo kind) {
    static constexpr Vector3f kEnds[] = {{}, {1, 0, 0}, {}, {0, 1, 0}, {}, {0, 0, 1}};
    static constexpr Color4ub kColors[] = {{255, 0, 0}, {255, 0, 0}, {0, 255, 0},
                                           {0, 255, 0}, {0, 0, 255}, {0, 0, 255}};
    if (kind != Gizmo::Axes) return 0;
    DrawState state{m_state.raster, m_state.projection, m_state.world, m_state.viewWorld};
    state.raster.lighting = false;
    state.StreamOf(Attribute::Position).source = {0, kEnds, DataType::Float, 3};
    state.StreamOf(Attribute::Color).source = {0, kColors, DataType::UnsignedByte, 4};
    return _Draw(state, PrimitiveType::Lines, std::size(kEnds));
}

bool GLGraphics::IsPointVisible(const Vector3f& point) {
    const Vector2f screen = m_camera.viewProjection.Project(point);
    if (!m_context || screen.x < 0 || screen.x > 1 || screen.y < 0 || screen.y > 1) return false;

    DrawState state{.raster = {.depthWrite = false, .colorWrite = false}};
    state.StreamOf(Attribute::Position).source = {0, &point, DataType::Float, 3};
    if (m_context->occlusionQuery == 0) glGenQueries(1, &m_context->occlusionQuery);
    glBeginQuery(GL_SAMPLES_PASSED, m_context->occlusionQuery);
    _Draw(state, PrimitiveType::Points, 1);
    glEndQuery(GL_SAMPLES_PASSED);
    GLuint samples = 0;
    glGetQueryObjectuiv(m_context->occlusionQuery, GL_QUERY_RESULT, &samples);
    return samples > 0;
}

// Swapping the buffers leaves the depth buffer alone, so between frames it still holds the last one.
Vector3f GLGraphics::ConvertTo3D(Vector2i screenPoint) {
    const Vector2i size = _GetTargetSize();
    if (!m_context || size.x <= 0 || size.y <= 0) return {};

    float depth = 1;
    const int rowFromBottom = size.y - 1 - screenPoint.y;
    if (screenPoint.x >= 0 && screenPoint.x < size.x && rowFromBottom >= 0 && rowFromBottom < size.y) {
        _BindTarget();
        glReadPixels(screenPoint.x, m_pTarget ? screenPoint.y : rowFromBottom, 1, 1, GL_DEPTH_COMPONENT, GL_FLOAT,
                     &depth);
    }
    Matrix44 inverse = m_camera.viewProjection;
    inverse.Invert();
    // The depth belongs to the pixel's centre.
    return inverse.Unproject(Vector2f(screenPoint.x + 0.5f, rowFromBottom + 0.5f) / size, depth);
}

Image GLGraphics::ReadPixels() {
    const Vector2i size = _GetTargetSize();
    if (!m_context || size.x <= 0 || size.y <= 0) return {};
    _BindTarget();
    Image image(size.x, size.y);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.GetRow(0));
    if (m_pTarget) return image;

    // The window's rows come bottom first, and it is opaque whatever blending left in its alpha.
    for (int top = 0, bottom = size.y - 1; top < bottom; ++top, --bottom) {
        std::swap_ranges(image.GetRow(top), image.GetRow(top + 1), image.GetRow(bottom));
    }
    std::for_each(image.GetRow(0), image.GetRow(size.y), [](Color4ub& pixel) { pixel.a = 255; });
    return image;
}

}  // namespace X7
