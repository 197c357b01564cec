// What the safe containers share: walks that survive the removal of any element. A cursor stands on the element that it
// returns next, and steps on when that element goes.
//
// There are four numbered cursors, taken and freed by hand. A range-for is just as safe and takes none of them.
#pragma once

#include <array>
#include <iterator>
#include <optional>

#include "zumi/Utility/GUtAssert.h"

inline constexpr int kNoCursor = -1;

// `Storage` is a std::list of values, or a std::map onto them.
template <class Storage, class Value>
class GUtCursorContainer {
protected:
    using Position = typename Storage::const_iterator;

public:
    static constexpr int kCursorCount = 4;

    // The iterator of a range-for. It ends when the container is cleared or destroyed.
    class Walk {
    public:
        explicit Walk(const GUtCursorContainer& container)
            : m_pContainer(&container), m_pOuter(container.m_pWalks), m_next(container.m_storage.begin()) {
#pragma GCC diagnostic push
#ifndef __clang__
// g++ cannot see that the destructor takes the walk off the list again.
#pragma GCC diagnostic ignored "-Wdangling-pointer"
#endif
            container.m_pWalks = this;
#pragma GCC diagnostic pop
            ++*this;
        }
        ~Walk() {
            if (!m_pContainer) return;
            Walk** link = &m_pContainer->m_pWalks;
            while (*link != this) link = &(*link)->m_pOuter;
            *link = m_pOuter;
        }
        Walk(const Walk&) = delete;
        Walk& operator=(const Walk&) = delete;

        Value operator*() const {
            return m_current;
        }
        void operator++() {
            m_bEnded = !m_pContainer || !m_pContainer->Step(m_next, m_current, false);
        }
        bool operator==(std::default_sentinel_t) const {
            return m_bEnded;
        }

    private:
        friend GUtCursorContainer;

        const GUtCursorContainer* m_pContainer;
        Walk* m_pOuter;
        Position m_next;
        Value m_current{};
        bool m_bEnded = false;
    };

    GUtCursorContainer() = default;
    GUtCursorContainer(const GUtCursorContainer&) = delete;
    GUtCursorContainer& operator=(const GUtCursorContainer&) = delete;
    virtual ~GUtCursorContainer() {
        for (Walk* walk = m_pWalks; walk; walk = walk->m_pOuter) walk->m_pContainer = nullptr;
    }

    int GetCount() const {
        return static_cast<int>(m_storage.size());
    }
    bool IsEmpty() const {
        return m_storage.empty();
    }

    Walk begin() const {
        return Walk(*this);
    }
    std::default_sentinel_t end() const {
        return {};
    }

    // Frees a numbered cursor.
    bool EndIteration(int slot) const {
        if (!IsTaken(slot)) return false;
        m_slots[slot].reset();
        return true;
    }

protected:
    static const Value& ValueAt(Position position) {
        if constexpr (requires { typename Storage::mapped_type; }) {
            return position->second;
        } else {
            return *position;
        }
    }

    bool IsTaken(int slot) const {
        return slot >= 0 && slot < kCursorCount && m_slots[slot];
    }
    Position PositionOf(int slot) const {
        return *m_slots[slot];
    }
    void Rewind(int slot) const {
        m_slots[slot] = m_storage.begin();
    }

    // The lowest free slot, standing on the first element, or kNoCursor.
    int TakeSlot() const {
        for (int slot = 0; slot < kCursorCount; ++slot) {
            if (m_slots[slot]) continue;
            Rewind(slot);
            return slot;
        }
        return kNoCursor;
    }

    bool StepSlot(int slot, Value& value, bool restart) const {
        return IsTaken(slot) && Step(*m_slots[slot], value, restart);
    }

    void FreeSlots() {
        m_slots.fill(std::nullopt);
    }

    Value Extract(Position position) {
        for (std::optional<Position>& slot : m_slots) {
            if (slot == position) ++*slot;
        }
        for (Walk* walk = m_pWalks; walk; walk = walk->m_pOuter) {
            if (walk->m_next == position) ++walk->m_next;
        }
        Value value = ValueAt(position);
        m_storage.erase(position);
        return value;
    }

    Storage m_storage;

private:
    bool Step(Position& position, Value& value, bool restart) const {
        if (position == m_storage.end()) {
            if (restart) position = m_storage.begin();
            return false;
        }
        value = ValueAt(position++);
        return true;
    }

    mutable std::array<std::optional<Position>, kCursorCount> m_slots;
    mutable Walk* m_pWalks = nullptr;
};
