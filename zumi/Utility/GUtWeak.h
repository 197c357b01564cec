// The weak handle: a pointer that reads null once its target is gone. Whatever refers to an object that may die first
// (a widget, dialog, system, player, scene object or Lua state) holds one of these.
#pragma once

#include <cstddef>
#include <memory>

// Base of everything that a GUtWeak can point at. Derive from it once, at the root of a class family.
class GUtWeakTarget {
public:
    GUtWeakTarget() = default;
    // Handles follow the object, not its value: a copy is a new target, and assignment disturbs none.
    GUtWeakTarget(const GUtWeakTarget&) {}
    GUtWeakTarget& operator=(const GUtWeakTarget&) { return *this; }

protected:
    // Virtual, so that the script host can ask a target for its class.
    virtual ~GUtWeakTarget() = default;

    // This base is destroyed last. A destructor that runs callbacks calls this first, so that they cannot reach the
    // half-destroyed object.
    void ExpireHandles() { m_pLife.reset(); }

private:
    template <class T>
    friend class GUtWeak;

    std::shared_ptr<void> m_pLife = std::make_shared<char>();
};

// It does not keep the target alive, so read it again after any call that might delete the target.
template <class T>
class GUtWeak {
public:
    GUtWeak() = default;
    GUtWeak(std::nullptr_t) {}
    GUtWeak(T* target) : m_pTarget(target) {
        if (target) m_pLife = static_cast<const GUtWeakTarget*>(target)->m_pLife;
    }

    T* Get() const { return m_pLife.expired() ? nullptr : m_pTarget; }
    operator T*() const { return Get(); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }

private:
    T* m_pTarget = nullptr;
    std::weak_ptr<void> m_pLife;
};
