// Makes objects of a class family by type name, on any thread.
#pragma once

#include "engine/basic/Delegate.h"
#include "engine/basic/PointerHash.h"

namespace X7 {

template <class Base>
class FactoryTable {
public:
    using Factory = Delegate<std::unique_ptr<Base>()>;

    // Replaces an earlier factory of that name.
    void Register(const String& typeName, Factory factory) {
        const std::lock_guard lock(m_factories);
        m_factories.Insert(typeName) = std::move(factory);
    }

    // The factory runs outside the lock, so that a constructor may make further objects.
    std::unique_ptr<Base> Create(const String& typeName) const { return _Find(typeName)(); }

private:
    Factory _Find(const String& typeName) const {
        const std::lock_guard lock(m_factories);
        const Factory* const factory = m_factories.Find(typeName);
        return factory ? *factory : Factory();
    }

    PointerHash<Factory> m_factories;
};

}  // namespace X7
