// The client's way into a game: first its data is brought up to date, then its region is entered.
#include "client/app/CtClient.h"
#include "client/app/LaunchMonitor.h"
#include "client/model/Settings.h"
#include "client/model/tables/AppTable.h"
#include "client/model/tables/MatchTable.h"
#include "client/model/tables/RegionTable.h"
#include "client/model/tables/ShowTables.h"
#include "client/model/tables/TableCenter.h"
#include "client/ui/Notices.h"
#include "platform/Text.h"

namespace X7 {
namespace {

constexpr float kPollsPerSecond = 10;
constexpr int kCatchUpLimit = 3;

}  // namespace

void CtClient::_CreateLaunchMonitor() {
    m_pLaunchMonitor = std::make_unique<LaunchMonitor>(
        LaunchMonitor::Events{.progressed = std::bind_front(&CtClient::OnDownloadUpdate, this),
                              .finished = std::bind_front(&CtClient::EnterRegion, this),
                              .failed = [] { ShowNoticeBox("更新失败！"_gbk, "  提示"_gbk); }});
}

int32_t CtClient::GetGameID(const CtWroldShowTableEntry& entry) const {
    const RegionEntry* region = m_pTableCenter->GetRegionTable()->GetEntry(entry.GetRegionID());
    const MatchTable* matches = region ? m_pTableCenter->GetMatchTable(region->MatchFile()) : nullptr;
    if (!matches) return LaunchMonitor::kNoGame;
    for (const MatchEntry* match : *matches) {
        if (match->RegionID() != entry.GetRegionID()) continue;
        const AppEntry* app = m_pTableCenter->GetAppTable()->GetEntry(match->AppID());
        return GUtCheck(app, "appEntry") ? app->GameID() : LaunchMonitor::kNoGame;
    }
    return LaunchMonitor::kNoGame;
}

bool CtClient::NeedUpdateGame(const CtWroldShowTableEntry& entry) const {
    return LaunchMonitor::NeedUpdateGame(GetGameID(entry));
}

void CtClient::UpdateToNewVersion(const CtWroldShowTableEntry& entry) {
    if (!NeedUpdateGame(entry)) {
        EnterRegion(entry.GetRegionID());
        return;
    }
    const bool started = m_pLaunchMonitor->StartUpdate(GetPathes().update, GetGameID(entry), entry.GetRegionID());
    if (started && m_iUpdateTimer == kNoTimer) m_iUpdateTimer = AddTimer(kPollsPerSecond, nullptr, kCatchUpLimit, true);
}

void CtClient::_PollUpdates() {
    m_pLaunchMonitor->Poll();
    if (!IsBusying()) RemoveTimer(std::exchange(m_iUpdateTimer, kNoTimer));
}

bool CtClient::IsUpdateing(const CtWroldShowTableEntry& entry) const {
    return IsRegionUpdateing(entry.GetRegionID()) || IsGameUpdateing(GetGameID(entry));
}

bool CtClient::IsRegionUpdateing(int32_t regionID) const {
    return m_pLaunchMonitor->IsRegionUpdateing(regionID);
}

bool CtClient::IsGameUpdateing(int32_t gameID) const {
    return m_pLaunchMonitor->IsGameUpdateing(gameID);
}

bool CtClient::IsBusying() const {
    return m_pLaunchMonitor->IsBusying();
}

int32_t CtClient::GetDownLoadProcess(int32_t gameID) const {
    return m_pLaunchMonitor->GetDownLoadProcess(gameID);
}

}  // namespace X7
