#include "engine/scene/ModelTemplate.h"

#include "engine/basic/Log.h"
#include "engine/basic/TreeNode.h"
#include "engine/render/IGraphics.h"
#include "engine/scene/Core.h"
#include "engine/scene/Mesh.h"
#include "engine/scene/Skeleton.h"

namespace X7 {
namespace {

// A template file can name further ones, and itself under any number of spellings of its path.
constexpr int kMaxNestedFiles = 16;
thread_local int gNestedFiles = 0;

// Each once, in the order of first use.
template <class T>
std::vector<T*> Collect(const PointerArray<Limb>& limbs, T* (Limb::*get)() const) {
    std::vector<T*> items;
    for (const auto& limb : limbs) {
        T* const item = (*limb.*get)();
        if (item && std::ranges::count(items, item) == 0) items.push_back(item);
    }
    return items;
}

}  // namespace

bool ModelTemplate::SetTemplate(ModelTemplate* base) {
    const SceneLock lock;
    if (base == m_pBase) return true;
    for (const ModelTemplate* ancestor = base; ancestor; ancestor = ancestor->m_pBase) {
        if (ancestor != this) continue;
        Log("Template '%s' cannot have '%s' as its source: they form a cycle", m_strName.c_str(),
            base->m_strName.c_str());
        return false;
    }

    UnbindSkeleton();
    m_aLimbs.DeleteAll();
    m_strSource.Clear();
    m_pSkeleton = nullptr;
    m_pBase = base;
    m_bSerializable = base != nullptr;
    if (!base) return true;

    for (const auto& original : base->m_aLimbs) {
        Limb& limb = *m_aLimbs.Add(std::make_unique<Limb>(original->GetName()));
        limb.SetMesh(original->GetMesh());
        limb.SetMaterial(original->GetMaterial());
    }
    m_strSource = base->m_strSource;
    m_iLayer = base->m_iLayer;
    SetSkeleton(base->m_pSkeleton);
    return true;
}

void ModelTemplate::SetSkeleton(Skeleton* skeleton) {
    const SceneLock lock;
    if (std::exchange(m_pSkeleton, skeleton) != skeleton) BindSkeleton();
}

void ModelTemplate::SetSkeletonByName(std::string_view name) {
    if (m_pCore) SetSkeleton(m_pCore->GetSkeleton(name));
}

Animation* ModelTemplate::GetAnimation(std::string_view name, bool create) const {
    const SceneLock lock;
    return m_pSkeleton ? m_pSkeleton->GetAnimation(name, create) : nullptr;
}

void ModelTemplate::Clear(bool releaseMaterials, bool releaseMeshes, bool deleteBones) {
    const SceneLock lock;
    UnbindSkeleton();
    for (const auto& limb : m_aLimbs) {
        if (releaseMaterials && limb->GetMaterial()) limb->GetMaterial()->Reset();
        if (releaseMeshes && limb->GetMesh()) limb->GetMesh()->Release();
    }
    m_aLimbs.DeleteAll();
    if (deleteBones && m_pSkeleton) m_pSkeleton->DeleteBones();
    m_pSkeleton = nullptr;
    m_pBase = nullptr;
    m_iLayer = 0;
}

Limb* ModelTemplate::FindLimb(std::string_view name, bool create) {
    const SceneLock lock;
    return create ? m_aLimbs.FindOrCreate(name) : m_aLimbs.Find(name);
}

bool ModelTemplate::HasLimbs() const {
    const SceneLock lock;
    return m_aLimbs.HasItems();
}

int ModelTemplate::GetPrimitiveCount() const {
    const SceneLock lock;
    int count = 0;
    for (const auto& limb : m_aLimbs) count += limb->IsComplete() ? limb->GetMesh()->GetPrimitiveCount() : 0;
    return count;
}

bool ModelTemplate::UsesMaterial(const IMaterial* material) const {
    const SceneLock lock;
    return std::ranges::any_of(m_aLimbs, [=](const auto& limb) { return material && limb->GetMaterial() == material; });
}

bool ModelTemplate::UsesTexture(const ITexture* texture) const {
    const SceneLock lock;
    return std::ranges::any_of(
        m_aLimbs, [=](const auto& limb) { return limb->GetMaterial() && limb->GetMaterial()->UsesTexture(texture); });
}

bool ModelTemplate::Load(const TreeNode& node, bool) {
    const SceneLock lock;
    for (const TreeNode& child : node.Children()) {
        const String& key = child.GetName();
        const TreeValue& value = child.GetValue();
        if (key == "Limb") LoadLimb(child, true);
        if (key == "Skeleton") SetSkeletonByName(value.ToString());
        if (key == "Source" && m_pCore) SetTemplate(m_pCore->GetModelTemplate(value.ToString()));
        if (key == "Layer") value.GetInt(m_iLayer);
    }
    return true;
}

bool ModelTemplate::LoadLimb(const TreeNode& node, bool force) {
    IGraphics* const graphics = m_pCore ? m_pCore->GetGraphics() : nullptr;
    if (!graphics) return false;
    Mesh* mesh = nullptr;
    IMaterial* material = nullptr;
    for (const TreeNode& child : node.Children()) {
        if (child.GetName() == "Mesh") mesh = m_pCore->GetMesh(child.GetValue().ToString());
        if (child.GetName() == "Material") material = graphics->GetMaterial(child.GetValue().ToString());
    }
    if (!mesh || !material) return true;

    const SceneLock lock;
    const String name = node.GetValue().ToString();
    Limb* limb = FindLimb(name);
    for (const auto& other : m_aLimbs) {
        if (!limb && other->GetMesh() == mesh) limb = other.get();
    }
    if (limb && !force) return true;
    if (!limb) limb = FindLimb(name, true);
    limb->SetName(name);
    limb->SetMesh(mesh);
    limb->SetMaterial(material);
    return true;
}

void ModelTemplate::Save(TreeNode& parent) const {
    const SceneLock lock;
    const bool hasOrigin = m_strSource.IsNotEmpty() || (m_pBase && m_pBase->m_strName != m_strName);
    if (!m_bSerializable || !hasOrigin) return;
    TreeNode& node = parent.AddChild(GetClassName(), m_strName);
    node.AddChild("Source", m_pBase ? m_pBase->m_strName : m_strSource);
    node.AddChildInt("Layer", m_iLayer);
    SaveLimbs(node, false);
}

void ModelTemplate::SaveLimbs(TreeNode& node, bool all) const {
    const SceneLock lock;
    for (const auto& limb : m_aLimbs) {
        if (!limb->IsComplete() || !(all || limb->IsModified())) continue;
        TreeNode& entry = node.AddChild("Limb", limb->GetName());
        entry.AddChild("Mesh", limb->GetMesh()->GetName());
        entry.AddChild("Material", limb->GetMaterial()->GetName());
    }
}

bool ModelTemplate::LoadFile(const String& fileName, bool force) {
    if (!force && HasLimbs()) return true;
    TreeNode root;
    if (!m_pCore || gNestedFiles == kMaxNestedFiles || !root.LoadFile(fileName)) return false;

    const SceneLock lock;
    m_strSource = fileName;
    m_bSerializable = true;
    _LoadFileTree(root, force);
    return true;
}

bool ModelTemplate::LoadFromMemory(const void* data, size_t size, bool force) {
    if (!force && HasLimbs()) return true;
    TreeNode root;
    if (!m_pCore || !root.LoadFromMemory(data, size)) return false;
    _LoadFileTree(root, force);
    return true;
}

void ModelTemplate::_LoadFileTree(const TreeNode& root, bool force) {
    ++gNestedFiles;
    m_pCore->Load(root, force);
    for (const TreeNode& child : root.Children()) {
        if (child.GetName() == "Template") Load(child, force);
    }
    --gNestedFiles;
}

bool ModelTemplate::SaveTree(TreeNode& root) const {
    const SceneLock lock;
    TreeNode& graphics = root.AddChild("Graphics");
    graphics.AddChildBool("Serializable", false);
    for (IMaterial* const material : Collect(m_aLimbs, &Limb::GetMaterial)) {
        const bool serializable = material->IsSerializable();
        material->SetSerializable(true);
        material->Save(graphics);
        material->SetSerializable(serializable);
    }

    TreeNode& core = root.AddChild("Core");
    if (m_pSkeleton) m_pSkeleton->Save(core);
    for (const Mesh* const mesh : Collect(m_aLimbs, &Limb::GetMesh)) mesh->Save(core);

    TreeNode& own = root.AddChild("Template");
    own.AddChildBool("Serializable", false);
    if (m_pSkeleton) own.AddChild("Skeleton", m_pSkeleton->GetName());
    SaveLimbs(own, true);
    return true;
}

bool ModelTemplate::SaveFile(const String& fileName) {
    TreeNode root("Root");
    if (!SaveTree(root) || !root.SaveFile(fileName)) return false;
    const SceneLock lock;
    m_strSource = fileName;
    return true;
}

}  // namespace X7
