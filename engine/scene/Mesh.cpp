#include "engine/scene/Mesh.h"

#include <array>

#include "engine/basic/Log.h"
#include "engine/basic/TreeNode.h"
#include "engine/render/IGraphics.h"
#include "engine/render/IVBO.h"

namespace X7 {
namespace {

struct Stream {
    template <class T>
    Stream(Attribute attribute, const Array<T>& values, DataType type = DataType::Float)
        : attribute(attribute),
          type(type),
          bytes(std::as_bytes(std::span(values.GetData(), values.GetCount()))),
          elementSize(values.HasItems() ? sizeof(T) : 0) {}

    int GetComponents() const { return type == DataType::Float ? elementSize / int{sizeof(float)} : elementSize; }

    Attribute attribute;
    DataType type;
    std::span<const std::byte> bytes;
    int elementSize;  // 0 when the mesh lacks the stream
};

std::array<Stream, 3> GetShapeStreams(const MeshShape& shape) {
    return {{{Attribute::Position, shape.positions},
             {Attribute::Normal, shape.normals},
             {Attribute::Tangent, shape.tangents}}};
}

std::array<Stream, 6> GetAllStreams(const MeshGeometry& geometry) {
    const auto [positions, normals, tangents] = GetShapeStreams(geometry);
    return {{positions,
             normals,
             tangents,
             {Attribute::TexCoord0, geometry.texCoords0},
             {Attribute::BoneIndex, geometry.boneIndices, DataType::UnsignedByte},
             {Attribute::BoneWeight, geometry.boneWeights}}};
}

// A buffer holds the streams vertex by vertex, in the order given.
int GetStride(std::span<const Stream> streams) {
    int stride = 0;
    for (const Stream& stream : streams) stride += stream.elementSize;
    return stride;
}

void Interleave(std::span<const Stream> streams, size_t vertexCount, IVBO& buffer, bool changesOften) {
    buffer.Lock();
    auto* out = static_cast<std::byte*>(buffer.Map(GetStride(streams) * vertexCount, IVBO::Kind::Vertex, changesOften));
    for (size_t vertex = 0; vertex < vertexCount; ++vertex) {
        for (const Stream& stream : streams)
            out = std::copy_n(stream.bytes.data() + vertex * stream.elementSize, stream.elementSize, out);
    }
    buffer.Unmap();
}

// From memory when there is no buffer.
void Feed(IGraphics& graphics, std::span<const Stream> streams, IVBO* buffer) {
    const int stride = GetStride(streams);
    size_t offset = 0;
    for (const Stream& stream : streams) {
        if (stream.elementSize == 0) continue;
        const int components = stream.GetComponents();
        if (buffer) {
            graphics.SetVertexAttribute(stream.attribute, buffer, offset, stream.type, components, stride);
        } else {
            graphics.SetVertexAttribute(stream.attribute, stream.bytes.data(), stream.type, components,
                                        stream.elementSize);
        }
        offset += stream.elementSize;
    }
}

}  // namespace

Mesh::~Mesh() {
    _UseDevice(nullptr);
}

// The work is done outside the lock, so that the main thread goes on drawing meanwhile.
bool Mesh::Load(const TreeNode& node, bool force) {
    if (!force && HasGeometry()) return true;
    MeshGeometry geometry;
    geometry.Read(node);
    geometry.Rebuild();
    if (!geometry.indicesInRange) Log("Mesh '%s' has an index past its vertices; not drawn", m_strName.c_str());

    const std::lock_guard lock(m_lock);
    _Replace(std::move(geometry));
    return true;
}

bool Mesh::Save(TreeNode& parent) const {
    const std::lock_guard lock(m_lock);
    if (m_geometry.HasGeometry()) m_geometry.Write(parent.AddChild("Mesh", m_strName));
    return m_geometry.HasGeometry();
}

void Mesh::Rebuild(bool recomputeNormals) {
    const std::lock_guard lock(m_lock);
    m_geometry.normalsGenerated |= recomputeNormals;
    m_geometry.Rebuild();
    _Replace(std::move(m_geometry));
}

void Mesh::Release() {
    const std::lock_guard lock(m_lock);
    _Replace({});
    for (const Buffer* buffer : {&m_indices, &m_dynamic, &m_static}) {
        if (m_pGraphics && buffer->object) buffer->object->Release();
    }
}

void Mesh::_Replace(MeshGeometry geometry) {
    m_geometry = std::move(geometry);
    m_skinned = {};
    m_skinPlace = SkinPlace::None;
    m_static.filled = m_indices.filled = false;
}

// Buffers belong to the device that made them.
void Mesh::_UseDevice(IGraphics* graphics) {
    if (graphics == m_pGraphics) return;
    for (Buffer* buffer : {&m_indices, &m_dynamic, &m_static}) {
        if (m_pGraphics && buffer->object) m_pGraphics->DestroyVertexBuffer(buffer->object);
        *buffer = {};
    }
    if (m_skinPlace == SkinPlace::Buffer) m_skinPlace = SkinPlace::Memory;
    m_pGraphics = graphics;
}

bool Mesh::_Create(Buffer& buffer) {
    if (!buffer.object && m_pGraphics->AreVertexBuffersSupported()) buffer.object = m_pGraphics->CreateVertexBuffer();
    return buffer.object != nullptr;
}

void Mesh::Skin(IGraphics* graphics, std::span<const Matrix43> bones, int users, uint64_t pose) {
    const std::lock_guard lock(m_lock);
    if (m_geometry.positions.IsEmpty() || m_geometry.influences == 0) return;
    if (m_skinPlace != SkinPlace::None && pose != 0 && pose == m_uPose) return;
    m_geometry.Deform(bones, m_skinned);
    m_uPose = pose;
    m_skinPlace = SkinPlace::Memory;
    if (!graphics) return;

    _UseDevice(graphics);
    if (m_dynamic.object || (users > 1 && _Create(m_dynamic))) {
        Interleave(GetShapeStreams(m_skinned), m_geometry.GetVertexCount(), *m_dynamic.object, true);
        m_skinPlace = SkinPlace::Buffer;
    }
}

void Mesh::DiscardSkin() {
    const std::lock_guard lock(m_lock);
    m_skinPlace = SkinPlace::None;
}

void Mesh::_Upload() {
    if (!m_static.filled && _Create(m_static)) {
        Interleave(GetAllStreams(m_geometry), m_geometry.GetVertexCount(), *m_static.object, false);
        m_static.filled = true;
    }
    if (!m_indices.filled && _Create(m_indices)) {
        const Array<uint16_t>& indices = m_geometry.indices;
        m_indices.object->Lock();
        m_indices.object->SetData(indices.GetData(), indices.GetCount() * sizeof(uint16_t), IVBO::Kind::Index);
        m_indices.object->Unlock();
        m_indices.filled = true;
    }
}

void Mesh::_SetAttributes() {
    IGraphics& graphics = *m_pGraphics;
    graphics.DisableVertexAttributes();
    Feed(graphics, GetAllStreams(m_geometry), m_static.object);
    if (m_skinPlace == SkinPlace::None) return;

    Feed(graphics, GetShapeStreams(m_skinned), m_skinPlace == SkinPlace::Buffer ? m_dynamic.object : nullptr);
    // A bone shader that has too few bones for the model must not apply the weights a second time.
    graphics.DisableVertexAttribute(Attribute::BoneWeight);
}

int Mesh::Draw(IGraphics* graphics) {
    const std::lock_guard lock(m_lock);
    if (!graphics || !m_geometry.HasGeometry() || !m_geometry.indicesInRange) return 0;
    _UseDevice(graphics);
    _Upload();
    _SetAttributes();
    const int count = static_cast<int>(m_geometry.indices.GetCount());
    if (m_indices.object) return graphics->DrawIndexed(m_indices.object, m_geometry.primitiveType, count);
    return graphics->DrawIndexed(m_geometry.indices.GetData(), m_geometry.primitiveType, count);
}

size_t Mesh::GetVertexCount() const {
    const std::lock_guard lock(m_lock);
    return m_geometry.GetVertexCount();
}

int Mesh::GetInfluences() const {
    const std::lock_guard lock(m_lock);
    return m_geometry.influences;
}

bool Mesh::HasGeometry() const {
    const std::lock_guard lock(m_lock);
    return m_geometry.HasGeometry();
}

bool Mesh::HasIndices() const {
    const std::lock_guard lock(m_lock);
    return m_geometry.indices.HasItems();
}

int Mesh::GetPrimitiveCount() const {
    const std::lock_guard lock(m_lock);
    return CountPrimitives(m_geometry.primitiveType, static_cast<int>(m_geometry.indices.GetCount()));
}

size_t Mesh::GetMemorySize() const {
    const std::lock_guard lock(m_lock);
    return GetStride(GetAllStreams(m_geometry)) * m_geometry.GetVertexCount() +
           m_geometry.indices.GetCount() * sizeof(uint16_t);
}

BoundingBox Mesh::GetBounds() const {
    const std::lock_guard lock(m_lock);
    return m_geometry.bounds;
}

}  // namespace X7
