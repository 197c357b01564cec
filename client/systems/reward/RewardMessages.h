// A region's notice that the player has been rewarded.
#pragma once

#include "client/systems/GameMsg.h"

namespace X7::reward {

inline constexpr int kRewardGroup = 8;

struct REWARDMSG_REWARD : GameMsg<REWARDMSG_REWARD, kRewardGroup, 2> {
    // A row of the table "reward".
    int32_t m_iRewardID = 0;
    int32_t m_iValue = 0;

    bool Fields(GDsArchive& a) { return a.Int(m_iRewardID, 32) && a.Int(m_iValue, 32); }
};

}  // namespace X7::reward
