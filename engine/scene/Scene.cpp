#include "engine/scene/Scene.h"

#include <tuple>

#include "engine/basic/TreeNode.h"
#include "engine/render/IGraphics.h"
#include "engine/render/ITechnique.h"
#include "engine/scene/Animatable.h"
#include "engine/scene/AnimatedCamera.h"
#include "engine/scene/Core.h"
#include "engine/scene/DebugCamera.h"
#include "engine/scene/Glow.h"
#include "engine/scene/Light.h"
#include "engine/scene/ModelInstance.h"
#include "engine/scene/Text.h"

namespace X7 {

Scene::Scene(Core* core) {
    SetCore(core);
    RegisterFactory<Object>();
    RegisterFactory<Camera>();
    RegisterFactory<DebugCamera>();
    RegisterFactory<AnimatedCamera>();
    RegisterFactory<ModelInstance>();
    RegisterFactory<DirectionalLight>();
    RegisterFactory<PointLight>();
    RegisterFactory<Glow>();
    RegisterFactory<Text>();
    RegisterFactory<Animatable>();
    RegisterFactory<Facets>();
}

std::unique_ptr<Object> Scene::CreateObject(const String& typeName) const {
    std::unique_ptr<Object> object = m_factories.Create(typeName);
    if (object) object->SetCore(GetCore());
    return object;
}

PointLight* Scene::GetPointLight(std::string_view name, bool recursive) const {
    return FindObject<PointLight>(name, recursive);
}

DirectionalLight* Scene::GetDirectionalLight(std::string_view name, bool recursive) const {
    return FindObject<DirectionalLight>(name, recursive);
}

void Scene::Clear() {
    m_aQueue.Clear();
    m_aLights.Clear();
    Unlink();
}

void Scene::Tick() {
    UpdateTree(GetAbsolutePosition(), GetAbsoluteRotation(), GetAbsoluteScale(), false);
}

void Scene::CullScene(const Frustum& frustum) {
    m_aQueue.Clear();
    m_aLights.Clear();
    const IGraphics* const graphics = GetGraphics();
    CullContext context(frustum, graphics ? graphics->GetEyePosition() : Vector3f(),
                        graphics ? graphics->GetViewDirection() : Quaternion().GetForward(), m_aQueue, m_aLights);
    CullTree(context, true, true);

    // The order of arrival makes the sort stable without the buffer that std::stable_sort would allocate every frame.
    std::sort(m_aQueue.begin(), m_aQueue.end(), [](const Renderable& a, const Renderable& b) {
        return std::tie(a.layer, a.group, a.distance, a.arrival) < std::tie(b.layer, b.group, b.distance, b.arrival);
    });
}

void Scene::_ApplyLights(IGraphics& graphics) const {
    int slot = 0;
    for (const SceneLight& entry : m_aLights) {
        if (entry.object) graphics.SetLight(slot++, entry.light);
    }
    while (slot < IGraphics::kMaxLights) graphics.SetLight(slot++, nullptr);
}

int Scene::DrawPass(IGraphics& graphics, const ITechnique* technique, bool flipCulling) {
    if (m_aQueue.IsEmpty() || !technique) return 0;
    const SceneLock lock;
    graphics.ApplyTechnique(technique, flipCulling);
    if (technique->GetLighting()) _ApplyLights(graphics);

    const bool backToFront = technique->GetSorting() == Sorting::BackToFront;
    int drawn = 0;
    for (auto layer = m_aQueue.begin(), next = layer; layer != m_aQueue.end(); layer = next) {
        next = std::partition_point(layer, m_aQueue.end(),
                                    [&](const Renderable& entry) { return entry.layer == layer->layer; });
        for (std::ptrdiff_t i = 0; i < next - layer; ++i) {
            Object* const object = (backToFront ? next - 1 - i : layer + i)->object;
            if (object) drawn += object->Draw(graphics, *technique, flipCulling);
            // An effect's script runs inside its draw, and may have cleared the scene and the technique with it.
            if (m_aQueue.IsEmpty()) return drawn;
        }
    }
    return drawn;
}

bool Scene::SaveScene(TreeNode& root) const {
    const SceneLock lock;
    if (!IsSerializable()) return false;
    TreeNode& node = root.AddChild(kClassID);
    for (const auto& child : GetChildren()) child->SaveTree(node);
    return true;
}

bool Scene::LoadScene(const TreeNode& node) {
    bool serializable = IsSerializable();
    for (const TreeNode& entry : node.Children()) {
        if (entry.GetName() == "Serializable") {
            if (serializable) entry.GetValue().GetBool(serializable);
            continue;
        }
        // One object at a time, so that frames go on while a loader thread reads a large scene.
        const SceneLock lock;
        Object* const object = GetOrCreateChild(entry.GetName(), entry.GetValue().ToString());
        if (!object) continue;
        object->LoadTree(entry);
        if (!serializable) object->SetSerializable(false);
    }
    return true;
}

}  // namespace X7
