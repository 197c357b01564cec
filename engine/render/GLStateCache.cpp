#include "engine/render/GLStateCache.h"

#include <epoxy/gl.h>

namespace X7 {
namespace {

void LoadBlending(Blending blending) {
    glBlendEquation(blending == Blending::Subtract ? GL_FUNC_REVERSE_SUBTRACT : GL_FUNC_ADD);
    switch (blending) {
        case Blending::Add:
        case Blending::Subtract: glBlendFunc(GL_SRC_ALPHA, GL_ONE); break;
        case Blending::Modulate: glBlendFunc(GL_DST_COLOR, GL_ZERO); break;
        default: glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    }
}

void LoadLight(GLenum slot, const LightState& light) {
    light.on ? glEnable(slot) : glDisable(slot);
    glLightfv(slot, GL_AMBIENT, &light.ambient.r);
    glLightfv(slot, GL_DIFFUSE, &light.diffuse.r);
    glLightfv(slot, GL_SPECULAR, &light.specular.r);
    glLightfv(slot, GL_POSITION, light.position.data());
    glLightfv(slot, GL_SPOT_DIRECTION, light.spotDirection.data());
    glLightf(slot, GL_SPOT_EXPONENT, light.spotExponent);
    glLightf(slot, GL_SPOT_CUTOFF, light.spotCutoff);
    glLightf(slot, GL_CONSTANT_ATTENUATION, light.attenuation[0]);
    glLightf(slot, GL_LINEAR_ATTENUATION, light.attenuation[1]);
    glLightf(slot, GL_QUADRATIC_ATTENUATION, light.attenuation[2]);
}

// 0 for the attributes that only shaders know, which go by their own number.
GLenum FixedArrayOf(Attribute attribute) {
    switch (attribute) {
        case Attribute::Position: return GL_VERTEX_ARRAY;
        case Attribute::Normal: return GL_NORMAL_ARRAY;
        case Attribute::Color: return GL_COLOR_ARRAY;
        case Attribute::TexCoord0:
        case Attribute::TexCoord1: return GL_TEXTURE_COORD_ARRAY;
        default: return 0;
    }
}

}  // namespace

void GLStateCache::_Switch(Cached<bool>& cached, uint32_t capability, bool on) {
    if (cached.Change(on)) on ? glEnable(capability) : glDisable(capability);
}

void GLStateCache::SetRaster(const RasterState& state) {
    _Switch(m_lighting, GL_LIGHTING, state.lighting);
    _Switch(m_fog, GL_FOG, state.fog);
    _Switch(m_depthTest, GL_DEPTH_TEST, state.depthTest);
    _Switch(m_alphaTest, GL_ALPHA_TEST, state.alphaTest);
    _Switch(m_stencilTest, GL_STENCIL_TEST, state.stencilTest);
    _Switch(m_normalize, GL_NORMALIZE, state.normalize);
    _Switch(m_blend, GL_BLEND, state.blending != Blending::None);
    _Switch(m_cull, GL_CULL_FACE, state.culling != Culling::None);
    SetWriteMasks(state.colorWrite, state.depthWrite);
    if (state.alphaTest && m_alphaThreshold.Change(state.alphaThreshold)) glAlphaFunc(GL_GREATER, state.alphaThreshold);
    if (state.blending != Blending::None && m_blending.Change(state.blending)) LoadBlending(state.blending);
    if (state.culling != Culling::None && m_culling.Change(state.culling)) {
        glCullFace(state.culling == Culling::Front ? GL_FRONT : GL_BACK);
    }
}

void GLStateCache::SetWriteMasks(bool color, bool depth) {
    if (m_colorWrite.Change(color)) glColorMask(color, color, color, color);
    if (m_depthWrite.Change(depth)) glDepthMask(depth);
}

void GLStateCache::SetViewport(Vector2i size) {
    if (m_viewport.Change(size)) glViewport(0, 0, size.x, size.y);
}

void GLStateCache::SetClearColor(const Color4f& color) {
    if (m_clearColor.Change(color)) glClearColor(color.r, color.g, color.b, color.a);
}

void GLStateCache::SetFog(const Color4f& color, Vector2f range) {
    if (m_fogColor.Change(color)) glFogfv(GL_FOG_COLOR, &color.r);
    if (m_fogStart.Change(range.x)) glFogf(GL_FOG_START, range.x);
    if (m_fogEnd.Change(range.y)) glFogf(GL_FOG_END, range.y);
}

void GLStateCache::SetThickness(float pixels) {
    if (!m_thickness.Change(pixels)) return;
    glLineWidth(pixels);
    glPointSize(pixels);
}

void GLStateCache::SetFlipped(bool flipped) {
    if (m_flipped.Change(flipped)) glFrontFace(flipped ? GL_CW : GL_CCW);
}

void GLStateCache::SetProjection(const Matrix44& matrix) {
    if (!m_projection.Change(matrix)) return;
    glMatrixMode(GL_PROJECTION);
    glLoadMatrixf(matrix.m);
    glMatrixMode(GL_MODELVIEW);
}

void GLStateCache::SetModelView(const Matrix44& matrix) {
    if (m_modelView.Change(matrix)) glLoadMatrixf(matrix.m);
}

// GL keeps lights in view space, so a camera that moves has them all loaded again.
void GLStateCache::SetLights(const LightStates& lights, const Matrix44& view) {
    const bool moved = m_lightView.Change(view);
    for (size_t i = 0; i < lights.size(); ++i) {
        if (!m_lights[i].Change(lights[i]) && !(moved && lights[i].on)) continue;
        SetModelView(view);
        LoadLight(GL_LIGHT0 + i, lights[i]);
    }
}

void GLStateCache::SetSurface(const Color4f& specular, float shininess, const Color4f& emission) {
    if (m_specular.Change(specular)) glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, &specular.r);
    if (m_shininess.Change(shininess)) glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, shininess);
    if (m_emission.Change(emission)) glMaterialfv(GL_FRONT_AND_BACK, GL_EMISSION, &emission.r);
}

