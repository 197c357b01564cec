#include "engine/render/GLTexture.h"

#include <epoxy/gl.h>

namespace X7 {
namespace {

void LoadSampling(Sampling sampling, int previousAnisotropy) {
    const GLint wrap = sampling.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, sampling.mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    // Only a device that has the extension ever asks for more than 1.
    if (sampling.anisotropy != previousAnisotropy) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, sampling.anisotropy);
    }
}

}  // namespace

Vector2i GLTexture::GetSize() const {
    const std::lock_guard lock(m_lock);
    return m_vSize;
}

bool GLTexture::Load(std::string_view fileName) {
    std::optional<Image> image = Image::Load(fileName);
    if (image) _Set(std::move(*image), std::string(fileName));
    return image.has_value();
}

void GLTexture::_Set(Image image, std::string fileName) {
    const std::lock_guard lock(m_lock);
    m_vSize = image.IsEmpty() ? Vector2i() : Vector2i(image.GetWidth(), image.GetHeight());
    m_image = std::move(image);
    m_strFileName = std::move(fileName);
    m_bChanged = true;
}

GLName GLTexture::Bind(GLStateCache& cache, int unit, Sampling sampling) {
    const std::lock_guard lock(m_lock);
    if (m_vSize.IsZero()) return 0;

    const bool isNew = m_uTexture == 0;
    if (isNew) glGenTextures(1, &m_uTexture);
    if (isNew || m_bChanged) {
        cache.EditTexture(unit, m_uTexture);
        Upload(isNew);
        m_bChanged = m_bHasMipmaps = false;
    }
    sampling = Limit(sampling);
    if (sampling.mipmaps && !m_bHasMipmaps) {
        cache.EditTexture(unit, m_uTexture);
        glGenerateMipmap(GL_TEXTURE_2D);
        m_bHasMipmaps = true;
    }
    if (m_sampling != sampling) {
        cache.EditTexture(unit, m_uTexture);
        LoadSampling(sampling, m_sampling.value_or(Sampling()).anisotropy);
        m_sampling = sampling;
    }
    cache.BindTexture(unit, m_uTexture);
    return m_uTexture;
}

void GLTexture::Upload(bool /*whole*/) {
    if (m_image.IsEmpty()) m_image = Image::Load(m_strFileName).value_or(Image(1, 1));
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, m_image.GetWidth(), m_image.GetHeight(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 m_image.GetRow(0));
    if (!m_strFileName.empty()) m_image = {};
}

void GLTexture::ReleaseGl() {
    if (m_uTexture) glDeleteTextures(1, &m_uTexture);
    m_uTexture = 0;
    m_sampling.reset();
}

}  // namespace X7
