// A key of two words, ordered by the first and then the second: a stub's inner ID, a virtual channel, or a stub type
// with a stub ID.
#pragma once

#include <compare>
#include <cstdint>

struct GUtIntTypeIntID {
    int32_t m_iType = 0;
    int32_t m_iID = 0;

    constexpr GUtIntTypeIntID() = default;
    constexpr GUtIntTypeIntID(int32_t type, int32_t id) : m_iType(type), m_iID(id) {}

    constexpr void Set(int32_t type, int32_t id) { *this = {type, id}; }
    constexpr bool IsValid() const { return m_iType != 0 || m_iID != 0; }

    friend constexpr auto operator<=>(const GUtIntTypeIntID&, const GUtIntTypeIntID&) = default;
};
