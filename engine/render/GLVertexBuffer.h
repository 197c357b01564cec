// A vertex or index buffer of the OpenGL device. It keeps its bytes in memory too, which is what lets loader threads
// fill it and lets it outlast a context.
#pragma once

#include <cstddef>
#include <mutex>
#include <vector>

#include "engine/render/GLStateCache.h"
#include "engine/render/IVBO.h"

namespace X7 {

class GLVertexBuffer : public IVBO {
public:
    ~GLVertexBuffer() override { ReleaseGl(); }

    void Lock() override { m_lock.lock(); }
    void Unlock() override { m_lock.unlock(); }
    void* Map(size_t bytes, Kind kind, bool stream = false) override;
    void Unmap() override { Unlock(); }
    void SetData(const void* data, size_t bytes, Kind kind, bool stream = false) override;
    void Release() override;

    // Main thread. Uploads what changed; 0 when the buffer holds fewer bytes than are needed.
    GLName Prepare(GLStateCache& cache, size_t bytesNeeded);
    void ReleaseGl();

private:
    std::mutex m_lock;
    std::vector<std::byte> m_bytes;
    Kind m_kind = Kind::Vertex;
    bool m_bStream = false;
    bool m_bChanged = false;
    GLName m_uBuffer = 0;
};

}  // namespace X7
