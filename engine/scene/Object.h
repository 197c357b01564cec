// A node of the scene graph: a name, a transform relative to its parent, and the children that it owns. Subclasses
// override the hooks that the traversals call. A rotation's +Y is forward, +X right and +Z up.
#pragma once

#include "engine/basic/Array.h"
#include "engine/basic/Quaternion.h"
#include "engine/basic/String.h"
#include "engine/scene/SceneLock.h"
#include "engine/scene/Script.h"
#include "zumi/Utility/GUtWeak.h"

// Opens the body of a subclass. The name is its factory's and its node's in scene files; the name's address is the
// class's identity.
#define X7_OBJECT_CLASS(name, Base)                             \
public:                                                         \
    static constexpr char kClassID[] = name;                    \
    static const char* ClassID() {                              \
        return kClassID;                                        \
    }                                                           \
    const char* GetClassID() const override {                   \
        return kClassID;                                        \
    }                                                           \
    bool IsOfClass(const char* id) const override {             \
        return id == kClassID || Base::IsOfClass(id);           \
    }                                                           \
    bool IsOfClassNamed(std::string_view text) const override { \
        return text == kClassID || Base::IsOfClassNamed(text);  \
    }

namespace X7 {

class Core;
class CullContext;
class IGraphics;
class ITechnique;
class TreeNode;

class Object : public GUtWeakTarget {
public:
    static constexpr char kClassID[] = "Object";
    // The best distance while nothing is picked.
    static constexpr float kNothingPicked = 65535.0f;

    // Subclasses may use the higher bits.
    enum Flag : uint32_t {
        kActive = 2,    // it and its subtree are updated, culled and picked
        kVisible = 4,   // the result of its last Cull
        kPickable = 8,  // it is offered to Pick
    };

    // An entry of the render queue, which is ordered by the fields after the first.
    struct Renderable {
        GUtWeak<Object> object;
        int32_t layer = 0;
        uint32_t group = 0;
        float distance = 0.0f;  // from the eye, squared
        uint32_t arrival = 0;
    };

    Object() = default;
    ~Object() override;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    static const char* ClassID() { return kClassID; }
    virtual const char* GetClassID() const { return kClassID; }
    // Compares addresses, not texts.
    virtual bool IsOfClass(const char* id) const { return id == kClassID; }
    // For scripts, which have only the text.
    virtual bool IsOfClassNamed(std::string_view text) const { return text == kClassID; }

    // The tick: before the absolute transform is composed, after that, and after the children.
    virtual void Animate() {}
    virtual void Update() {}
    virtual void PostUpdate() {}
    // Adds to the context what is to be drawn. The result is the object's visibility, and its children's parentVisible.
    virtual bool Cull(CullContext& context, bool parentVisible, bool enqueue);
    // Every queued object is offered to every pass. Returns how much it drew.
    virtual int Draw(IGraphics& /*graphics*/, const ITechnique& /*technique*/, bool /*flipCulling*/) { return 0; }
    // Replaces `hit` and `bestDistance` when it is the better candidate for that scene point.
    virtual void Pick(const Vector3f& /*point*/, Object*& /*hit*/, float& /*bestDistance*/) {}
    // The class's own keys. Load gets one entry at a time and returns whether it was such a key.
    virtual void Save(TreeNode& /*node*/) const {}
    virtual bool Load(const TreeNode& /*entry*/) { return false; }

    const String& GetName() const { return m_strName; }
    void SetName(String name) { m_strName = std::move(name); }
    Core* GetCore() const { return m_pCore; }
    void SetCore(Core* core);
    // The kernel's device; null without either.
    IGraphics* GetGraphics() const;
    bool IsSerializable() const { return m_bSerializable; }
    void SetSerializable(bool serializable) { m_bSerializable = serializable; }
    bool GetFlag(uint32_t flag) const { return (m_uFlags & flag) != 0; }
    void SetFlag(uint32_t flag, bool on) { m_uFlags = on ? m_uFlags | flag : m_uFlags & ~flag; }
    bool IsActive() const { return GetFlag(kActive); }
    void SetActive(bool active) { SetFlag(kActive, active); }
    bool IsVisible() const { return GetFlag(kVisible); }

