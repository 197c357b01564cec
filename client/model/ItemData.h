// One stack of items that a player owns, as bags keep it and messages carry it.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "zumi/Utility/GUtString.h"

class GDsArchive;
class GUtMemoryStream;

namespace X7::item {

struct ItemData {
    struct Extension {
        static constexpr size_t kMaxNumbers = 255;

        std::vector<int32_t> m_numbers;
        uint8_t m_uValue = 0;

        bool operator==(const Extension&) const = default;
    };

    // These fail on a short stream, and on an extension with too many numbers.
    bool Fields(GDsArchive& a);
    bool SerializeTo(GUtMemoryStream& stream) const;
    bool SerializeFrom(GUtMemoryStream& stream);

    bool operator==(const ItemData&) const = default;

    uint32_t m_uTemplateID = 0;
    int32_t m_iCount = 0;
    uint16_t m_uSlot = 0;

    // The servers give these their meaning; the client only carries them.
    uint8_t m_uByteB = 0;
    GUtString m_strTextB;
    GUtString m_strTextC;
    int32_t m_iNumberF = 0;
    std::optional<Extension> m_extension;
};

}  // namespace X7::item
