#include "engine/scene/QuadBatch.h"

#include "engine/render/IGraphics.h"

namespace X7 {

void QuadBatch::Prepare(IGraphics& graphics) {
    graphics.ResetWorldMatrix();
    graphics.ApplyMaterial(nullptr);
    graphics.SetADT(ByteToUnit(1));
}

void QuadBatch::Add(const Corners& corners, Vector2f topLeft, Vector2f bottomRight, Color4ub color) {
    m_aVertices.insert(m_aVertices.end(), {{corners[0], topLeft, color},
                                           {corners[1], {topLeft.x, bottomRight.y}, color},
                                           {corners[2], bottomRight, color},
                                           {corners[3], {bottomRight.x, topLeft.y}, color}});
}

int QuadBatch::Draw(IGraphics& graphics) const {
    if (IsEmpty()) return 0;
    const Vertex& first = m_aVertices.front();
    graphics.DisableVertexAttributes();
    graphics.SetVertexAttribute(Attribute::Position, &first.position, DataType::Float, 3, sizeof(Vertex));
    graphics.SetVertexAttribute(Attribute::TexCoord0, &first.texCoord, DataType::Float, 2, sizeof(Vertex));
    graphics.SetVertexAttribute(Attribute::Color, &first.color, DataType::UnsignedByte, 4, sizeof(Vertex));
    return graphics.DrawArrays(PrimitiveType::Quads, static_cast<int>(m_aVertices.size()));
}

}  // namespace X7
