// What the containers of pointers share. One that owns its elements deletes them when they are removed, replaced or
// cleared. An element is unlinked before it is deleted, so its destructor may use the container.
#pragma once

#include <memory>

#include "zumi/Utility/GUtCursorContainer.h"

inline constexpr bool kOwnsElements = true;
inline constexpr bool kBorrowsElements = false;

template <class Storage, class Type>
class GUtPtrContainer : public GUtCursorContainer<Storage, Type*> {
public:
    explicit GUtPtrContainer(bool owns) : m_bOwns(owns) {}
    ~GUtPtrContainer() override { Clear(); }

    bool OwnsElements() const { return m_bOwns; }
    void SetOwnsElements(bool owns) { m_bOwns = owns; }

    // Takes the lowest free cursor, also for an empty container, until EndIteration. With all four taken, the slot
    // becomes kNoCursor.
    Type* GetFirst(int& slot) const {
        slot = this->TakeSlot();
        return GetNext(slot);
    }

    // The same, but running out of cursors is reported.
    Type* BeginIterate(int& slot) const {
        Type* const first = GetFirst(slot);
        GUtCheck(slot != kNoCursor, "0");
        return first;
    }

    // With `restart`, the call after the one that returned null starts over.
    Type* GetNext(int slot, bool restart = false) const {
        Type* element = nullptr;
        this->StepSlot(slot, element, restart);
        return element;
    }

    // Frees the cursors too.
    void Clear() {
        while (!this->IsEmpty()) Dispose(this->Extract(this->m_storage.begin()));
        this->FreeSlots();
    }

protected:
    void Dispose(Type* element) const {
        if (m_bOwns) std::default_delete<Type>()(element);
    }

private:
    bool m_bOwns;
};

// Replaces a container's numbered cursors by a single one that needs no handle.
template <class Container>
class GUtSingleCursor : public Container {
public:
    using Container::Container;

    auto* GetFirst() const {
        this->Rewind(kSlot);
        return GetNext();
    }
    auto* GetNext(bool restart = false) const { return Container::GetNext(kSlot, restart); }

private:
    using Container::BeginIterate;
    using Container::EndIteration;

    static constexpr int kSlot = 0;
};