void GLStateCache::SetColor(const Color4f& color) {
    if (m_color.Change(color)) glColor4fv(&color.r);
}

void GLStateCache::UseProgram(GLName program) {
    if (m_program.Change(program)) glUseProgram(program);
}

void GLStateCache::BindFramebuffer(GLName framebuffer) {
    if (m_framebuffer.Change(framebuffer)) glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
}

void GLStateCache::BindBuffer(IVBO::Kind kind, GLName buffer) {
    if (kind == IVBO::Kind::Index) {
        if (m_indexBuffer.Change(buffer)) glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffer);
    } else if (m_vertexBuffer.Change(buffer)) {
        glBindBuffer(GL_ARRAY_BUFFER, buffer);
    }
}

void GLStateCache::_SelectUnit(int unit) {
    if (m_unit.Change(unit)) glActiveTexture(GL_TEXTURE0 + unit);
}

void GLStateCache::BindTexture(int unit, GLName texture) {
    if (!m_textures[unit].Is(texture)) EditTexture(unit, texture);
}

void GLStateCache::EditTexture(int unit, GLName texture) {
    _SelectUnit(unit);
    if (m_textures[unit].Change(texture)) glBindTexture(GL_TEXTURE_2D, texture);
}

void GLStateCache::EnableTexture(int unit, bool on) {
    if (m_texturesOn[unit].Is(on)) return;
    _SelectUnit(unit);
    _Switch(m_texturesOn[unit], GL_TEXTURE_2D, on);
}

void GLStateCache::_SelectCoordinateSet(Attribute attribute) {
    const int set = attribute == Attribute::TexCoord1 ? 1 : 0;
    if (m_coordinateSet.Change(set)) glClientActiveTexture(GL_TEXTURE0 + set);
}

void GLStateCache::_SwitchAttribute(Attribute attribute, bool on) {
    const auto slot = static_cast<GLuint>(attribute);
    if (!m_attributesOn[slot].Change(on)) return;
    const GLenum array = FixedArrayOf(attribute);
    if (array == GL_TEXTURE_COORD_ARRAY) _SelectCoordinateSet(attribute);
    if (array) {
        on ? glEnableClientState(array) : glDisableClientState(array);
    } else if (on) {
        glEnableVertexAttribArray(slot);
    } else {
        glDisableVertexAttribArray(slot);
        // GL's own default ends in 1, which would be a bone weight.
        glVertexAttrib4f(slot, 0, 0, 0, 0);
    }
    // A draw with a colour array leaves the current colour undefined.
    if (attribute == Attribute::Color) m_color = {};
}

void GLStateCache::SetAttribute(Attribute attribute, const AttributeSource& source) {
    _SwitchAttribute(attribute, true);
    const auto slot = static_cast<GLuint>(attribute);
    if (!m_attributes[slot].Change(source)) return;

    BindBuffer(IVBO::Kind::Vertex, source.buffer);
    const auto type = static_cast<GLenum>(source.type);
    switch (FixedArrayOf(attribute)) {
        case GL_VERTEX_ARRAY: glVertexPointer(source.components, type, source.stride, source.pointer); break;
        case GL_NORMAL_ARRAY: glNormalPointer(type, source.stride, source.pointer); break;
        case GL_COLOR_ARRAY: glColorPointer(source.components, type, source.stride, source.pointer); break;
        case GL_TEXTURE_COORD_ARRAY:
            _SelectCoordinateSet(attribute);
            glTexCoordPointer(source.components, type, source.stride, source.pointer);
            break;
        default: glVertexAttribPointer(slot, source.components, type, GL_FALSE, source.stride, source.pointer);
    }
}

void GLStateCache::DisableAttribute(Attribute attribute) {
    _SwitchAttribute(attribute, false);
}

}  // namespace X7
