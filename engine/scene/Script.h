// A native component that is attached to a scene object, ticks with it and is saved with it. Scene files name it by
// its registered type.
#pragma once

#include <memory>

#include "engine/basic/Delegate.h"
#include "engine/basic/String.h"

namespace X7 {

class Object;
class TreeNode;

class Script {
public:
    using Factory = Delegate<std::unique_ptr<Script>()>;

    // Bits of the skip mask.
    enum Hook : uint32_t { kAnimate = 2, kUpdate = 4, kPostUpdate = 8 };

    static void Register(const String& typeName, Factory factory);
    // Null for an unknown type.
    static std::unique_ptr<Script> Create(const String& typeName);

    virtual ~Script() = default;

    virtual const char* GetTypeName() const { return "Script"; }
    // Each runs just after the owner's hook of that name.
    virtual void Animate() {}
    virtual void Update() {}
    virtual void PostUpdate() {}
    virtual void Save(TreeNode& /*node*/) const {}
    virtual void Load(const TreeNode& /*node*/) {}

    // Null once the owner is going away.
    Object* GetOwner() const { return m_pOwner; }
    void SetSkipMask(uint32_t hooks) { m_uSkipMask = hooks; }

private:
    friend class Object;

    Object* m_pOwner = nullptr;
    uint32_t m_uSkipMask = 0;
};

}  // namespace X7
