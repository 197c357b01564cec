// The engine's kernel. It runs the frame, passes the window's input to the UI and then to its slots, owns the scene and
// the resource registries, and reads and writes the root configuration (see docs/engine.md). Loader threads may use
// Load, Execute and the registries; the rest is the main thread's.
#pragma once

#include <bitset>

#include "engine/basic/Frustum.h"
#include "engine/basic/IEventReceiver.h"
#include "engine/basic/String.h"
#include "engine/scene/EventDispatcher.h"

namespace X7 {

class Camera;
class IAudio;
class IGraphics;
class ITechnique;
class IUI;
class IWindow;
class Loaders;
class Mesh;
class Model;
class ModelTemplate;
class Resource;
class Scene;
class Skeleton;

class Core : public IEventReceiver, public EventDispatcher, public GUtWeakTarget {
public:
    struct View {
        Vector3f position;
        Quaternion rotation;
        Vector3f range;  // near plane, far plane, field of view
    };

    // None is owned, and each may be null.
    Core(IWindow* window, IGraphics* graphics, IAudio* audio, IUI* ui);
    ~Core() override;

    IWindow* GetWindow() const { return m_pWindow; }
    IGraphics* GetGraphics() const { return m_pGraphics; }
    IAudio* GetAudio() const { return m_pAudio; }
    IUI* GetUI() const { return m_pUI; }
    Scene* GetScene() const { return m_pScene.get(); }
    const Frustum& GetFrustum() const { return m_frustum; }
    Vector2i GetMousePosition() const { return m_vMousePosition; }
    bool IsKeyDown(uint32_t key) const { return key < Key::kCount && m_keysDown[key]; }

    // Waits for the loaders, then deletes all content: scene, widgets, sounds, graphics resources and registries.
    void Clear();
    // Closes the window.
    void Quit();

    // False once the window is closed. Without a camera it draws what the last one saw.
    bool Frame(const Camera* camera);
    // The steps of Frame, in order.
    bool Tick();
    void BeginFrame();
    void SetCamera(const Camera& camera);
    void SetCamera(const View& view) { SetCamera(view.position, view.rotation, view.range); }
    void SetCamera(const Vector3f& position, const Quaternion& rotation, const Vector3f& range);
    void ClearTarget();
    // Without a technique, the five standard passes.
    void RenderPasses(const ITechnique* technique = nullptr, bool flipCulling = false);
    void RenderUI();
    void EndFrame();

    // Null for an empty name.
    Resource* GetResource(std::string_view name, bool create = true);
    Mesh* GetMesh(std::string_view name, bool create = true);
    Skeleton* GetSkeleton(std::string_view name, bool create = true);
    // A new one reads the file of its name, if there is one.
    ModelTemplate* GetModelTemplate(std::string_view name, bool create = true);
    Model* GetModel(std::string_view name, bool create = true);
    // Instances that show it are left without a model.
    void DeleteModel(Model* model);

    // Stops at a "Core", "Window" or "Graphics" node that fails; what came before stays. On a loader thread, "Window",
    // "UI" and unknown keys are left for the next tick.
    bool Load(const TreeNode& node, bool force = false);
    bool Save(TreeNode& node);
    bool LoadFile(std::string_view path);
    bool SaveFile(std::string_view path);
    // Each child is a resource's name, with that resource's keys.
    void LoadResources(const TreeNode& node);
    // Loads the resource's tree on a thread of its own. Nothing happens for one that is not loaded.
    void Execute(Resource* resource);
    void WaitForLoaders();

    bool OnChar(char16_t character) override;
    bool OnKey(Vector2i position, uint16_t key, bool down) override;
    bool OnMouseMove(Vector2i position, Vector2i movement) override;
    bool OnWheel(Vector2i position, float steps) override;
    void OnResize(Vector2i clientSize) override { m_vPendingSize = clientSize; }
    bool OnClose() override { return m_onClose(); }

private:
    bool _IsShowing() const;
    bool _CanDraw() const;
    void _ApplyPendingSize();
    void _RunUpdates();
    void _UpdateModels();
    void _OnOwnKeyReleased(uint16_t key);
    void _DeleteRegistries();

    bool _LoadEntry(const TreeNode& entry, bool force, bool& serializable);
    bool _LoadMainThreadEntry(const TreeNode& entry);
    void _LoadExecute(const String& name, bool serializable);
    void _SaveRegistries(TreeNode& node) const;

    GUtWeak<IWindow> m_pWindow;
    GUtWeak<IGraphics> m_pGraphics;
    GUtWeak<IAudio> m_pAudio;
    GUtWeak<IUI> m_pUI;
    std::unique_ptr<Scene> m_pScene;
    std::unique_ptr<Loaders> m_pLoaders;

    std::bitset<Key::kCount> m_keysDown;
    Vector2i m_vMousePosition;
    // Zero when none is pending.
    Vector2i m_vPendingSize;
    Frustum m_frustum;

    ResourceArray<Resource> m_aResources;
    ResourceArray<Mesh> m_aMeshes;
    ResourceArray<Skeleton> m_aSkeletons;
    ResourceArray<ModelTemplate> m_aTemplates;
    ResourceArray<Model> m_aModels;
    // The "Execute" entries to write back.
    Array<String> m_aExecuted;
};

// Null while there is no kernel.
extern Core* gCore;

}  // namespace X7
