// Vertices or indices kept by the graphics device. Any thread may fill one: the device takes the bytes at the next
// draw that uses it. They outlast ReleaseAll and the rendering context.
#pragma once

#include <cstddef>

namespace X7 {

class IVBO {
public:
    enum class Kind { Vertex = 1, Index = 2 };

    virtual ~IVBO() = default;

    // Either Lock, Map, write, Unmap; or Lock, SetData, Unlock.
    virtual void Lock() = 0;
    virtual void Unlock() = 0;
    // `stream` says that the content changes every frame.
    virtual void* Map(size_t bytes, Kind kind, bool stream = false) = 0;
    // Releases the lock too.
    virtual void Unmap() = 0;
    virtual void SetData(const void* data, size_t bytes, Kind kind, bool stream = false) = 0;

    // Frees the storage and keeps the object. It takes the lock itself.
    virtual void Release() = 0;
};

}  // namespace X7
