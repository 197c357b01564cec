#include "engine/render/GLVertexBuffer.h"

#include <algorithm>

#include <epoxy/gl.h>

namespace X7 {

void* GLVertexBuffer::Map(size_t bytes, Kind kind, bool stream) {
    m_bytes.resize(bytes);
    m_kind = kind;
    m_bStream = stream;
    m_bChanged = true;
    return m_bytes.data();
}

void GLVertexBuffer::SetData(const void* data, size_t bytes, Kind kind, bool stream) {
    std::copy_n(static_cast<const std::byte*>(data), bytes, static_cast<std::byte*>(Map(bytes, kind, stream)));
}

void GLVertexBuffer::Release() {
    const std::lock_guard lock(m_lock);
    m_bytes = std::vector<std::byte>();
    m_bChanged = true;
}

GLName GLVertexBuffer::Prepare(GLStateCache& cache, size_t bytesNeeded) {
    const std::lock_guard lock(m_lock);
    if (m_bChanged || m_uBuffer == 0) {
        if (m_uBuffer == 0) glGenBuffers(1, &m_uBuffer);
        cache.BindBuffer(m_kind, m_uBuffer);
        glBufferData(m_kind == Kind::Index ? GL_ELEMENT_ARRAY_BUFFER : GL_ARRAY_BUFFER, m_bytes.size(), m_bytes.data(),
                     m_bStream ? GL_STREAM_DRAW : GL_STATIC_DRAW);
        m_bChanged = false;
    }
    return bytesNeeded <= m_bytes.size() ? m_uBuffer : 0;
}

void GLVertexBuffer::ReleaseGl() {
    if (m_uBuffer) glDeleteBuffers(1, &m_uBuffer);
    m_uBuffer = 0;
}

}  // namespace X7