    const Vector3f& GetRelativePosition() const { return m_vRelativePosition; }
    const Quaternion& GetRelativeRotation() const { return m_qRelativeRotation; }
    float GetRelativeScale() const { return m_fRelativeScale; }
    void SetRelativePosition(const Vector3f& position);
    void SetRelativeRotation(const Quaternion& rotation);
    void SetRelativeScale(float scale);

    // These follow the relative transform at the next update.
    const Vector3f& GetAbsolutePosition() const { return m_vAbsolutePosition; }
    const Quaternion& GetAbsoluteRotation() const { return m_qAbsoluteRotation; }
    float GetAbsoluteScale() const { return m_fAbsoluteScale; }
    // Takes the parent's position and scale into account, but not its rotation.
    void SetAbsolutePosition(const Vector3f& position);
    void SetAbsoluteRotation(const Quaternion& rotation);
    void SetAbsoluteScale(float scale);

    // Whether the transform moved since the last update; inside the hooks, whether it moved in this one.
    bool IsChanged() const { return m_bChanged; }
    void SetChanged() { m_bChanged = true; }

    Object* GetParent() const { return m_pParent; }
    // Hold a SceneLock while walking these.
    const PointerArray<Object>& GetChildren() const { return m_aChildren; }
    // Null, with `child` left alone, when this object lies inside the child's subtree.
    template <std::derived_from<Object> T>
    T* AddChild(std::unique_ptr<T>&& child) {
        const SceneLock lock;
        T* const added = child.get();
        if (!added || _IsInside(*added)) return nullptr;
        _Adopt(std::move(child));
        return added;
    }
    // Hands the child over, with its relative transform as its absolute one. Dropping the result deletes it.
    std::unique_ptr<Object> RemoveChild(Object* child);
    // Moves from one parent to another and keeps the relative transform. False for a parent inside the own subtree,
    // and without an old or a new one: AddChild and RemoveChild are what changes the owner.
    bool SetParent(Object* parent);
    // Deletes the scripts and the children and leaves the parent, if any, whose ownership it hands over.
    std::unique_ptr<Object> Unlink();

    // The latest direct child of that name comes first.
    Object* FindChild(std::string_view name, bool recursive = true) const;
    // A child of that name whatever its type, else a new one. Null when the type has no factory.
    Object* GetOrCreateChild(const String& typeName, const String& name);
    // The attached script of that type, else a new one. Null when the type has no factory.
    Script* GetOrCreateScript(const String& typeName);

    void UpdateTree(const Vector3f& parentPosition, const Quaternion& parentRotation, float parentScale,
                    bool parentChanged);
    void CullTree(CullContext& context, bool parentVisible, bool enqueue);
    Object* PickObject(const Vector3f& point);
    void PickTree(const Vector3f& point, Object*& hit, float& bestDistance);
    // False when not serializable.
    bool SaveTree(TreeNode& parentNode) const;
    bool LoadTree(const TreeNode& node);

    static void Lock() { SceneLock::Acquire(); }
    static void Unlock() { SceneLock::Release(); }

private:
    bool _IsInside(const Object& ancestor) const;
    void _Adopt(std::unique_ptr<Object> child);
    template <class Visit>
    bool _ForEachChild(Visit visit);
    bool _RunHook(void (Object::*own)(), void (Script::*scripts)(), Script::Hook hook, const GUtWeak<Object>& self);
    bool _LoadBaseKey(const TreeNode& entry);

    String m_strName;
    uint32_t m_uFlags = kActive;
    Object* m_pParent = nullptr;
    GUtWeak<Core> m_pCore;
    Vector3f m_vRelativePosition;
    Quaternion m_qRelativeRotation;
    float m_fRelativeScale = 1.0f;
    Vector3f m_vAbsolutePosition;
    Quaternion m_qAbsoluteRotation;
    float m_fAbsoluteScale = 1.0f;
    bool m_bChanged = false;
    bool m_bSerializable = true;
    bool m_bOverridesCull = true;
    PointerArray<Object> m_aChildren;
    PointerArray<Script> m_aScripts;
};

// Null unless the object is of that class.
template <std::derived_from<Object> T>
T* ObjectCast(Object* object) {
    return object && object->IsOfClass(T::kClassID) ? static_cast<T*>(object) : nullptr;
}

}  // namespace X7
