// The drawing half of the graphics device: render states, matrices, lights and draw calls. Main thread only, except
// for Load and Save. Setters merely note the value; a draw passes on what differs from the previous draw, so callers
// need not remember what is set. Without a rendering context nothing is drawn.
#pragma once

#include <cstdint>
#include <span>

#include "engine/basic/Color.h"
#include "engine/basic/Matrix.h"
#include "engine/basic/Vector.h"
#include "engine/render/RenderTypes.h"

namespace X7 {

class ILight;
class IMaterial;
class ITechnique;
class ITexture;
class IVBO;
class TreeNode;

class IGraphicsController {
public:
    static constexpr int kMaxLights = 8;

    virtual ~IGraphicsController() = default;

    // Reads a "Graphics" node, and appends one to `parent`. See docs/graphics.md.
    virtual bool Load(const TreeNode& node, bool force = false) = 0;
    virtual bool Save(TreeNode& parent) const = 0;

    // The size of the window's client area.
    virtual void SetViewport(Vector2i size) = 0;
    virtual Vector2i GetViewport() const = 0;
    // Draws go into the texture, at its size; with null, into the window again.
    virtual void SetRenderTarget(ITexture* target) = 0;

    // Near plane, far plane, and field of view in degrees, which is clamped to 1..180.
    virtual void SetCameraRange(const Vector3f& range) = 0;
    virtual void SetCameraOrientation(const Vector3f& eye, const Vector3f& direction, const Vector3f& up) = 0;
    virtual const Vector3f& GetCameraRange() const = 0;
    virtual const Vector3f& GetEyePosition() const = 0;
    virtual const Vector3f& GetViewDirection() const = 0;

    // The camera's perspective, or pixels from the top left. It also resets the world matrix.
    virtual void SetProjection(Projection projection) = 0;
    // These three are always the camera's, whichever projection is set.
    virtual const Matrix44& GetViewProjectionMatrix() const = 0;
    virtual const Matrix44& GetViewMatrix() const = 0;
    virtual const Matrix43& GetInverseViewRotation() const = 0;

    virtual void SetWorldMatrix(const Matrix44& world) = 0;
    virtual const Matrix44& GetWorldMatrix() const = 0;
    // Vertices are in scene coordinates again.
    virtual void ResetWorldMatrix() = 0;
    // Takes vertices straight to view space, until the world matrix is next set or the view matrix is reloaded.
    virtual void SetViewWorldMatrix(const Matrix44& viewWorld) = 0;
    void ReloadViewMatrix() { ResetWorldMatrix(); }

    // The record is copied. Null switches the light off; an index past kMaxLights is ignored.
    virtual void SetLight(int index, const ILight* light) = 0;

    // `mirror` swaps front and back face culling. Null ends the technique and leaves its states.
    virtual void ApplyTechnique(const ITechnique* technique, bool mirror = false) = 0;
    // Sets the colour, surface, textures and shader of its method for the applied technique. False when it has no such
    // method or the shader is broken. Null leaves fixed shading without a texture.
    virtual bool ApplyMaterial(const IMaterial* material) = 0;
    // On unit 0; the other units are cleared.
    virtual void BindTexture(ITexture* texture) = 0;

    // For vertices without a colour of their own.
    virtual void SetColor(const Color4f& color) = 0;
    // The alpha-discard threshold: under the alpha test, fragments with at most this alpha are dropped.
    virtual void SetADT(float threshold) = 0;
    virtual void SetAlphaTest(bool on) = 0;
    virtual void SetBlending(Blending blending) = 0;
    virtual void SetCulling(Culling culling) = 0;
    virtual void SetLighting(bool on) = 0;
    virtual void SetDepthWrite(bool on) = 0;
    virtual void SetDepthTest(bool on) = 0;
    virtual void SetStencilTest(bool on) = 0;
    virtual bool GetStencilTest() const = 0;
    virtual void SetNormalize(bool on) = 0;

    // With a buffer, the data start `offset` bytes into it. Memory must stay valid until the draw. A null buffer or
    // pointer switches the attribute off.
    virtual void SetVertexAttribute(Attribute attribute, IVBO* buffer, size_t offset, DataType type, int components,
                                    int stride) = 0;
    virtual void SetVertexAttribute(Attribute attribute, const void* data, DataType type, int components,
                                    int stride) = 0;
    void DisableVertexAttribute(Attribute attribute) { SetVertexAttribute(attribute, nullptr, DataType::Float, 0, 0); }
    // Call this before setting the attributes of a draw: those of the previous one may point at freed memory.
    virtual void DisableVertexAttributes() = 0;

    // These return the number of primitives. The attributes stay set, except for the bone attributes, which a draw
    // uses up so that unskinned geometry need not know of them.
    virtual int DrawArrays(PrimitiveType type, int vertexCount) = 0;
    virtual int DrawIndexed(const uint16_t* indices, PrimitiveType type, int indexCount) = 0;
    virtual int DrawIndexed(IVBO* indices, PrimitiveType type, int indexCount) = 0;

    // One draw call of alpha-blended screen quads, four corners each; without a texture they are plain colour. It
    // neither uses nor changes the states set here, touches no depth and allocates nothing.
    virtual int DrawQuads2D(std::span<const Vertex2D> corners, ITexture* texture) = 0;
};

}  // namespace X7
