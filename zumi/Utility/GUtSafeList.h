// Values in the order of adding, with the cursors of GUtCursorContainer.h.
#pragma once

#include <algorithm>
#include <list>

#include "zumi/Utility/GUtCursorContainer.h"

template <class Value>
class GUtSafeList : public GUtCursorContainer<std::list<Value>, Value> {
public:
    // Always true.
    bool Add(Value value) {
        this->m_storage.push_back(std::move(value));
        return true;
    }

    // Removes the first equal value.
    bool Remove(const Value& value) {
        const auto position = std::find(this->m_storage.begin(), this->m_storage.end(), value);
        if (position == this->m_storage.end()) return false;
        this->Extract(position);
        return true;
    }

    // Takes the lowest free cursor, also for an empty list, until EndIteration.
    bool BeginIterate(Value& value, int& slot) const {
        slot = this->TakeSlot();
        return GUtCheck(slot != kNoCursor, "0") && GetNext(value, slot);
    }
    bool GetNext(Value& value, int slot, bool restart = false) const { return this->StepSlot(slot, value, restart); }

    // Frees the cursors too.
    void Clear() {
        while (!this->IsEmpty()) this->Extract(this->m_storage.begin());
        this->FreeSlots();
    }
};
