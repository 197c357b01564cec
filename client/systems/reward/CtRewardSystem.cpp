#include "client/systems/reward/CtRewardSystem.h"

#include <cstdlib>

#include "client/app/CtClient.h"
#include "client/dialogs/CtUIReward.h"
#include "client/model/tables/EconomyTables.h"
#include "client/model/tables/TableCenter.h"
#include "zumi/Utility/GUtLog.h"

namespace X7::reward {
namespace {

// Among the numbers and the texts of a reward's row.
constexpr int kValueANumber = 4;
constexpr int kValueBNumber = 3;
constexpr int kPresentedText = 13;
constexpr int kSceneText = 15;

std::pair<int32_t, int32_t> ParsePair(const std::string& text, std::string_view separator) {
    constexpr int kDecimal = 10;
    char* rest = nullptr;
    const auto key = static_cast<int32_t>(std::strtol(text.c_str(), &rest, kDecimal));
    if (rest == text.c_str() || !std::string_view(rest).starts_with(separator)) return {key, 0};
    return {key, static_cast<int32_t>(std::strtol(rest + separator.size(), nullptr, kDecimal))};
}

}  // namespace

bool CtRewardSystem::RegisterMsgFactories() {
    GDS_MSG_RECEIVE(REWARDMSG_REWARD, OnRecvRewarded);
    return true;
}

void CtRewardSystem::SetRewardWindow(CtUIReward* window) {
    m_pWindow = window;
}

void CtRewardSystem::OnRecvRewarded(const REWARDMSG_REWARD& msg) {
    if (m_pWindow) m_pWindow->AddReward(msg.m_iRewardID, msg.m_iValue);
}

const RewardInfo* CtRewardSystem::GetRewardInfo(int32_t rewardID) {
    const RewardEntry* row = gClient->GetTableCenter()->GetClientRewardTable()->GetEntry(rewardID);
    if (!row) {
        debug_out.DisplayMsg(kNoBox, GUtLogType::Error, "CtRewardSystem::GetRewardInfo() Error!",
                             "load reward<%d> info failed!", rewardID);
        return nullptr;
    }
    m_info.m_iValueA = row->GetNumber(kValueANumber);
    m_info.m_iValueB = row->GetNumber(kValueBNumber);
    ParsePairs(row->GetText(RewardEntry::kItemListText), ";", ":", m_info.m_items);
    m_info.m_strPresented = row->GetText(kPresentedText);
    m_info.m_strScene = row->GetText(kSceneText);
    return &m_info;
}

bool CtRewardSystem::ParsePairs(std::string_view text, std::string_view pairSeparator, std::string_view valueSeparator,
                                std::map<int32_t, int32_t>& pairs) {
    pairs.clear();
    while (!text.empty()) {
        const size_t end = pairSeparator.empty() ? text.npos : text.find(pairSeparator);
        pairs.insert(ParsePair(std::string(text.substr(0, end)), valueSeparator));
        text.remove_prefix(end == text.npos ? text.size() : end + pairSeparator.size());
    }
    return true;
}

}  // namespace X7::reward
