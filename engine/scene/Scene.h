// The root of the scene graph. It makes objects by type name, culls them into a sorted render queue, and draws that
// queue one technique at a time.
#pragma once

#include "engine/scene/CullContext.h"
#include "engine/scene/FactoryTable.h"
#include "engine/scene/Object.h"

namespace X7 {

class DirectionalLight;
class PointLight;

class Scene : public Object {
    X7_OBJECT_CLASS("Scene", Object)

    using Factory = FactoryTable<Object>::Factory;

    explicit Scene(Core* core);

    // Replaces an earlier factory of that name.
    void RegisterFactory(const String& typeName, Factory factory) {
        m_factories.Register(typeName, std::move(factory));
    }
    template <std::derived_from<Object> T>
    void RegisterFactory() {
        RegisterFactory(T::kClassID, Factory::Unowned([] { return std::make_unique<T>(); }));
    }
    // Not attached anywhere. Null for an unknown type.
    std::unique_ptr<Object> CreateObject(const String& typeName) const;

    // Null too when the object of that name is of another class.
    template <std::derived_from<Object> T>
    T* FindObject(std::string_view name, bool recursive = true) const {
        return ObjectCast<T>(FindChild(name, recursive));
    }

    PointLight* GetPointLight(std::string_view name, bool recursive = true) const;
    DirectionalLight* GetDirectionalLight(std::string_view name, bool recursive = true) const;

    // Deletes every object.
    void Clear();

    // The steps of a frame, for the main thread.
    void Tick();
    void CullScene(const Frustum& frustum);
    int DrawPass(IGraphics& graphics, const ITechnique* technique, bool flipCulling = false);

    // What the last cull found.
    const Array<Renderable>& GetRenderQueue() const { return m_aQueue; }
    const Array<SceneLight>& GetLights() const { return m_aLights; }

    // Appends a "Scene" node, and reads one. Loading reuses the objects whose names exist.
    bool SaveScene(TreeNode& root) const;
    bool LoadScene(const TreeNode& node);

private:
    void _ApplyLights(IGraphics& graphics) const;

    FactoryTable<Object> m_factories;
    Array<Renderable> m_aQueue;
    Array<SceneLight> m_aLights;
};

}  // namespace X7
