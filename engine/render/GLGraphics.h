// The graphics device on OpenGL 2.1. The controller's setters fill a DrawState, and each draw hands that to the
// GLStateCache. Its sources are split by topic: drawing, the frame, resources and the "Graphics" node.
#pragma once

#include <deque>
#include <mutex>

#include "engine/basic/Array.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/GLStateCache.h"
#include "engine/render/IGraphics.h"
#include "engine/render/ITexture.h"

namespace X7 {

class GLShader;
class GLTexture;
class GLVertexBuffer;
class Material;
class Technique;
struct ShaderVariant;

class GLGraphics : public IGraphics {
public:
    GLGraphics();
    ~GLGraphics() override;

    bool Load(const TreeNode& node, bool force = false) override;
    bool Save(TreeNode& parent) const override;

    void SetViewport(Vector2i size) override;
    Vector2i GetViewport() const override { return m_vWindowSize; }
    void SetRenderTarget(ITexture* target) override;

    void SetCameraRange(const Vector3f& range) override;
    void SetCameraOrientation(const Vector3f& eye, const Vector3f& direction, const Vector3f& up) override;
    const Vector3f& GetCameraRange() const override { return m_camera.range; }
    const Vector3f& GetEyePosition() const override { return m_camera.eye; }
    const Vector3f& GetViewDirection() const override { return m_camera.direction; }

    void SetProjection(Projection projection) override;
    const Matrix44& GetViewProjectionMatrix() const override { return m_camera.viewProjection; }
    const Matrix44& GetViewMatrix() const override { return m_camera.view; }
    const Matrix43& GetInverseViewRotation() const override { return m_camera.inverseRotation; }
    void SetWorldMatrix(const Matrix44& world) override;
    const Matrix44& GetWorldMatrix() const override { return m_state.world; }
    void ResetWorldMatrix() override { SetWorldMatrix({}); }
    void SetViewWorldMatrix(const Matrix44& viewWorld) override { m_state.viewWorld = viewWorld; }

    void SetLight(int index, const ILight* light) override;
    void ApplyTechnique(const ITechnique* technique, bool mirror = false) override;
    bool ApplyMaterial(const IMaterial* material) override;
    void BindTexture(ITexture* texture) override { m_state.textures = {texture}; }

    void SetColor(const Color4f& color) override { m_state.color = color; }
    void SetADT(float threshold) override { m_state.raster.alphaThreshold = threshold; }
    void SetAlphaTest(bool on) override { m_state.raster.alphaTest = on; }
    void SetBlending(Blending blending) override { m_state.raster.blending = blending; }
    void SetCulling(Culling culling) override { m_state.raster.culling = culling; }
    void SetLighting(bool on) override { m_state.raster.lighting = on; }
    void SetDepthWrite(bool on) override { m_state.raster.depthWrite = on; }
    void SetDepthTest(bool on) override { m_state.raster.depthTest = on; }
    void SetStencilTest(bool on) override { m_state.raster.stencilTest = on; }
    bool GetStencilTest() const override { return m_state.raster.stencilTest; }
    void SetNormalize(bool on) override { m_state.raster.normalize = on; }

    void SetVertexAttribute(Attribute attribute, IVBO* buffer, size_t offset, DataType type, int components,
                            int stride) override;
    void SetVertexAttribute(Attribute attribute, const void* data, DataType type, int components, int stride) override;
    void DisableVertexAttributes() override { m_state.streams = {}; }
    int DrawArrays(PrimitiveType type, int vertexCount) override;
    int DrawIndexed(const uint16_t* indices, PrimitiveType type, int indexCount) override;
    int DrawIndexed(IVBO* indices, PrimitiveType type, int indexCount) override;
    int DrawQuads2D(std::span<const Vertex2D> corners, ITexture* texture) override;

    bool AttachContext(Vector2i clientSize) override;
    void DetachContext() override;
    std::string GetRendererName() const override { return m_context ? m_context->rendererName : std::string(); }

    void BeginFrame() override;
    // The window swaps the buffers; nothing is left to do here.
    void EndFrame() override {}
    void Clear(bool color = true, bool depth = true, bool stencil = true) override;
    int DrawGizmo(Gizmo kind) override;
    FrameStats GetFrameStats() const override { return m_stats; }
    bool IsPointVisible(const Vector3f& point) override;
    Vector3f ConvertTo3D(Vector2i screenPoint) override;
    Image ReadPixels() override;

