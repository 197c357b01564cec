// The window that tells the player of a reward in a region. The newest is on top, and OK uncovers the one before.
#pragma once

#include <array>
#include <vector>

#include "client/ui/CtUIDialog.h"

namespace X7 {

class UIButton;
class UITextArea;

namespace reward {
class CtRewardSystem;
struct RewardInfo;
}  // namespace reward

class CtUIReward : public CtUIDialog {
public:
    explicit CtUIReward(CtUISystem& ui) : CtUIDialog(ui, kFade) {}

    bool Initialize() override;
    void AddReward(int32_t rewardID, int32_t value);
    // Shows the newest reward that the table knows. Those above it are dropped.
    void OnRecvRewarded();

private:
    static constexpr int kSlotCount = 5;

    struct PendingReward {
        int32_t id;
        int32_t value;
    };

    void PopReward();
    void ShowReward(const reward::RewardInfo& info);
    void ClearReward();

    void OnOkButton();
    void OnSlotTooltip(UIArea* slot, bool show);

    GUtWeak<reward::CtRewardSystem> m_pSystem;
    std::vector<PendingReward> m_pending;
    std::array<GUtWeak<UIButton>, kSlotCount> m_slots;
    GUtWeak<UIButton> m_pLeftButton;
    GUtWeak<UIButton> m_pRightButton;
    GUtWeak<UITextArea> m_pPresentedHints;
    GUtWeak<UITextArea> m_pSceneHints;
};

}  // namespace X7
