// The kernel's registries and its root configuration.
#include "engine/basic/IUI.h"
#include "engine/basic/IWindow.h"
#include "engine/basic/Log.h"
#include "engine/basic/Time.h"
#include "engine/basic/TreeNode.h"
#include "engine/render/IGraphics.h"
#include "engine/scene/Core.h"
#include "engine/scene/Loaders.h"
#include "engine/scene/Mesh.h"
#include "engine/scene/Model.h"
#include "engine/scene/Resource.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Skeleton.h"

namespace X7 {
namespace {

template <class T>
T* Get(ResourceArray<T>& registry, std::string_view name, bool create) {
    if (name.empty()) return nullptr;
    return create ? registry.FindOrCreate(name) : registry.Find(name);
}

template <class T>
void LoadInto(T* target, const TreeNode& entry, bool force, bool serializable) {
    if (!target) return;
    target->Load(entry, force);
    if (!serializable) target->SetSerializable(false);
}

template <class T>
bool HasEntries(const T& list) {
    const std::lock_guard lock(list);
    return list.HasItems();
}

template <class T>
void SaveAll(const ResourceArray<T>& registry, TreeNode& node) {
    const std::lock_guard lock(registry);
    for (const auto& resource : registry) resource->Save(node);
}

template <class T>
void DeleteAll(ResourceArray<T>& registry) {
    const std::lock_guard lock(registry);
    registry.DeleteAll();
}

}  // namespace

Resource* Core::GetResource(std::string_view name, bool create) {
    return Get(m_aResources, name, create);
}

Mesh* Core::GetMesh(std::string_view name, bool create) {
    return Get(m_aMeshes, name, create);
}

Skeleton* Core::GetSkeleton(std::string_view name, bool create) {
    return Get(m_aSkeletons, name, create);
}

// The lock lasts while the file is read, or another thread could copy the template while it is still empty.
ModelTemplate* Core::GetModelTemplate(std::string_view name, bool create) {
    const SceneLock lock;
    ModelTemplate* const found = Get(m_aTemplates, name, create);
    if (found && !found->GetCore()) {
        found->SetCore(this);
        if (found->LoadFile(name)) found->SetSerializable(false);
    }
    return found;
}

Model* Core::GetModel(std::string_view name, bool create) {
    const SceneLock lock;
    Model* const model = Get(m_aModels, name, create);
    if (model) model->SetCore(this);
    return model;
}

void Core::DeleteModel(Model* model) {
    const SceneLock lock;
    const std::lock_guard registryLock(m_aModels);
    m_aModels.Remove(model);
}

void Core::_DeleteRegistries() {
    DeleteAll(m_aModels);
    DeleteAll(m_aTemplates);
    DeleteAll(m_aSkeletons);
    DeleteAll(m_aMeshes);
    DeleteAll(m_aResources);
}

bool Core::Load(const TreeNode& node, bool force) {
    bool serializable = true;
    for (const TreeNode& entry : node.Children()) {
        if (!_LoadEntry(entry, force, serializable)) return false;
    }
    return true;
}

bool Core::_LoadEntry(const TreeNode& entry, bool force, bool& serializable) {
    const String& key = entry.GetName();
    const TreeValue& value = entry.GetValue();
    if (key == "Core") return Load(entry, force);
    if (key == "Graphics") return !m_pGraphics || m_pGraphics->Load(entry, force);

    if (key == "Scene") {
        m_pScene->LoadScene(entry);
    } else if (key == "Resource") {
        LoadInto(GetResource(value.ToString()), entry, force, serializable);
    } else if (key == "Mesh") {
        if (Mesh* const mesh = GetMesh(value.ToString())) mesh->Load(entry, force);
    } else if (key == "Skeleton") {
        if (Skeleton* const skeleton = GetSkeleton(value.ToString())) skeleton->Load(entry, force);
    } else if (key == ModelTemplate::kClassName) {
        LoadInto(GetModelTemplate(value.ToString()), entry, force, serializable);
    } else if (key == Model::kClassName) {
        LoadInto(GetModel(value.ToString()), entry, force, serializable);
    } else if (key == "Serializable") {
        value.GetBool(serializable);
    } else if (key == "Sleep") {
        if (uint32_t milliseconds = 0; value.GetUInt(milliseconds)) Sleep(milliseconds);
    } else if (key == "Execute") {
        _LoadExecute(value.ToString(), serializable);
    } else if (Loaders::IsLoaderThread()) {
        m_pLoaders->HandToMainThread([this, entry] { _LoadMainThreadEntry(entry); });
    } else {
        return _LoadMainThreadEntry(entry);
    }
    return true;
}

bool Core::_LoadMainThreadEntry(const TreeNode& entry) {
    if (entry.GetName() == "Window") return !m_pWindow || m_pWindow->Load(entry);
    if (entry.GetName() != "UI") {
        m_onConfigKey(entry);
    } else if (m_pUI && m_pGraphics) {
        m_pUI->LoadUI(entry);
    }
    return true;
}

void Core::_LoadExecute(const String& name, bool serializable) {
    Resource* const resource = GetResource(name);
    if (!resource) return;
    if (serializable) {
        const std::lock_guard lock(m_aExecuted);
        m_aExecuted.Add(name);
    }
    Execute(resource);
}

void Core::Execute(Resource* resource) {
    const std::shared_ptr<const TreeNode> tree = resource ? resource->GetTree() : nullptr;
    if (tree && !m_pLoaders->Start(*resource, [this, tree] { Load(*tree); })) {
        Log("Resource '%s' executes itself; not run again", resource->GetName().c_str());
    }
}

void Core::WaitForLoaders() {
    m_pLoaders->Wait();
}

void Core::LoadResources(const TreeNode& node) {
    for (const TreeNode& child : node.Children()) LoadInto(GetResource(child.GetName()), child, false, true);
}

bool Core::Save(TreeNode& node) {
    if (m_pWindow) m_pWindow->Save(node);
    if (m_pGraphics) m_pGraphics->Save(node);
    if (m_pUI) m_pUI->SaveUI(node);
    if (HasEntries(m_aResources) || HasEntries(m_aExecuted) || HasEntries(m_aTemplates) || HasEntries(m_aModels))
        _SaveRegistries(node.AddChild("Core"));
    m_pScene->SaveScene(node);
    m_onConfigSave(node);
    return true;
}

void Core::_SaveRegistries(TreeNode& node) const {
    const SceneLock sceneLock;
    SaveAll(m_aResources, node);
    {
        const std::lock_guard lock(m_aExecuted);
        for (const String& name : m_aExecuted) node.AddChild("Execute", name);
    }
    SaveAll(m_aTemplates, node);
    SaveAll(m_aModels, node);
}

bool Core::LoadFile(std::string_view path) {
    TreeNode root;
    return root.LoadFile(path) && Load(root);
}

bool Core::SaveFile(std::string_view path) {
    TreeNode root("Root");
    return Save(root) && root.SaveFile(path);
}

}  // namespace X7
