// What a model is made of: limbs, a skeleton and a render layer, read from a file or copied from another template (see
// docs/scenes.md). Templates refer to one another and scene objects draw them, so the SceneLock guards them all.
#pragma once

#include "engine/basic/Array.h"
#include "engine/scene/Limb.h"
#include "engine/scene/SceneLock.h"

namespace X7 {

class Animation;
class Core;
class Skeleton;

class ModelTemplate : public GUtWeakTarget {
public:
    static constexpr char kClassName[] = "Model Template";

    explicit ModelTemplate(String name) : m_strName(std::move(name)) {}
    ~ModelTemplate() override = default;
    ModelTemplate(const ModelTemplate&) = delete;
    ModelTemplate& operator=(const ModelTemplate&) = delete;

    // Also the key that it is saved under.
    virtual const char* GetClassName() const { return kClassName; }
    // Compares addresses, not texts.
    virtual bool IsOfClass(const char* name) const { return name == kClassName; }

    const String& GetName() const { return m_strName; }
    // The file that it came from, if any.
    const String& GetSource() const { return m_strSource; }
    // The kernel whose registry holds it.
    Core* GetCore() const { return m_pCore; }
    void SetCore(Core* core) { m_pCore = core; }
    bool IsSerializable() const { return m_bSerializable; }
    void SetSerializable(bool serializable) { m_bSerializable = serializable; }
    int32_t GetLayer() const { return m_iLayer; }

    // Becomes a copy of `base`, or empty. False, and unchanged, when the base is this one or descends from it.
    bool SetTemplate(ModelTemplate* base);
    ModelTemplate* GetTemplate() const { return m_pBase; }
    Skeleton* GetSkeleton() const { return m_pSkeleton; }
    void SetSkeleton(Skeleton* skeleton);
    void SetSkeletonByName(std::string_view name);
    Animation* GetAnimation(std::string_view name, bool create = false) const;
    // The flags empty the shared resources too, for all who use them.
    void Clear(bool releaseMaterials = false, bool releaseMeshes = false, bool deleteBones = false);

    // Hold a SceneLock while using limbs.
    const PointerArray<Limb>& GetLimbs() const { return m_aLimbs; }
    Limb* FindLimb(std::string_view name, bool create = false);
    bool HasLimbs() const;
    int GetPrimitiveCount() const;
    bool UsesMaterial(const IMaterial* material) const;
    bool UsesTexture(const ITexture* texture) const;

    // Its entry in a configuration, which holds the source and the differences from it.
    bool Load(const TreeNode& node, bool force = false);
    void Save(TreeNode& parent) const;
    // False without a graphics device. A limb of the same name or mesh is replaced only with `force`.
    bool LoadLimb(const TreeNode& node, bool force);
    void SaveLimbs(TreeNode& node, bool all) const;

    // A file of its own, with the materials, skeleton and meshes. Without `force`, one that has limbs stays as it is.
    bool LoadFile(const String& fileName, bool force = false);
    bool LoadFromMemory(const void* data, size_t size, bool force = false);
    bool SaveTree(TreeNode& root) const;
    bool SaveFile(const String& fileName);

protected:
    virtual void BindSkeleton() {}
    virtual void UnbindSkeleton() {}

private:
    void _LoadFileTree(const TreeNode& root, bool force);

    const String m_strName;
    String m_strSource;
    ResourceArray<Limb> m_aLimbs;
    GUtWeak<ModelTemplate> m_pBase;
    Skeleton* m_pSkeleton = nullptr;
    Core* m_pCore = nullptr;
    int32_t m_iLayer = 0;
    std::atomic<bool> m_bSerializable = false;
};

}  // namespace X7
