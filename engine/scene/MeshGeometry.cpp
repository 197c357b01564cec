#include "engine/scene/MeshGeometry.h"

#include "engine/basic/TreeNode.h"

namespace X7 {
namespace {

// By PrimitiveType.
constexpr const char* kPrimitiveNames[] = {"Lines",        "Line Strip", "Triangles",  "Triangle Strip",
                                           "Triangle Fan", "Quads",      "Quad Strip", "Points"};

template <class T>
bool ReadArray(const TreeNode& node, Array<T>& out) {
    const Array<T>* const values = node.GetValue().AsArray<T>();
    if (values) out = *values;
    return values != nullptr;
}

template <class T>
void WriteArray(TreeNode& parent, const char* key, const Array<T>& values) {
    if (values.HasItems()) parent.AddChild(key).GetValue().MakeArray<T>() = values;
}

// A node keeps every group of four floats as a Quaternion.
void ReadWeights(const TreeNode& node, Array<Color4f>& out) {
    const Array<Quaternion>* const values = node.GetValue().AsArray<Quaternion>();
    if (!values) return;
    out.Clear();
    for (const Quaternion& value : *values) out.Add({value.x, value.y, value.z, value.w});
}

// Up to the last one that is not zero.
int CountWeights(const Color4f& weights) {
    return weights.a != 0.0f ? 4 : weights.b != 0.0f ? 3 : weights.g != 0.0f ? 2 : weights.r != 0.0f ? 1 : 0;
}

Matrix43 BlendBones(std::span<const Matrix43> bones, Color4ub indices, const Color4f& weights, int count) {
    static constexpr Matrix43 kIdentity;
    const std::pair<uint8_t, float> influences[] = {
        {indices.r, weights.r}, {indices.g, weights.g}, {indices.b, weights.b}, {indices.a, weights.a}};
    Matrix43 blend;
    if (count > 0) std::ranges::fill(blend.m, 0.0f);
    for (const auto& [index, weight] : std::span(influences).first(count)) {
        const Matrix43& bone = index < bones.size() ? bones[index] : kIdentity;
        for (size_t i = 0; i < std::size(blend.m); ++i) blend.m[i] += bone.m[i] * weight;
    }
    return blend;
}

}  // namespace

const char* PrimitiveTypeName(PrimitiveType type) {
    const auto index = static_cast<size_t>(type);
    return index < std::size(kPrimitiveNames) ? kPrimitiveNames[index] : "Unknown";
}

std::optional<PrimitiveType> PrimitiveTypeFromName(const String& name) {
    for (size_t i = 0; i < std::size(kPrimitiveNames); ++i) {
        if (name == kPrimitiveNames[i]) return static_cast<PrimitiveType>(i);
    }
    return std::nullopt;
}

void MeshGeometry::Read(const TreeNode& node) {
    for (const TreeNode& child : node.Children()) {
        const String& key = child.GetName();
        if (key == "Vertices") ReadArray(child, positions);
        if (key == "Normals" && ReadArray(child, normals)) normalsGenerated = false;
        if (key == "TexCoords 0") ReadArray(child, texCoords0);
        if (key == "Bone Weights") ReadWeights(child, boneWeights);
        if (key == "Bone Indices") ReadArray(child, boneIndices);
        if (const std::optional<PrimitiveType> type = PrimitiveTypeFromName(key)) {
            primitiveType = *type;
            ReadArray(child, indices);
        }
    }
}

void MeshGeometry::Write(TreeNode& node) const {
    WriteArray(node, "Vertices", positions);
    if (!normalsGenerated) WriteArray(node, "Normals", normals);
    WriteArray(node, "TexCoords 0", texCoords0);
    if (influences > 0) {
        Array<Quaternion>& weights = node.AddChild("Bone Weights").GetValue().MakeFloat4Array();
        for (const Color4f& weight : boneWeights) weights.Add({weight.r, weight.g, weight.b, weight.a});
        WriteArray(node, "Bone Indices", boneIndices);
    }
    WriteArray(node, PrimitiveTypeName(primitiveType), indices);
}

size_t MeshGeometry::GetVertexCount() const {
    if (positions.HasItems()) return positions.GetCount();
    return normals.HasItems() ? normals.GetCount() : texCoords0.GetCount();
}

void MeshGeometry::Rebuild() {
    _DropMisfitStreams();
    indicesInRange = std::ranges::all_of(indices, [this](uint16_t index) { return index < positions.GetCount(); });

    if (normalsGenerated) normals.Clear();
    tangents.Clear();
    _ComputeNormalsAndTangents();

    influences = 0;
    for (const Color4f& weights : boneWeights) influences = std::max(influences, CountWeights(weights));
    bounds.Clear();
    for (const Vector3f& position : positions) bounds.AddPoint(position);
}

void MeshGeometry::_DropMisfitStreams() {
    const size_t count = GetVertexCount();
    if (normals.GetCount() != count) {
        normals.Free();
        normalsGenerated = true;
    }
    if (texCoords0.GetCount() != count) texCoords0.Free();
    if (boneIndices.GetCount() != count || boneWeights.GetCount() != count) {
        boneIndices.Free();
        boneWeights.Free();
    }
}

void MeshGeometry::_ComputeNormalsAndTangents() {
    const bool isSurface = primitiveType != PrimitiveType::Points && primitiveType != PrimitiveType::Lines &&
                           primitiveType != PrimitiveType::LineStrip;
    if (positions.IsEmpty() || texCoords0.IsEmpty() || !isSurface) return;
    const size_t count = positions.GetCount();
    normals.Resize(count);
    std::vector<Vector3f> bitangents(count);

    const bool hasFaces = primitiveType == PrimitiveType::Triangles && indicesInRange;
    for (size_t first = 0; hasFaces && first + 3 <= indices.GetCount(); first += 3) {
        const std::span<const uint16_t> face(&indices[first], 3);
        const Vector3f edge1 = positions[face[1]] - positions[face[0]];
        const Vector3f edge2 = positions[face[2]] - positions[face[0]];
        const Vector2f uv1 = texCoords0[face[1]] - texCoords0[face[0]];
        const Vector2f uv2 = texCoords0[face[2]] - texCoords0[face[0]];
        const float uvArea = uv1.x * uv2.y - uv2.x * uv1.y;
        for (const uint16_t vertex : face) {
            if (normalsGenerated) normals[vertex] += Cross(edge1, edge2);
            if (!IsZero(uvArea)) bitangents[vertex] += (edge2 * uv1.x - edge1 * uv2.x) / uvArea;
        }
    }
    if (normalsGenerated) _ShareNormalsOfCoincidentVertices();
    for (size_t i = 0; i < count; ++i) tangents.Add(Cross(bitangents[i], normals[i]).Normalized());
}

// Vertices that coincide lie next to each other once they are sorted along a line, which spares comparing all pairs.
// The line is askew so that the rows of a regular grid do not fall together.
void MeshGeometry::_ShareNormalsOfCoincidentVertices() {
    constexpr double kSlopeY = std::numbers::sqrt2;
    constexpr double kSlopeZ = std::numbers::pi;
    constexpr double kReach = kTolerance * (1 + kSlopeY + kSlopeZ);
    std::vector<std::pair<double, size_t>> line;
    for (size_t i = 0; i < positions.GetCount(); ++i) {
        const double place = positions[i].x + positions[i].y * kSlopeY + positions[i].z * kSlopeZ;
        if (std::isfinite(place)) line.emplace_back(place, i);
    }
    std::ranges::sort(line);

    std::vector<bool> done(positions.GetCount());
    std::vector<size_t> group;
    for (auto first = line.begin(); first != line.end(); ++first) {
        if (done[first->second]) continue;
        group.clear();
        Vector3f sum;
        for (auto other = first; other != line.end() && other->first - first->first <= kReach; ++other) {
            if (positions[other->second] != positions[first->second]) continue;
            group.push_back(other->second);
            sum += normals[other->second];
        }
        for (const size_t vertex : group) {
            normals[vertex] = sum.Normalized();
            done[vertex] = true;
        }
    }
}

void MeshGeometry::Deform(std::span<const Matrix43> bones, MeshShape& deformed) const {
    deformed = *this;
    for (size_t i = 0; i < std::min(positions.GetCount(), boneWeights.GetCount()); ++i) {
        const int count = CountWeights(boneWeights[i]);
        const Matrix43 blend = BlendBones(bones, boneIndices[i], boneWeights[i], count);
        deformed.positions[i] *= blend;
        for (Array<Vector3f>* const directions : {&deformed.normals, &deformed.tangents}) {
            if (directions->IsEmpty()) continue;
            const Vector3f turned = blend.TransformDirection(directions->At(i));
            directions->At(i) = count > 1 ? turned.Normalized() : turned;
        }
    }
}

}  // namespace X7
