// Textured, coloured quads in scene coordinates that are drawn with one call: particles and glyphs.
#pragma once

#include <array>
#include <vector>

#include "engine/basic/Color.h"

namespace X7 {

class IGraphics;

class QuadBatch {
public:
    // Top left, bottom left, bottom right, top right.
    using Corners = std::array<Vector3f, 4>;

    // Sets the states that such quads share. It comes before the caller's own states and Draw.
    static void Prepare(IGraphics& graphics);

    bool IsEmpty() const { return m_aVertices.empty(); }
    // Keeps the storage.
    void Clear() { m_aVertices.clear(); }
    // The texture coordinates are those of the first and the third corner.
    void Add(const Corners& corners, Vector2f topLeft, Vector2f bottomRight, Color4ub color);
    // With the bound texture. Returns the number of primitives.
    int Draw(IGraphics& graphics) const;

private:
    struct Vertex {
        Vector3f position;
        Vector2f texCoord;
        Color4ub color;
    };

    std::vector<Vertex> m_aVertices;
};

}  // namespace X7
