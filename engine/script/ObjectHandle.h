// A native object as scripts hold it: its address, its class, and what tells whether it still exists. Every object that
// crosses into Lua travels in one, so none can be reached after its deletion or as a class that it does not have.
#pragma once

#include <memory>
#include <type_traits>

#include "zumi/Utility/GUtWeak.h"

namespace X7::lua {

// The pointer conversions of one C++ type. A conversion that the type does not allow is null.
struct NativeClass {
    void* (*fromTarget)(GUtWeakTarget* target) = nullptr;

    // Filled in when a package registers the class with a base.
    const NativeClass* base = nullptr;
    void* (*toBase)(void* object) = nullptr;
    void* (*fromBase)(void* object) = nullptr;

    bool IsA(const NativeClass& other) const { return this == &other || (base && base->IsA(other)); }
};

template <class T>
NativeClass& ClassOf() {
    if constexpr (std::is_const_v<T>) {
        return ClassOf<std::remove_const_t<T>>();
    } else if constexpr (std::is_class_v<T>) {
        static NativeClass native{[](GUtWeakTarget* target) -> void* { return dynamic_cast<T*>(target); }};
        return native;
    } else {
        static NativeClass native;
        return native;
    }
}

class ObjectHandle {
public:
    ObjectHandle() = default;

    // An object that the program owns. It is followed if it is a GUtWeakTarget; any other must outlive the script.
    template <class T>
    static ObjectHandle Borrow(const T* object) {
        static_assert(!std::is_void_v<T>, "pass the object with its type, so that casts can be checked");
        ObjectHandle handle;
        T* address = const_cast<T*>(object);
        handle.m_pObject = address;
        handle.m_pClass = &ClassOf<T>();
        if constexpr (std::is_convertible_v<T*, GUtWeakTarget*>) {
            handle.Follow(address, Guard::Self);
        } else if constexpr (std::is_polymorphic_v<T>) {
            handle.Follow(dynamic_cast<GUtWeakTarget*>(address), Guard::Self);
        }
        return handle;
    }

    // An object that lives as long as a handle to it, or to a part of it.
    template <class T>
    static ObjectHandle Own(T* object) {
        ObjectHandle handle = Borrow(object);
        handle.m_pOwned = std::unique_ptr<T>(object);
        return handle;
    }

    // Makes this object, unless it is followed itself, last exactly as long as the one that contains it.
    void MakePartOf(const ObjectHandle& whole);

    bool IsAlive() const { return m_pObject && (m_eGuard == Guard::None || m_pGuard); }
    bool IsOwned() const { return m_pOwned != nullptr; }
    // The same for every handle to one object. Null for parts and owned objects, which share addresses with others.
    void* Identity() const;
    // The address that the handle was made from, whether or not the object still exists.
    void* Address() const { return m_pObject; }
    const NativeClass* Class() const { return m_pClass; }

    // Null once the object is gone, and when it is not of that class.
    void* As(const NativeClass& wanted) const;
    template <class T>
    T* As() const {
        return static_cast<T*>(As(ClassOf<T>()));
    }
    // A handle to the same object as another of its classes; dead when As gives null.
    ObjectHandle Cast(const NativeClass& wanted) const;

private:
    enum class Guard : char { None, Self, Whole };

    void Follow(GUtWeakTarget* target, Guard guard);

    void* m_pObject = nullptr;
    const NativeClass* m_pClass = nullptr;
    Guard m_eGuard = Guard::None;
    GUtWeak<GUtWeakTarget> m_pGuard;
    std::shared_ptr<void> m_pOwned;
};

}  // namespace X7::lua
