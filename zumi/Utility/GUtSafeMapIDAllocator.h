// Hands out, in rotation, the ids of a range that a map does not hold as keys. The caller inserts its object.
#pragma once

#include <cstdint>

#include "zumi/Utility/GUtSafePtrMap.h"

template <class Type>
class GUtSafeMapIDAllocator {
public:
    GUtSafeMapIDAllocator(const GUtSafePtrMap<int, Type>* map, int smallest, int largest, int none)
        : m_pMap(map), m_iCursor(none), m_iSmallest(smallest), m_iLargest(largest), m_iNone(none) {}

    // The none id when every id is taken.
    int Allocate() {
        if (!m_pMap) return m_iNone;
        int candidate = m_iCursor == m_iNone ? m_iSmallest : After(m_iCursor);
        for (int64_t left = int64_t{m_iLargest} - m_iSmallest + 1; left > 0; --left, candidate = After(candidate)) {
            if (!m_pMap->Contains(candidate)) return m_iCursor = candidate;
        }
        return m_iNone;
    }

    // The id last handed out.
    int GetCursor() const { return m_iCursor; }
    void SetCursor(int id) { m_iCursor = id; }

private:
    int After(int id) const { return id < m_iSmallest || id >= m_iLargest ? m_iSmallest : id + 1; }

    const GUtSafePtrMap<int, Type>* m_pMap;
    int m_iCursor;
    int m_iSmallest;
    int m_iLargest;
    int m_iNone;
};
