#include "client/systems/match/CtEnScoreMap.h"

#include "client/systems/match/CtMatchInstance.h"
#include "serverframework/ESvCtClient.h"
#include "zumi/Utility/GUtLog.h"

namespace X7 {
namespace {

constexpr int kMainScores = 1;

const ESvScoreValues& ValuesOf(const GScContainer& container) {
    return static_cast<const ESvEnScoreInfo&>(container);
}

// The times and the tax are not replicated.
void Fill(AppScoreItem& item, const ESvScoreValues& record) {
    item.m_iFirstValue = record.m_iReserved;
    item.m_iPlayerID = record.m_iPlayerID;
    item.m_iAppID = record.m_iAppID;
    item.m_iScore = record.m_iScore;
    item.m_iAppMoney = record.m_iAppMoney;
    item.m_iWinRound = record.m_iWinRound;
    item.m_iLoseRound = record.m_iLoseRound;
    item.m_iPeaceRound = record.PeaceRound();
    item.SetUserAppStatus(record.m_iStatus);
    item.m_iExp = record.m_iExp;
    item.m_iHP = record.m_iHP;
    item.m_iChrisma = record.m_iChrisma;
}

}  // namespace

void CtEnScoreMap::Attach(const ESvCtClient& stage) {
    if (!stage.GetRegionStub()) {
        debug_out.DisplayMsg(true, GUtLogType::Error, "CtMatchInstance Initialize GetVirRegionStub() Error!",
                             "no ESvVirRegionStub!");
        return;
    }
    SetSyncSystem(stage.GetSyncSystem());
    if (Register(MakeID(ESV_STUB_VIR_REGION, kMainScores))) Connect({ESV_STUB_VIR_REGION, stage.GetRegionStubID()});
}

void CtEnScoreMap::OnConnected() {
    for (GScContainer* container : GetContainers()) OnContainerUpdated(*container);
}

void CtEnScoreMap::OnContainerUpdated(GScContainer& container) {
    const ESvScoreValues& record = ValuesOf(container);
    AppScoreItem fresh;
    AppScoreItem* const held = m_match.GetScoreItem(record.m_iPlayerID);
    AppScoreItem& item = held ? *held : fresh;
    Fill(item, record);
    m_match.AddScoreItem(item);
}

void CtEnScoreMap::OnContainerErasing(GScContainer& container) {
    m_match.DeletePlayerScore(ValuesOf(container).m_iPlayerID);
}

}  // namespace X7
