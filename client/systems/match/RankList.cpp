#include "client/systems/match/RankList.h"

#include <algorithm>

namespace X7 {

void RankList::Merge(std::span<const RankInfo> records) {
    auto index = IndexByPlayer();
    for (const RankInfo& record : records) {
        RankInfo*& held = index[record.iID];
        if (!held) held = m_records.emplace_back(std::make_unique<RankInfo>()).get();
        *held = record;
    }
    Sort();
}

void RankList::Merge(std::span<const RankChange> changes) {
    const auto index = IndexByPlayer();
    for (const RankChange& change : changes) {
        const auto found = index.find(change.iID);
        if (found == index.end()) continue;
        RankInfo& held = *found->second;
        held.iRank = change.iRank;
        held.iScore = change.iScore;
        held.iUserAppStatus = change.iUserAppStatus;
    }
    Sort();
}

void RankList::Remove(int32_t playerID) {
    std::erase_if(m_records, [playerID](const auto& record) { return record->iID == playerID; });
}

RankInfo* RankList::Find(int32_t RankInfo::*member, int32_t value) const {
    for (const auto& record : m_records) {
        if (*record.*member == value) return record.get();
    }
    return nullptr;
}

std::unordered_map<int32_t, RankInfo*> RankList::IndexByPlayer() const {
    std::unordered_map<int32_t, RankInfo*> index;
    for (const auto& record : m_records) index.emplace(record->iID, record.get());
    return index;
}

void RankList::Sort() {
    std::stable_sort(m_records.begin(), m_records.end(),
                     [](const auto& a, const auto& b) { return a->iRank > b->iRank; });
}

}  // namespace X7
