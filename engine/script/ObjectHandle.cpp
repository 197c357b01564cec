#include "engine/script/ObjectHandle.h"

namespace X7::lua {
namespace {

// Goes up the registered bases, and down again where the classes can be checked at run time.
void* Convert(void* object, const NativeClass& from, const NativeClass& to) {
    if (&from == &to) return object;
    if (from.IsA(to)) return Convert(from.toBase(object), *from.base, to);
    if (!to.fromBase) return nullptr;
    void* base = Convert(object, from, *to.base);
    return base ? to.fromBase(base) : nullptr;
}

}  // namespace

void ObjectHandle::Follow(GUtWeakTarget* target, Guard guard) {
    if (!target) return;
    m_pGuard = target;
    m_eGuard = guard;
}

void ObjectHandle::MakePartOf(const ObjectHandle& whole) {
    m_pOwned = whole.m_pOwned;
    if (m_eGuard == Guard::Self || whole.m_eGuard == Guard::None) return;
    m_pGuard = whole.m_pGuard;
    m_eGuard = Guard::Whole;
}

void* ObjectHandle::Identity() const {
    if (IsOwned() || m_eGuard == Guard::Whole) return nullptr;
    return m_eGuard == Guard::Self ? m_pGuard.Get() : m_pObject;
}

void* ObjectHandle::As(const NativeClass& wanted) const {
    if (!IsAlive()) return nullptr;
    if (m_pClass == &wanted) return m_pObject;
    if (m_eGuard == Guard::Self) return wanted.fromTarget ? wanted.fromTarget(m_pGuard) : nullptr;
    return Convert(m_pObject, *m_pClass, wanted);
}

ObjectHandle ObjectHandle::Cast(const NativeClass& wanted) const {
    ObjectHandle cast = *this;
    cast.m_pObject = As(wanted);
    cast.m_pClass = &wanted;
    return cast;
}

}  // namespace X7::lua
