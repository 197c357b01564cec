#include "client/systems/match/CtMatchInstance.h"

#include <algorithm>

#include "client/app/CtClient.h"
#include "client/app/CtRegionStage.h"
#include "client/model/CtPlayer.h"
#include "client/model/tables/AppTable.h"
#include "client/model/tables/MatchTable.h"
#include "client/model/tables/TableCenter.h"
#include "client/systems/match/CtEnScoreMap.h"
#include "client/systems/match/CtMatchSystem.h"
#include "engine/script/CLuaValue.h"

namespace X7 {
namespace {

// The type of match that ranks only those who have a score.
constexpr int32_t kTypeRankedWhileScored = 18;

int32_t CountScores(const GUtSafePtrMap<int32_t, AppScoreItem>& scores, auto test) {
    int32_t count = 0;
    for (const AppScoreItem* item : scores) count += test(*item);
    return count;
}

}  // namespace

CtMatchInstance::CtMatchInstance(CtMatchSystem& system, const MatchEntry& entry) : m_system(system), m_entry(entry) {
    const AppTable* apps = gClient->GetTableCenter()->GetAppTable();
    if (GUtCheck(apps, "pAppTable")) m_pAppEntry = apps->GetEntry(entry.AppID());
}

CtMatchInstance::~CtMatchInstance() = default;

int32_t CtMatchInstance::GetID() const {
    return m_entry.EntryID();
}

bool CtMatchInstance::DescendsFrom(const MatchEntry& entry) const {
    for (const CtMatchInstance* match = this; match; match = match->m_pParent) {
        if (&match->m_entry == &entry) return true;
    }
    return false;
}

bool CtMatchInstance::SetParent(CtMatchInstance* parent) {
    if (parent && parent->DescendsFrom(m_entry)) return false;
    m_pParent = parent;
    return true;
}

bool CtMatchInstance::AddChild(CtMatchInstance& child) {
    if (!child.SetParent(this)) return false;
    m_children.emplace_back(&child);
    return true;
}

std::vector<const MatchEntry*> CtMatchInstance::FindMissingChildren() const {
    std::vector<const MatchEntry*> rows;
    const MatchTable* table = gClient->GetTableCenter()->GetMatchTable();
    if (!table) return rows;
    for (const MatchEntry* row : *table) {
        if (row->ParentID() != GetID() || DescendsFrom(*row)) continue;
        const auto isOfRow = [row](const CtMatchInstance* child) { return child && child->GetEntry() == row; };
        if (std::none_of(m_children.begin(), m_children.end(), isOfRow)) rows.push_back(row);
    }
    return rows;
}

bool CtMatchInstance::LoadChildren() {
    if (!GUtCheck(gClient->GetTableCenter()->GetMatchTable(), "pMatchTable")) return false;
    for (const MatchEntry* row : FindMissingChildren()) {
        CtMatchInstance& child = *m_ownChildren.emplace_back(std::make_unique<CtMatchInstance>(m_system, *row));
        AddChild(child);
        child.LoadChildren();
    }
    return true;
}

int32_t CtMatchInstance::GetViewGroup() const {
    return m_entry.ViewGroup();
}

bool CtMatchInstance::IsViewRoot() const {
    constexpr int32_t kTopViewGroup = 1;
    return m_entry.isViewGroupRoot() || GetViewGroup() == kTopViewGroup;
}

CtMatchInstance* CtMatchInstance::GetViewRoot() {
    CtMatchInstance* match = this;
    while (match && !match->IsViewRoot()) match = match->m_pParent;
    return match;
}

CtMatchInstance::EnterResult CtMatchInstance::CheckEnter(CtPlayer& player) const {
    if (!m_entry.InOpenTime()) return kEnterNotNow;
    if (m_entry.VipLevel() > 0 && !player.IsVIP()) return kEnterNeedsVip;
    if (m_entry.MinGameTime() > 0 && player.GetGameTime() < m_entry.MinGameTime()) return kEnterNotNow;
    if (m_entry.NeedRegister() && !player.GetScoreItem(m_entry.AppID())) return kEnterNeedsRegistration;
    return kEnterAllowed;
}

CtMatchInstance::GameRight CtMatchInstance::CheckGameRight(int32_t, int32_t, bool) const {
    const CtMainPlayer* player = gClient->GetMainPlayer();
    if (!GUtCheck(player, "player")) return kMayPlay;
    if (m_entry.MinGameMoney() > 0 && player->GetGameMoney() < m_entry.MinGameMoney()) return kTooLittleGameMoney;
    if (m_entry.MaxGameMoney() > 0 && player->GetGameMoney() > m_entry.MaxGameMoney()) return kTooMuchGameMoney;
    if (m_entry.MinExpLevel() > 0 && player->GetLevel() < m_entry.MinExpLevel()) return kLevelTooLow;
    if (m_entry.MaxExpLevel() > 0 && player->GetLevel() > m_entry.MaxExpLevel()) return kLevelTooHigh;
    return kMayPlay;
}

bool CtMatchInstance::MustRegister() const {
    const CtMainPlayer* player = gClient->GetMainPlayer();
    if (!GUtCheck(player, "player") || !m_pAppEntry || !m_pAppEntry->NeedRegister()) return false;
    const AppScoreItem* item = GetScoreItem(player->GetPlayerID());
    return !item || item->GetUserAppStatus() < APPUSERSTATUS_REGISTER;
}

void CtMatchInstance::RequestScoreListSync() {
    if (m_pScoreMap) return;
    m_pScoreMap = std::make_unique<CtEnScoreMap>(*this);
    m_pScoreMap->Attach(m_system.GetRegionStage());
}

void CtMatchInstance::AddScoreItem(AppScoreItem& item) {
    const int32_t playerID = item.GetPlayerID();
    if (CtPlayer* player = gClient->GetPlayer(playerID)) player->UpdateScoreItem(item);
    const bool isNew = !m_scores.Contains(playerID);
    if (isNew) m_scores.Insert(playerID, std::make_unique<AppScoreItem>(item));
    m_system.GetRegionStage().OnPlayerScoreChanged(playerID, isNew ? GetScoreItem(playerID) : &item);
}

bool CtMatchInstance::FlushScoreItem(AppScoreItem& item) {
    if (AppScoreItem* held = GetScoreItem(item.GetPlayerID())) {
        *held = item;
    } else {
        AddScoreItem(item);
    }
    return true;
}

bool CtMatchInstance::DeletePlayerScore(int32_t playerID) {
    if (m_entry.Type() == kTypeRankedWhileScored) m_ranks.Remove(playerID);
    return m_scores.Remove(playerID);
}

AppScoreItem* CtMatchInstance::GetMyScoreItem() const {
    const CtMainPlayer* player = gClient->GetMainPlayer();
    return GUtCheck(player, "player") ? GetScoreItem(player->GetPlayerID()) : nullptr;
}

int32_t CtMatchInstance::GetPlayerCountByGameStatus(int32_t status) const {
    return CountScores(m_scores, [status](const AppScoreItem& item) {
        const CtPlayer* player = gClient->GetPlayer(item.GetPlayerID());
        return player && player->GetGameStatusType() == status;
    });
}

int32_t CtMatchInstance::GetPlayerCountByAppStatus(int32_t status) const {
    return CountScores(m_scores, [status](const AppScoreItem& item) { return item.GetUserAppStatus() == status; });
}

int32_t CtMatchInstance::GetOnlineCount() const {
    return CountScores(m_scores,
                       [](const AppScoreItem& item) { return gClient->GetPlayer(item.GetPlayerID()) != nullptr; });
}

}  // namespace X7
