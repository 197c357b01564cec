// One player's place in the ranking of a match. Scripts read and write the members under these very names.
#pragma once

#include <cstdint>
#include <string>

#include "zumi/Utility/GUtWeak.h"
#include "zumi/distributed/GDsArchive.h"

namespace X7 {

struct RankInfo : GUtWeakTarget {
    int32_t iID = 0;
    std::string sName;
    int32_t iAllTurn = 0;
    int32_t iWinTurn = 0;
    int32_t iScore = 0;
    float fRankScore = 0;
    int32_t iRank = 0;
    int32_t iGroupID = 0;
    int32_t iRegTime = 0;
    int32_t iUserAppStatus = 0;
    int32_t iLevel = 0;
    int32_t iSpareValue = 0;
    bool bVIP = false;
    bool bSpareFlag = false;

    // The rank travels twice, and the second one counts.
    bool Fields(GDsArchive& a) {
        return a.Int(iID, 32) && a.String(sName) && a.Int(iRank, 32) && a.Int(iAllTurn, 32) && a.Int(iWinTurn, 32) &&
               a.Int(iScore, 32) && a.Float(fRankScore) && a.Int(iRank, 32) && a.Int(iGroupID, 32) &&
               a.Int(iRegTime, 32) && a.Int(iUserAppStatus, 32) && a.Int(iLevel, 32) && a.Int(iSpareValue, 32) &&
               a.Flag(bVIP) && a.Flag(bSpareFlag);
    }
};

// What changes in a record while the match runs.
struct RankChange {
    int32_t iID = 0;
    int32_t iRank = 0;
    int32_t iScore = 0;
    int32_t iUserAppStatus = 0;

    bool Fields(GDsArchive& a) {
        return a.Int(iID, 32) && a.Int(iRank, 16) && a.Int(iScore, 32) && a.Int(iUserAppStatus, 8);
    }
};

}  // namespace X7
