#include "serverframework/ESvEnScoreMap.h"

#include "zumi/Utility/GUtMemoryStream.h"
#include "zumi/distributed/GDsArchive.h"

bool ESvScoreValues::Fields(GDsArchive& a) {
    int32_t* values[] = {&m_iReserved, &m_iPlayerID,  &m_iAppID,  &m_iAppMoney, &m_iScore, &m_iTotalRound,
                         &m_iWinRound, &m_iLoseRound, &m_iStatus, &m_iExp,      &m_iHP,    &m_iChrisma};
    return a.Each(values, [&a](int32_t* value) { return a.Int(*value, 32); });
}

bool ESvEnScoreInfo::SerializeTo(GUtMemoryStream& stream) const {
    ESvScoreValues values = *this;
    return GDsArchive::Writer(stream).Record(values);
}

bool ESvEnScoreInfo::SerializeFrom(GUtMemoryStream& stream) {
    // A record that is cut short changes nothing.
    ESvScoreValues values;
    if (!GDsArchive::Reader(stream).Record(values)) return false;
    static_cast<ESvScoreValues&>(*this) = values;
    return true;
}

int32_t ESvEnScoreMap::MakeID(int type, int id) {
    GUtCheck(type <= 0xff && id <= 0xffff, "iType <= 0xff && iID <= 0xffff");
    return ESvMakePeerID(type, id);
}
