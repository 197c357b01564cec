// The ranking of a match, with the largest rank first. A record stays where it is in memory, since scripts hold it.
#pragma once

#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "client/systems/match/RankInfo.h"

namespace X7 {

class RankList {
public:
    int32_t GetCount() const { return static_cast<int32_t>(m_records.size()); }
    // The first such record, or null.
    RankInfo* FindByRank(int32_t rank) const { return Find(&RankInfo::iRank, rank); }
    RankInfo* FindByPlayer(int32_t playerID) const { return Find(&RankInfo::iID, playerID); }

    // Overwrites the records of these players, and adds those that are new.
    void Merge(std::span<const RankInfo> records);
    // Passes over the players that have no record.
    void Merge(std::span<const RankChange> changes);
    void Remove(int32_t playerID);
    void Clear() { m_records.clear(); }

private:
    RankInfo* Find(int32_t RankInfo::*member, int32_t value) const;
    // Made for each merge, as a script may have changed an ID.
    std::unordered_map<int32_t, RankInfo*> IndexByPlayer() const;
    void Sort();

    std::vector<std::unique_ptr<RankInfo>> m_records;
};

}  // namespace X7