    void ReleaseAll() override;
    void QueueWork(std::function<void()> work) override;
    ITechnique* GetTechnique(std::string_view name, bool create = true) override;
    IMaterial* GetMaterial(std::string_view name, bool create = true) override;
    void DeleteMaterial(IMaterial* material) override;
    IShader* GetShader(std::string_view name, bool create = true) override;
    ITexture* GetTexture(std::string_view name, bool create = true) override;
    ITexture* CreateTexture(std::string_view name) override;
    IFont* GetFont(std::string_view name, bool create = true) override { return m_fonts.GetFont(name, create); }
    // OpenGL 2.1 always has them.
    bool AreVertexBuffersSupported() const override { return true; }
    IVBO* CreateVertexBuffer() override;
    void DestroyVertexBuffer(IVBO* buffer) override;

private:
    static constexpr size_t kSkyboxSides = 6;

    // What the present context can do, and the device's own objects in it.
    struct Context {
        std::string rendererName;
        bool hasFramebuffers = false;
        int maxAnisotropy = 1;
        GLName occlusionQuery = 0;
        GLName framebuffer = 0;
        GLName depthBuffer = 0;
    };

    // The values of the "Graphics" node.
    struct Settings {
        int anisotropy = 1;
        float thickness = 1;
        Color4f background{0, 0, 0, 1};
        Vector2f fogRange;
        std::array<ITexture*, kSkyboxSides> skybox{};

        bool HasFog() const { return fogRange.y > fogRange.x; }
    };

    struct Camera {
        Vector3f range{0.3f, 100, 90};
        Vector3f eye;
        Vector3f direction{0, 1, 0};
        Vector3f up{0, 0, 1};
        Matrix44 view;
        Matrix44 projection;
        Matrix44 viewProjection;
        Matrix43 inverseRotation;
    };

    struct VertexStream {
        GLVertexBuffer* buffer = nullptr;
        AttributeSource source;

        bool IsOn() const { return buffer || source.pointer; }
    };

    // Everything that the next draw is made with.
    struct DrawState {
        RasterState raster;
        Projection projection = Projection::Perspective;
        Matrix44 world;
        std::optional<Matrix44> viewWorld;
        Color4f color{1, 1, 1, 1};
        IMaterial::Surface surface;
        GLShader* shader = nullptr;
        std::array<ITexture*, RenderMethod::kTextureUnits> textures{};
        bool repeatTextures = false;
        std::array<VertexStream, GLStateCache::kAttributeSlots> streams{};

        VertexStream& StreamOf(Attribute attribute) { return streams[static_cast<size_t>(attribute)]; }
    };

    Settings _GetSettings() const;
    void _LoadSetting(const TreeNode& node);
    void _LoadSkybox(const String& name);

    Vector2i _GetTargetSize() const { return m_pTarget ? m_pTarget->GetSize() : m_vWindowSize; }
    bool _AttachTarget(GLTexture& target);
    void _BindTarget();
    void _UpdateCamera();

    int _Draw(DrawState& state, PrimitiveType type, int count, std::optional<const void*> indices = std::nullopt);
    ShaderVariant _GetVariant(const RasterState& raster, const Settings& settings) const;
    void _LoadTransform(const DrawState& state);
    void _LoadShading(const DrawState& state, const Settings& settings);
    void _LoadTextures(const DrawState& state, const Settings& settings);
    bool _LoadStreams(const DrawState& state);
    void _DrawSkybox(const Settings& settings);

    void _RunQueuedWork();
    void _FreeDestroyedBuffers();

    std::optional<Context> m_context;
    GLStateCache m_cache;
    DrawState m_state;
    const ITechnique* m_pTechnique = nullptr;
    LightStates m_lights;
    Camera m_camera;
    Vector2i m_vWindowSize;
    ITexture* m_pTarget = nullptr;
    FrameStats m_stats;

    mutable std::mutex m_settingsLock;
    Settings m_settings;
    String m_strSkybox;

    std::mutex m_workLock;
    std::deque<std::function<void()>> m_work;

    ResourceArray<Technique> m_techniques;
    ResourceArray<Material> m_materials;
    ResourceArray<GLShader> m_shaders;
    ResourceArray<GLTexture> m_textures;
    // What a shader samples where its material has no texture.
    std::unique_ptr<GLTexture> m_pWhite;
    FontLibrary m_fonts;
    PointerArray<GLVertexBuffer> m_buffers;
    // These wait for the main thread, under m_buffers' lock.
    std::vector<std::unique_ptr<GLVertexBuffer>> m_destroyedBuffers;
};

}  // namespace X7
