// The keeping half of the graphics device: the frame, questions about what is on the screen, and named resources.
// Names compare without case. ReleaseAll deletes the named resources, so whoever may outlive it holds a GUtWeak.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/basic/Vector.h"
#include "engine/render/RenderTypes.h"

namespace X7 {

class IFont;
class Image;
class IMaterial;
class IShader;
class ITechnique;
class ITexture;
class IVBO;

class IGraphicsManager {
public:
    virtual ~IGraphicsManager() = default;

    // Main thread only.

    // The window calls these around the life of its rendering context. Resources outlast the context.
    virtual bool AttachContext(Vector2i clientSize) = 0;
    virtual void DetachContext() = 0;
    // Such as "llvmpipe"; empty without a context.
    virtual std::string GetRendererName() const = 0;

    // Runs the queued work.
    virtual void BeginFrame() = 0;
    virtual void EndFrame() = 0;
    // Colour is cleared to the background colour, or to the skybox.
    virtual void Clear(bool color = true, bool depth = true, bool stencil = true) = 0;
    // A built-in shape at the world matrix. Returns the number of primitives.
    virtual int DrawGizmo(Gizmo kind) = 0;
    virtual FrameStats GetFrameStats() const = 0;

    // Whether the point, in scene coordinates, is on the screen and behind nothing drawn so far.
    virtual bool IsPointVisible(const Vector3f& point) = 0;
    // The scene point that was last drawn at that pixel, counted from the top left; on the far plane where none was.
    virtual Vector3f ConvertTo3D(Vector2i screenPoint) = 0;
    // What has been drawn into the target. For the window, call it before the buffers are swapped.
    virtual Image ReadPixels() = 0;

    // Deletes the techniques, materials, textures, shaders and fonts, and drops the queued work.
    virtual void ReleaseAll() = 0;

    // Any thread.

    // For the main thread, at its next BeginFrame.
    virtual void QueueWork(std::function<void()> work) = 0;

    // All are null for an empty name. A file that is missing or damaged is logged and gives null.
    // A well-known technique is created with its preset states.
    virtual ITechnique* GetTechnique(std::string_view name, bool create = true) = 0;
    virtual IMaterial* GetMaterial(std::string_view name, bool create = true) = 0;
    virtual void DeleteMaterial(IMaterial* material) = 0;
    virtual IShader* GetShader(std::string_view name, bool create = true) = 0;
    // The name is the image file's, with or without its extension.
    virtual ITexture* GetTexture(std::string_view name, bool create = true) = 0;
    // The texture of that name; a new one is empty and reads no file.
    virtual ITexture* CreateTexture(std::string_view name) = 0;
    // A face and optionally a size, as in "Global 15". A face that names no font file is the default face.
    virtual IFont* GetFont(std::string_view name, bool create = true) = 0;

    virtual bool AreVertexBuffersSupported() const = 0;
    // The buffer lives until it is destroyed here, or the device is.
    virtual IVBO* CreateVertexBuffer() = 0;
    virtual void DestroyVertexBuffer(IVBO* buffer) = 0;
};

}  // namespace X7
