// Hands a region's rewards to the reward window, and looks up for that window what they consist of. It sends nothing.
#pragma once

#include <map>
#include <string_view>

#include "client/systems/SubSystem.h"
#include "client/systems/reward/RewardMessages.h"

namespace X7 {
class CtUIReward;
}

namespace X7::reward {

struct RewardInfo {
    int32_t m_iValueA = 0;
    int32_t m_iValueB = 0;
    // The count of each item template.
    std::map<int32_t, int32_t> m_items;
    // About the items, and about the occasion.
    GUtString m_strPresented;
    GUtString m_strScene;
};

class RewardSystem : public SubSystem {
public:
    static constexpr int kSystemID = kRewardGroup;

    GUtString GetName() const override { return "RewardSystem"; }
    int GetID() const override { return kSystemID; }
};

class CtRewardSystem : public RewardSystem {
public:
    bool RegisterMsgFactories() override;

    // Without a window, rewards pass unseen.
    void SetRewardWindow(CtUIReward* window);
    CtUIReward* GetRewardWindow() const { return m_pWindow; }
    // Valid until the next call. An unknown reward is logged and null.
    const RewardInfo* GetRewardInfo(int32_t rewardID);

    // "1001:2;1002:1". What is no number reads as 0, and of two equal keys the first holds.
    static bool ParsePairs(std::string_view text, std::string_view pairSeparator, std::string_view valueSeparator,
                           std::map<int32_t, int32_t>& pairs);

private:
    void OnRecvRewarded(const REWARDMSG_REWARD& msg);

    GUtWeak<CtUIReward> m_pWindow;
    RewardInfo m_info;
};

}  // namespace X7::reward
