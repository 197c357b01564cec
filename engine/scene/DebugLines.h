// Draws plain lines in the middle of a pass, for looking into models, and gives the pass its states back afterwards.
#pragma once

#include <span>

#include "engine/render/IGraphics.h"

namespace X7 {

class DebugLines {
public:
    DebugLines(IGraphics& graphics, const ITechnique& technique)
        : m_graphics(graphics), m_technique(technique), m_bStencilTest(graphics.GetStencilTest()) {
        graphics.ApplyTechnique(nullptr);
        graphics.ApplyMaterial(nullptr);
        graphics.SetLighting(false);
        graphics.SetDepthWrite(true);
        graphics.SetDepthTest(true);
        graphics.SetStencilTest(false);
    }

    ~DebugLines() {
        m_graphics.SetStencilTest(m_bStencilTest);
        m_graphics.SetColor({1, 1, 1});
        m_graphics.ApplyTechnique(&m_technique);
    }

    DebugLines(const DebugLines&) = delete;
    DebugLines& operator=(const DebugLines&) = delete;

    // Two ends for each line, at the device's world matrix.
    int Draw(std::span<const Vector3f> ends, const Color4f& color) {
        m_graphics.SetColor(color);
        m_graphics.DisableVertexAttributes();
        m_graphics.SetVertexAttribute(Attribute::Position, ends.data(), DataType::Float, 3, sizeof(Vector3f));
        return m_graphics.DrawArrays(PrimitiveType::Lines, static_cast<int>(ends.size()));
    }

private:
    IGraphics& m_graphics;
    const ITechnique& m_technique;
    bool m_bStencilTest;
};

}  // namespace X7
