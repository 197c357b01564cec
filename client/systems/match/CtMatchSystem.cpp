#include "client/systems/match/CtMatchSystem.h"

#include "client/app/CtClient.h"
#include "client/app/CtRegionStage.h"
#include "client/model/NetEntity.h"
#include "client/model/PlayerSystem.h"
#include "client/model/TableText.h"
#include "client/model/tables/MatchTable.h"
#include "client/model/tables/RegionTable.h"
#include "client/model/tables/TableCenter.h"
#include "client/systems/match/CtMatchInstance.h"

namespace X7 {
namespace {

// The rank messages name no match.
constexpr int32_t kMainMatchID = 0;

const MatchEntry* FindMainEntry(int32_t regionID) {
    const MatchTable* table = gClient->GetTableCenter()->GetMatchTable();
    if (!table) return nullptr;
    for (const MatchEntry* entry : *table) {
        if (entry->RegionID() == regionID && entry->ParentID() == 0) return entry;
    }
    return nullptr;
}

GUtString ToJson(const SMCMSG_MATCH_RULEINFO& rule) {
    const auto flag = [](bool value) { return value ? "true" : "false"; };
    return FormatText(
        R"({"m_iGroupID":%d,"m_bValid":%s,"m_bPause":%s,"m_iAppStatus":%d,"m_iCurStage":%d,)"
        R"("m_iCurRound":%d,"m_bCanRegister":%s,"m_iValidPlayerCount":%d,"m_iCurTurn":%d,"mContent":%s})",
        {rule.m_iGroupID, flag(rule.m_bValid), flag(rule.m_bPause), rule.m_iAppStatus, rule.m_iCurStage,
         rule.m_iCurRound, flag(rule.m_bCanRegister), rule.m_iValidPlayerCount, rule.m_iCurTurn, rule.mContent});
}

std::unique_ptr<NetEntity> MakeEntity(const SMCMSG_MATCH_ROBOTINFO& robot) {
    auto entity = std::make_unique<NetEntity>();
    entity->SetPlayerID(robot.m_iPlayerID);
    entity->SetPlayerName(robot.m_strName);
    entity->SetLevel(robot.m_iLevel);
    entity->SetGender(robot.m_iGender);
    entity->SetResourceID(robot.m_iResourceID);
    entity->SetIcon(robot.m_iIcon);
    entity->SetShow(robot.m_iShow);
    entity->SetMode(robot.m_iMode);
    entity->SetSkin(robot.m_iSkin);
    entity->SetMoney(robot.m_iMoney);
    entity->SetGameMoney(robot.m_iGameMoney);
    entity->SetExp(robot.m_iExp);
    entity->setJob(robot.m_iJob);
    entity->SetHP(robot.m_iHP);
    entity->SetAccountID(robot.m_iAccountID);
    return entity;
}

}  // namespace

CtMatchSystem::CtMatchSystem(CtRegionStage& stage) : m_stage(stage) {}

CtMatchSystem::~CtMatchSystem() = default;

bool CtMatchSystem::RegisterMsgFactories() {
    GDS_MSG_RECEIVE(SMCMSG_GAME_COMMON, OnCommonMessage);
    GDS_MSG_RECEIVE(SMCMSG_ENTER_RESULT, OnEnterMatchResult);
    GDS_MSG_RECEIVE(SMCMSG_MATCH_COMMON, OnMatchMessage);
    GDS_MSG_RECEIVE(SMCMSG_MATCH_ACTION, OnActionEvent);
    GDS_MSG_RECEIVE(SMCMSG_MATCH_RULEINFO, OnMatchRuleInfo);
    GDS_MSG_RECEIVE(SMCMSG_MATCH_RANK, OnRankInfo);
    GDS_MSG_RECEIVE(SMCMSG_MATCH_RANKLIST, OnRankList);
    GDS_MSG_RECEIVE(SMCMSG_MATCH_RANKLIST_SIMPLE, OnRankList_Simple);
    GDS_MSG_RECEIVE(SMCMSG_MATCH_ROBOTINFO, OnRecvRobotInfo);
    GDS_MSG_RECEIVE(SMCMSG_MATCH_ROBOTLEAVE, OnRecvRobotLeave);
    return true;
}

void CtMatchSystem::Send(GDsMsg& msg) const {
    if (GUtCheck(m_stage.GetRegionStub(), "pStub")) m_stage.SendToRegion(msg);
}

void CtMatchSystem::PrepareMatches() {
    const RegionEntry* region = m_stage.GetRegionEntry();
    if (!GUtCheck(region, "pRegionEntry")) return;
    if (const MatchEntry* entry = FindMainEntry(region->EntryID())) m_pMainMatch = GetOrCreateInstance(*entry);
    GUtCheck(m_pMainMatch, "m_pMainMatch");
}

CtMatchInstance* CtMatchSystem::FindInstance(int32_t matchID) const {
    if (matchID == kMainMatchID) return m_pMainMatch;
    const auto found = m_instances.find(matchID);
    return found == m_instances.end() ? nullptr : found->second.get();
}

CtMatchInstance* CtMatchSystem::GetOrCreateInstance(const MatchEntry& entry) {
    std::unique_ptr<CtMatchInstance>& match = m_instances[entry.EntryID()];
    if (!match) {
        match = std::make_unique<CtMatchInstance>(*this, entry);
        LoadChildInstances(*match);
    }
    return match.get();
}

bool CtMatchSystem::LoadChildInstances(CtMatchInstance& match) {
    for (const MatchEntry* row : match.FindMissingChildren()) match.AddChild(*GetOrCreateInstance(*row));
    return true;
}

bool CtMatchSystem::CanEnter(CtPlayer& player) const {
    return GUtCheck(m_pMainMatch, "pMatch") && m_pMainMatch->CheckEnter(player) == CtMatchInstance::kEnterAllowed;
}

void CtMatchSystem::SyncMainScores() {
    if (m_pMainMatch) m_pMainMatch->RequestScoreListSync();
}

void CtMatchSystem::OnEnterMatchResult(const SMCMSG_ENTER_RESULT& msg) {
    m_stage.ShowEnterRefusal(msg.m_iResult);
}

void CtMatchSystem::OnCommonMessage(const SMCMSG_GAME_COMMON& msg) {
    m_stage.OnMessage(msg.m_iMsgID, msg.m_strText);
}

void CtMatchSystem::OnMatchMessage(const SMCMSG_MATCH_COMMON& msg) {
    m_stage.OnMatchMessage(msg.m_iMatchID, msg.m_iSubID, msg.m_iMsgID, msg.m_strText, static_cast<int>(msg.m_eKind));
}

void CtMatchSystem::OnMatchRuleInfo(const SMCMSG_MATCH_RULEINFO& msg) {
    if (!m_pMainMatch) return;
    if (msg.m_iAppStatus == APPSTATUS_REGISTER) m_pMainMatch->GetRanks().Clear();
    _Raise(msg.m_iMatchID, kMsgRuleInfo, ToJson(msg));
}

void CtMatchSystem::OnRankInfo(const SMCMSG_MATCH_RANK& msg) {
    if (m_pMainMatch) _RaiseOwnRank(msg.m_rank.iRank);
}

template <class Record>
void CtMatchSystem::_MergeRanks(const std::vector<Record>& records) {
    if (!m_pMainMatch) return;
    m_pMainMatch->GetRanks().Merge(records);

    const CtMainPlayer* player = m_stage.GetMainPlayer();
    int32_t ownRank = 0;
    for (const Record& record : records) {
        if (player && record.iID == player->GetPlayerID()) ownRank = record.iRank;
    }
    if (ownRank > 0) _RaiseOwnRank(ownRank);
    _Raise(kMainMatchID, kMsgRankList, "{}");
}

void CtMatchSystem::OnRankList(const SMCMSG_MATCH_RANKLIST& msg) {
    _MergeRanks(msg.m_ranks);
}

void CtMatchSystem::OnRankList_Simple(const SMCMSG_MATCH_RANKLIST_SIMPLE& msg) {
    _MergeRanks(msg.m_ranks);
}

void CtMatchSystem::_RaiseOwnRank(int32_t rank) const {
    _Raise(kMainMatchID, kMsgOwnRank, FormatText(R"({"iRank":%d})", {rank}));
}

void CtMatchSystem::_Raise(int32_t matchID, MatchMsgID event, std::string_view json) const {
    m_stage.OnMatchMessage(matchID, 0, event, json, static_cast<int>(MatchMsgKind::Match));
}

void CtMatchSystem::OnRecvRobotInfo(const SMCMSG_MATCH_ROBOTINFO& msg) {
    PlayerSystem& players = m_stage.GetPlayerSystem();
    auto robot = std::make_unique<CtPlayer>(&players, MakeEntity(msg));
    robot->SetChrisma(msg.m_iChrisma);
    players.AddPlayer(std::move(robot));
}

void CtMatchSystem::OnRecvRobotLeave(const SMCMSG_MATCH_ROBOTLEAVE& msg) {
    m_stage.GetPlayerSystem().RemovePlayer(msg.m_iPlayerID);
}

}  // namespace X7
