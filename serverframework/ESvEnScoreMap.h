// The replicated table of a match's scores, one record per player.
#pragma once

#include "serverframework/ESvEnEntity.h"

class GDsArchive;

struct ESvScoreValues {
    int32_t m_iReserved = 0;
    int32_t m_iPlayerID = 0;
    int32_t m_iAppID = 0;
    int32_t m_iAppMoney = 0;
    int32_t m_iScore = 0;
    int32_t m_iTotalRound = 0;
    int32_t m_iWinRound = 0;
    int32_t m_iLoseRound = 0;
    int32_t m_iStatus = 0;
    int32_t m_iExp = 0;
    int32_t m_iHP = 0;
    int32_t m_iChrisma = 0;

    // The rounds that were neither won nor lost.
    int32_t PeaceRound() const { return static_cast<int32_t>(int64_t{m_iTotalRound} - m_iWinRound - m_iLoseRound); }
    bool Fields(GDsArchive& a);
};

// Its owner calls NotifyChanged() after changing a value.
class ESvEnScoreInfo : public GScContainer, public ESvScoreValues {
public:
    bool SerializeTo(GUtMemoryStream& stream) const override;
    bool SerializeFrom(GUtMemoryStream& stream) override;
};

class ESvEnScoreMap : public ESvEnMapEntity {
public:
    static constexpr int kEntityType = 254;

    // The ID to register it under, from a stub type and a number.
    static int32_t MakeID(int type, int id);

    int GetEntityType() const override { return kEntityType; }
    std::unique_ptr<GScContainer> CreateContainer() override { return std::make_unique<ESvEnScoreInfo>(); }
};
