#include "client/app/CtLobbyStage.h"

#include "client/app/CtClient.h"
#include "client/dialogs/MoneyLabels.h"
#include "client/model/PlayerSystem.h"
#include "client/model/Settings.h"
#include "client/model/TableText.h"
#include "client/model/TextID.h"
#include "client/model/tables/MatchTable.h"
#include "client/model/tables/RegionTable.h"
#include "client/model/tables/TableCenter.h"
#include "client/script/CtScript.h"
#include "client/systems/bank/CtBankSystem.h"
#include "client/systems/friend/SCtFriendSystem.h"
#include "client/systems/item/CtItemSystem.h"
#include "client/systems/mail/CtMailSystem.h"
#include "client/systems/market/CtMarketSystem.h"
#include "client/systems/player/PlayerMessages.h"
#include "client/ui/CtUISystem.h"
#include "client/ui/Notices.h"
#include "engine/script/CLuaFunction.h"
#include "platform/Clock.h"
#include "platform/Text.h"
#include "zumi/Utility/GUtLog.h"
#include "zumi/sync/GScElement.h"

namespace X7 {
namespace {

constexpr std::chrono::milliseconds kMailboxDelay{10};

// The results of an enter request that the lobby can work out by itself.
enum EnterResult : int32_t {
    kUnknownRegion = -1,
    kAdmitted = 0,
    kVIPRequired = 6,
    kRegistrationRequired = 11,
    kTooLittleGameTime = 19,
    ESV_ENTER_REQ_RSLT_LEN = 22,
};

void ShowRefusal(int32_t result) {
    if (!GUtCheck(result > 0 && result < ESV_ENTER_REQ_RSLT_LEN, "result>0 && result<ESV_ENTER_REQ_RSLT_LEN")) return;
    const GUtString text = TableText(TextID::EnterRefusalBase + result);
    if (!text.IsEmpty()) ShowNoticeBox(text.c_str(), "提示"_gbk);
}

}  // namespace

CtLobbyStage::CtLobbyStage() : CtStage(STAGE_LOBBY), m_strDisconnectText(TableText(TextID::LogInAgain)) {
    AddSystem<CtPlayerCenter>();
    AddSystem<bank::CtBankSystem>();
    AddSystem<item::CtItemSystem>();
    AddSystem<mail::CtMailSystem>();
    AddSystem<market::CtMarketSystem>().InitMarketData();
    AddSystem<relation::SCtFriendSystem>();
}

CtLobbyStage::~CtLobbyStage() = default;

bool CtLobbyStage::Initialize() {
    CtStage::Initialize();
    const std::string path = GetPathes().ai + "lobby.es";
    if (!GUtCheck(LoadScript(path), "ok && path.c_str()")) {
        debug_out.DisplayMsg(kShowBox, GUtLogType::Error, "TezroGame", "%s is missing or incomplete.", path.c_str());
    }
    m_pOnMainPlayerUpdate = FindHook("OnMainPlayerUpdate");
    m_pOnRegionUpdate = FindHook("OnRegionUpdate");
    m_pOnDownloadUpdate = FindHook("OnDownloadUpdate");
    m_pOnPlayerChange = FindHook("OnPlayerChange");
    m_pOnSwapEmailButton = FindHook("OnSwapEmailButton");
    m_pOnExit = FindHook("OnExit");
    FindSystem<item::CtItemSystem>()->BindScript(GetScript());

    CtUISystem& ui = *gClient->GetUISystem();
    ui.CreateUIBank();
    ui.CreateUIItemBag();
    ui.CreateUIMail();
    ui.CreateUIFriend();
    ui.CreateUIMarket();
    return true;
}

void CtLobbyStage::EnterFrom(ESvCtClient* previous) {
    CtStage::EnterFrom(previous);
    auto* stage = dynamic_cast<CtStage*>(previous);
    if (stage && stage->GetKind() == STAGE_REGION) LeaveRegion(*stage);
    GetEntitySystem()->SetEventSink(this);
}

void CtLobbyStage::LeaveRegion(CtStage& region) {
    m_iPendingRegion = std::max(region.GetTargetRegion(), 0);
    if (m_iPendingRegion != 0) {
        gClient->GetUISystem()->OpenProgress(TextID::EnteringRegion);
        m_reentryTimer = GUtTimer(kReentryDelay);
    }
    if (const PlayerSystem* players = region.FindSystem<PlayerSystem>()) {
        FindSystem<CtPlayerCenter>()->SetMainPlayer(players->GetMainPlayer());
    }
    if (GDsStub* stub = GetRegionStub()) {
        stub->Send(SPRMSG_LEAVE_REGION());
        stub->Disconnect();
    }
    GetEntitySystem()->Clear();
}

void CtLobbyStage::Update(int dueCount, float elapsedSeconds) {
    if (m_iPendingRegion != 0 && m_reentryTimer.IsTimeUp()) {
        // After a refusal nothing else would close it.
        gClient->GetUISystem()->CloseProgress();
        EnterRegion(std::exchange(m_iPendingRegion, 0));
    }
    CtStage::Update(dueCount, elapsedSeconds);
}

bool CtLobbyStage::OnExit() {
    if (!m_pOnExit) return false;
    // Any value quits, even false or an error. A script that first wants to ask the player returns nothing.
    if (!CallHook(m_pOnExit, 1).values.empty()) gClient->ExitProcess();
    return true;
}

bool CtLobbyStage::EnterRegion(int32_t regionID) {
    if (const int32_t result = CheckEnterRegion(regionID); result != kAdmitted) {
        if (result != kUnknownRegion) ShowRefusal(result);
        return false;
    }
    SPRMSG_ENTER_REGION request;
    request.m_iPlayerID = CtPlayerCenter::GetLobbyPlayer().GetPlayerID();
    request.m_iRegionID = regionID;
    request.m_iLoginValue = gClient->GetLoginValue();
    if (!SendToGamebase(request)) return false;
    gClient->GetUISystem()->OpenProgress(TextID::EnteringRegion);
    return true;
}

int32_t CtLobbyStage::CheckEnterRegion(int32_t regionID) const {
    CtTableCenter& tables = *gClient->GetTableCenter();
    const RegionEntry* region = tables.GetRegionTable()->FindEntry(regionID);
    if (!GUtCheck(region, "pRegionEntry")) return kUnknownRegion;
    const MatchTable* matches = tables.GetMatchTable(region->MatchFile());
    // The match that speaks for a region has the region's ID.
    const MatchEntry* match = matches ? matches->GetEntry(regionID) : nullptr;
    if (!GUtCheck(match, "pEntry")) return kUnknownRegion;

    CtLobbyPlayer& player = CtPlayerCenter::GetLobbyPlayer();
    if (match->VipLevel() > 0 && !player.IsVIP(match->VipLevel())) return kVIPRequired;
    if (match->MinGameTime() > 0 && player.GetGameTime() < match->MinGameTime()) return kTooLittleGameTime;
    if (match->NeedRegister() && !player.GetScoreItem(match->AppID())) return kRegistrationRequired;
    return kAdmitted;
}

int32_t CtLobbyStage::FindRegionState(int32_t regionID) const {
    if (m_regionStates.empty()) return 0;
    const auto found = m_regionStates.find(regionID);
    return found == m_regionStates.end() ? kUnknownRegionState : found->second;
}

void CtLobbyStage::OnRecvRegionState(ESvMsgRegionState& msg, GDsStub*) {
    constexpr int kCountBits = 16, kRegionBits = 32, kStateBits = 16;
    GUtMemoryStream& body = *msg.GetReadStream();
    int32_t count = 0;
    if (body.GetBitSize() <= kCountBits || !body.ReadInt(count, kCountBits)) m_regionStates.clear();
    // The stream would read on beyond the body, to the end of its buffer.
    count = std::min(count, (body.GetBitSize() - kCountBits) / (kRegionBits + kStateBits));
    for (int32_t regionID = 0, state = 0; count > 0; --count) {
        if (body.ReadInt(regionID, kRegionBits) && body.ReadInt(state, kStateBits)) m_regionStates[regionID] = state;
    }
    OnRegionUpdate();
}

void CtLobbyStage::OnRegionUpdate() {
    CallHook(m_pOnRegionUpdate);
}

void CtLobbyStage::OnMainPlayerUpdate() {
    CallHook(m_pOnMainPlayerUpdate);
    if (!gClient->TakeFirstLobbyEntry()) return;
    platform::Sleep(kMailboxDelay);
    FindSystem<mail::CtMailSystem>()->OpenMailBox();
}

void CtLobbyStage::OnMoneyChanged() {
    UpdateMoneyLabels();
}

void CtLobbyStage::OnPlayerChange(Player& player, GScElement& element) {
    CallHook(m_pOnPlayerChange, player.GetPlayerID(), element.GetElementID());
}

void CtLobbyStage::OnDownloadUpdate(int32_t gameID, int32_t progress) {
    CallHook(m_pOnDownloadUpdate, gameID, progress);
}

void CtLobbyStage::OnSwapEmailButton(int32_t value) {
    CallHook(m_pOnSwapEmailButton, value);
}

void CtLobbyStage::OnConnected(GDsMsg& msg, GDsStub* stub) {
    if (stub->StubType() == ESV_STUB_VIR_REGION) gClient->SetNextStage(STAGE_REGION);
    CtStage::OnConnected(msg, stub);
}

void CtLobbyStage::OnDisconnected(GDsMsgStubDisconnected& msg, GDsStub* stub) {
    if (stub->StubType() == ESV_STUB_VIR_GAMEBASE) {
        gClient->GetUISystem()->CloseProgress();
        const GUtString text = TableText(TextID::Disconnected) + m_strDisconnectText;
        const MsgBoxCallback toLogin{this, [](int32_t, int32_t) { gClient->SetNextStage(STAGE_LOGIN); }};
        X7_MsgBox(text.c_str(), TableText(TextID::DisconnectedTitle).c_str(), true, kNoCountdown, btStyle_OK, toLogin,
                  iconStyle_Information);
    }
    CtStage::OnDisconnected(msg, stub);
}

void CtLobbyStage::OnDisconnectReason(int32_t id, ESvDisconnectReason reason, GDsStub* stub) {
    if (reason == ESvDisconnectReason::DuplicateConnection) m_strDisconnectText = TableText(TextID::LoggedInElsewhere);
    CtStage::OnDisconnectReason(id, reason, stub);
}

}  // namespace X7
