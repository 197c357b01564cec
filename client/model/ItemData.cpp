#include "client/model/ItemData.h"

#include "zumi/distributed/GDsArchive.h"

namespace X7::item {

bool ItemData::Fields(GDsArchive& a) {
    bool extended = m_extension.has_value();
    if (!a.IsReading() && extended && m_extension->m_numbers.size() > Extension::kMaxNumbers) return false;
    const bool ok = a.Int(m_uTemplateID, 32) && a.Int(m_iCount, 32) && a.Int(m_uByteB, 8) && a.String(m_strTextB) &&
                    a.String(m_strTextC) && a.Int(m_iNumberF, 32) && a.Int(m_uSlot, 16) && a.Flag(extended);
    if (!ok) return false;
    if (a.IsReading()) m_extension = extended ? std::optional(Extension()) : std::nullopt;
    const auto number = [&a](int32_t& value) { return a.Int(value, 32); };
    return !extended || (a.List(m_extension->m_numbers, 8, number) && a.Int(m_extension->m_uValue, 8));
}

bool ItemData::SerializeTo(GUtMemoryStream& stream) const {
    GDsArchive writer = GDsArchive::Writer(stream);
    return ItemData(*this).Fields(writer);
}

bool ItemData::SerializeFrom(GUtMemoryStream& stream) {
    GDsArchive reader = GDsArchive::Reader(stream);
    return Fields(reader);
}

}  // namespace X7::item
