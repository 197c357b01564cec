// A named piece of geometry. It keeps itself in the device's buffers, can be deformed by bones on the processor, and
// draws itself with whatever material is applied. A loader thread may load it while the main thread draws it.
#pragma once

#include "engine/scene/MeshGeometry.h"
#include "zumi/Utility/GUtWeak.h"

namespace X7 {

class IGraphics;
class IVBO;

class Mesh {
public:
    explicit Mesh(String name) : m_strName(std::move(name)) {}
    ~Mesh();
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;

    const String& GetName() const { return m_strName; }

    // Without `force`, a mesh that has geometry stays as it is.
    bool Load(const TreeNode& node, bool force = false);
    // Appends a "Mesh" node; false without geometry.
    bool Save(TreeNode& parent) const;
    // Derives and uploads everything anew, on request the normals that were loaded too.
    void Rebuild(bool recomputeNormals);
    // Empties the mesh and frees its buffers' storage.
    void Release();

    // Deforms what Draw shows; into a buffer once several `users` draw it. A `pose` other than 0 names these matrices,
    // and a mesh that is in that pose already has nothing to do.
    void Skin(IGraphics* graphics, std::span<const Matrix43> bones, int users, uint64_t pose = 0);
    void DiscardSkin();
    // Returns the number of primitives. A mesh with an index past its vertices draws nothing.
    int Draw(IGraphics* graphics);

    size_t GetVertexCount() const;
    int GetInfluences() const;
    bool HasGeometry() const;
    bool HasIndices() const;
    int GetPrimitiveCount() const;
    size_t GetMemorySize() const;
    // Of the undeformed vertices.
    BoundingBox GetBounds() const;

private:
    enum class SkinPlace { None, Memory, Buffer };

    // A device's buffer, made when it is first filled.
    struct Buffer {
        IVBO* object = nullptr;
        bool filled = false;
    };

    void _Replace(MeshGeometry geometry);
    void _UseDevice(IGraphics* graphics);
    bool _Create(Buffer& buffer);
    void _Upload();
    void _SetAttributes();

    const String m_strName;
    SpinLock m_lock;
    MeshGeometry m_geometry;

    MeshShape m_skinned;
    SkinPlace m_skinPlace = SkinPlace::None;
    uint64_t m_uPose = 0;

    GUtWeak<IGraphics> m_pGraphics;
    Buffer m_static;
    Buffer m_dynamic;
    Buffer m_indices;
};

}  // namespace X7
