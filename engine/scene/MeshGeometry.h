// The content of a mesh, apart from any device: its vertex streams and indices, their node format, and what is derived
// from them. After Rebuild every stream is empty or has one element for each vertex.
#pragma once

#include <optional>
#include <span>

#include "engine/basic/Array.h"
#include "engine/basic/BoundingBox.h"
#include "engine/basic/Matrix.h"
#include "engine/basic/String.h"
#include "engine/render/RenderTypes.h"

namespace X7 {

class TreeNode;

// As nodes name them, such as "Triangle Strip".
const char* PrimitiveTypeName(PrimitiveType type);
std::optional<PrimitiveType> PrimitiveTypeFromName(const String& name);

// The streams that skinning changes.
struct MeshShape {
    Array<Vector3f> positions;
    Array<Vector3f> normals;
    Array<Vector3f> tangents;
};

struct MeshGeometry : MeshShape {
    void Read(const TreeNode& node);
    void Write(TreeNode& node) const;
    // Drops the streams of a wrong length, and derives the rest of the fields.
    void Rebuild();
    // A bone index past `bones` stands for the identity.
    void Deform(std::span<const Matrix43> bones, MeshShape& deformed) const;

    size_t GetVertexCount() const;
    bool HasGeometry() const { return positions.HasItems() && indices.HasItems(); }

    Array<Vector2f> texCoords0;
    Array<Color4ub> boneIndices;
    Array<Color4f> boneWeights;
    Array<uint16_t> indices;
    PrimitiveType primitiveType = PrimitiveType::Triangles;
    // False when the normals came from a node.
    bool normalsGenerated = true;

    // The most weights that any vertex uses.
    int influences = 0;
    bool indicesInRange = true;
    BoundingBox bounds;

private:
    void _DropMisfitStreams();
    void _ComputeNormalsAndTangents();
    void _ShareNormalsOfCoincidentVertices();
};

}  // namespace X7
