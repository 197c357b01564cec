// Pointers in the order of adding. See GUtPtrContainer.h for ownership and cursors.
#pragma once

#include <algorithm>
#include <list>

#include "zumi/Utility/GUtPtrContainer.h"

template <class Type>
class GUtSafePtrList : public GUtPtrContainer<std::list<Type*>, Type> {
public:
    using GUtPtrContainer<std::list<Type*>, Type>::GUtPtrContainer;

    // Always true.
    bool Add(Type* element) {
        this->m_storage.push_back(element);
        return true;
    }
    // For a list that owns its elements.
    bool Add(std::unique_ptr<Type> element) { return Add(element.release()); }

    // Deletes the element when the list owns it.
    bool Remove(const Type* element) {
        const auto position = Locate(element);
        if (position == this->m_storage.end()) return false;
        this->Dispose(this->Extract(position));
        return true;
    }

    // Removes the element and never deletes it: the list's ownership, if any, passes to the caller.
    Type* Take(const Type* element) {
        const auto position = Locate(element);
        return position == this->m_storage.end() ? nullptr : this->Extract(position);
    }

    bool Contains(const Type* element) const { return Locate(element) != this->m_storage.end(); }

private:
    auto Locate(const Type* element) const {
        return std::find(this->m_storage.begin(), this->m_storage.end(), element);
    }
};

// Nothing reaches its elements by index, so it shares the list's storage, on which cursors stay put.
template <class Type>
using GUtSafePtrVector = GUtSafePtrList<Type>;

template <class Type>
using GUtSTLPtrList = GUtSingleCursor<GUtSafePtrList<Type>>;
