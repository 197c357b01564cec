#include "devserver/Region.h"

#include "devserver/DevServer.h"
#include "serverframework/ESvEntityMsgs.h"

using namespace X7;

namespace devserver {
namespace {

constexpr int kInstance = 1;

// Setting a value that an element has already sends nothing.
void CopyToEntity(const Account& account, NetEntity& entity) {
    entity.SetAccountID(account.m_iAccountID);
    entity.SetPlayerID(account.m_iPlayerID);
    entity.SetPlayerName(account.m_strName);
    entity.SetGMRight(account.m_iGMRight);
    entity.SetLevel(account.m_iLevel);
    entity.SetGender(account.m_iGender);
    entity.SetIcon(account.m_iIcon);
    entity.SetMoney(account.m_iMoney);
    entity.SetGameMoney(account.m_iGameMoney);
    entity.SetExp(account.m_iExp);
    entity.SetHP(account.m_iHP);
    entity.SetCharisma(account.m_iChrisma);
    entity.SetBuff(kBuffVIP, account.m_iVIP);
    entity.SetBuffFrame(kBuffVIP, account.m_iVIPTime);
}

}  // namespace

Region::Region(DevServer& platform, int regionID)
    : Backend(platform, Role::Region, ESV_STUB_REGION, regionID, std::make_unique<ESvRegionFromClientVirConnection>()) {
    m_map.SetSyncSystem(GetSyncSystem());
    m_map.Register(regionID);
    m_scores.SetSyncSystem(GetSyncSystem());
    m_scores.Register(ESvEnScoreMap::MakeID(ESV_STUB_VIR_REGION, 1));

    On<ESvMsgStageReady>([this](Session& session, const ESvMsgStageReady&) { OnStageReady(session); });
    On<SPRMSG_LEAVE_REGION>(
        [this](Session& session, const SPRMSG_LEAVE_REGION&) { Leave(session.account.m_iPlayerID); });
    OnLeave([this](Session& session) { RemovePlayer(session.account.m_iPlayerID); });
}

void Region::OnSyncPass(int timerIndex, float elapsedSeconds) {
    for (const auto& [playerID, visitor] : m_visitors) CopyToEntity(*visitor.account, *visitor.entity);
    Backend::OnSyncPass(timerIndex, elapsedSeconds);
}

Account* Region::Identify(const ESvMsgIdentityInfo& identity) {
    Account* account = m_platform.GetAccounts().FindByPlayerID(identity.m_iID);
    return account && account->m_iLoginCode != 0 && account->m_iLoginCode == identity.m_uCode ? account : nullptr;
}

void Region::Greet(Session& session) {
    ESvMsgIdentityInfo identity(kInstance, GetID(), 0);
    identity.m_configuration.SetValue("Name", GetName());
    identity.m_configuration.SetValue("SceneFile", "table");
    identity.m_configuration.SetValue("Client", GUtString(session.account.m_iPlayerID));
    session.Send(identity);
}

void Region::OnStageReady(Session& session) {
    if (FindEntity(session.account.m_iPlayerID)) return;
    session.Send(ESvMsgStageReady());
    AddPlayer(session.account);
    ESvScMsgCreateMap announcement;
    announcement.m_entity = {m_map.GetEntityType(), m_map.GetEntityID()};
    session.Send(announcement);
    Enter(session);
}

NetEntity& Region::AddPlayer(const Account& account) {
    RemovePlayer(account.m_iPlayerID);
    Visitor& visitor = m_visitors[account.m_iPlayerID] = {&account, std::make_unique<NetEntity>()};
    CopyToEntity(account, *visitor.entity);
    visitor.entity->SetMatchID(GetID());
    // A region's main match has the region's ID.
    visitor.entity->SetMatchID(GetID());
    visitor.entity->SetSyncSystem(GetSyncSystem());
    visitor.entity->Register(account.m_iPlayerID);
    m_map.InsertContainer(account.m_iPlayerID, std::make_unique<ESvGameMeContainer>(NetEntity::kPlayerType));
    return *visitor.entity;
}

void Region::RemovePlayer(int32_t playerID) {
    if (m_visitors.erase(playerID)) m_map.EraseContainer(playerID);
}

NetEntity* Region::FindEntity(int32_t playerID) const {
    const auto entry = m_visitors.find(playerID);
    return entry == m_visitors.end() ? nullptr : entry->second.entity.get();
}

}  // namespace devserver
