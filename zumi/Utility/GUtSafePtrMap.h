// Pointers by key, walked in ascending key order. See GUtPtrContainer.h for ownership and cursors.
#pragma once

#include <map>

#include "zumi/Utility/GUtPtrContainer.h"

void GUtWarnOfDuplicateKey();

template <class Index, class Type>
class GUtSafePtrMap : public GUtPtrContainer<std::map<Index, Type*>, Type> {
public:
    using GUtPtrContainer<std::map<Index, Type*>, Type>::GUtPtrContainer;

    // Replaces, with a warning, what is under the key already. Always true.
    bool Insert(Index key, Type* element) {
        if (Contains(key)) {
            if (Type* const old = Take(key); old != element) this->Dispose(old);
            GUtWarnOfDuplicateKey();
        }
        this->m_storage[key] = element;
        return true;
    }
    // For a map that owns its elements.
    bool Insert(Index key, std::unique_ptr<Type> element) { return Insert(key, element.release()); }

    // Deletes the element when the map owns it.
    bool Remove(const Index& key) {
        if (!Contains(key)) return false;
        this->Dispose(Take(key));
        return true;
    }

    // Removes the element and never deletes it: the map's ownership, if any, passes to the caller.
    Type* Take(const Index& key) {
        const auto position = this->m_storage.find(key);
        return position == this->m_storage.end() ? nullptr : this->Extract(position);
    }

    Type* Find(const Index& key) const {
        const auto position = this->m_storage.find(key);
        return position == this->m_storage.end() ? nullptr : position->second;
    }
    bool Contains(const Index& key) const { return this->m_storage.contains(key); }

    // The key of the entry just before the cursor: the one last returned, unless that was removed.
    bool GetCurrentKey(Index& key, int slot) const {
        if (!this->IsTaken(slot) || this->PositionOf(slot) == this->m_storage.begin()) return false;
        key = std::prev(this->PositionOf(slot))->first;
        return true;
    }

    // Keys and elements, for a loop that removes nothing.
    const std::map<Index, Type*>& Entries() const { return this->m_storage; }
};

template <class Index, class Type>
using GUtSTLPtrMap = GUtSingleCursor<GUtSafePtrMap<Index, Type>>;
