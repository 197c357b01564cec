// The small types that drawing is described in. Scripts and data files rely on the numbers of the enumerations.
#pragma once

#include <cstdint>

#include "engine/basic/Color.h"
#include "engine/basic/Vector.h"

namespace X7 {

enum class PrimitiveType { Lines, LineStrip, Triangles, TriangleStrip, TriangleFan, Quads, QuadStrip, Points };

// What the draw counters add for that many vertices. A quad counts as its two triangles.
constexpr int CountPrimitives(PrimitiveType type, int vertices) {
    switch (type) {
        case PrimitiveType::Lines:
        case PrimitiveType::Quads: return vertices / 2;
        case PrimitiveType::LineStrip: return vertices < 1 ? 0 : vertices - 1;
        case PrimitiveType::Triangles: return vertices / 3;
        case PrimitiveType::TriangleStrip:
        case PrimitiveType::TriangleFan:
        case PrimitiveType::QuadStrip: return vertices < 2 ? 0 : vertices - 2;
        case PrimitiveType::Points: return vertices;
    }
    return 0;
}

enum class Attribute {
    Position = 0,
    Tangent = 1,
    Normal = 2,
    Color = 3,
    BoneWeight = 6,
    BoneIndex = 7,
    TexCoord0 = 8,
    TexCoord1 = 9,
};

enum class DataType { UnsignedByte = 0x1401, Float = 0x1406 };

enum class Blending { None, Alpha, Add, Subtract, Modulate };
enum class Culling { None, Back, Front };
enum class Sorting { None, FrontToBack, BackToFront };
enum class Projection { Screen, Perspective };
enum class Gizmo { Axes = 5 };

// A corner of a quad on the screen, in pixels from the top left.
struct Vertex2D {
    Vector2f position;
    Vector2f texCoord;
    Color4ub color;
};

// Since the manager's last BeginFrame.
struct FrameStats {
    int drawCalls = 0;
    int primitives = 0;
};

}  // namespace X7
