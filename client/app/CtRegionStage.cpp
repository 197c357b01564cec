#include "client/app/CtRegionStage.h"

#include <utility>

#include "client/app/CtClient.h"
#include "client/dialogs/MoneyLabels.h"
#include "client/model/NetEntity.h"
#include "client/model/PlayerSystem.h"
#include "client/model/Settings.h"
#include "client/model/TableText.h"
#include "client/model/TextID.h"
#include "client/model/tables/RegionTable.h"
#include "client/model/tables/TableCenter.h"
#include "client/scene/CtSfxSystem.h"
#include "client/script/CtScript.h"
#include "client/systems/bank/CtBankSystem.h"
#include "client/systems/chat/SCtChatSystem.h"
#include "client/systems/friend/SCtFriendSystem.h"
#include "client/systems/gm/CtPetitionSystem.h"
#include "client/systems/item/CtItemSystem.h"
#include "client/systems/mail/CtMailSystem.h"
#include "client/systems/market/CtMarketSystem.h"
#include "client/systems/match/CtMatchInstance.h"
#include "client/systems/match/CtMatchSystem.h"
#include "client/systems/reward/CtRewardSystem.h"
#include "client/ui/CtUISystem.h"
#include "client/ui/Notices.h"
#include "platform/Text.h"
#include "zumi/Utility/GUtAssert.h"
#include "zumi/Utility/GUtLog.h"

namespace X7 {
namespace {

constexpr int32_t kLastRefusal = 21;

struct SyncLevels {
    int download;
    int upload;
};

// The higher levels hold what only the player may see, such as money.
constexpr SyncLevels kOwnLevels{80, 60};
constexpr SyncLevels kOthersLevels{40, 20};

NetEntity* AsPlayerEntity(ESvGameObjEntity& entity) {
    return entity.GetEntityType() == NetEntity::kPlayerType ? dynamic_cast<NetEntity*>(&entity) : nullptr;
}

}  // namespace

CtRegionStage::CtRegionStage() : CtStage(STAGE_REGION), m_players(AddSystem<CtPlayerSystem>()) {
    AddSystem<market::CtMarketSystem>();
    AddSystem<item::CtItemSystem>();
    AddSystem<reward::CtRewardSystem>();
    AddSystem<CtMatchSystem>(*this);
    AddSystem<relation::SCtFriendSystem>();
    AddSystem<chat::SCtChatSystem>();
    AddSystem<gm::CtPetitionSystem>();
    AddSystem<mail::CtMailSystem>();
    AddSystem<bank::CtBankSystem>();
    m_pSfxSystem = std::make_unique<CtSfxSystem>();
}

CtRegionStage::~CtRegionStage() = default;

bool CtRegionStage::Initialize() {
    CtStage::Initialize();
    gClient->GetUISystem()->OpenProgress(TextID::EnteringRegion, (GetPathes().ui + "progress2").c_str());
    return true;
}

void CtRegionStage::EnterFrom(ESvCtClient* previous) {
    const auto* stage = dynamic_cast<const CtStage*>(previous);
    if (!stage || stage->GetKind() != STAGE_LOBBY) return;
    CtStage::EnterFrom(previous);
    GetEntitySystem()->SetEventSink(this);
}

bool CtRegionStage::PrepareRegion(int32_t regionID) {
    m_pEntry = gClient->GetTableCenter()->GetRegionTable()->FindEntry(regionID);
    FindSystem<CtMatchSystem>()->PrepareMatches();
    if (!m_pEntry) return false;
    GUtCheck(LoadScript(m_pEntry->AIFile()), "ok && m_pEntry->AIFile().c_str()");
    return gClient->GetUISystem()->CreateUIRoom();
}

bool CtRegionStage::LoadScript(std::string_view path) {
    if (ExecuteScript(path)) {
        GetScript().GetState().SetGlobal("_MainMatch", FindSystem<CtMatchSystem>()->GetMainMatch());
        FindRegionHooks();
    }
    CallHook(m_pOnInitialize);
    m_pSfxSystem->SetScript(path.empty() ? nullptr : &GetScript());
    FindSystem<item::CtItemSystem>()->BindScript(GetScript());
    gClient->GetUISystem()->CloseProgress();
    return m_pOnInitialize && m_pOnFinalize && m_pOnMessage;
}

void CtRegionStage::FindRegionHooks() {
    m_pOnMatchMessage = FindHook("OnMatchMessage");
    m_pOnPlayerEnter = FindHook("OnPlayerEnter");
    m_pOnPlayerLeave = FindHook("OnPlayerLeave");
    m_pOnPlayerChange = FindHook("OnPlayerChange");
    m_pOnPlayerScoreChanged = FindHook("OnPlayerScoreChanged");
    m_pOnPlayerTalkInDesk = FindHook("OnPlayerTalkInDesk");
    m_pOnExit = FindHook("OnExit");
    m_pOnShowPlayerPanel = FindHook("OnShowPlayerPanel");
}

void CtRegionStage::Leave() {
    gClient->GetUISystem()->DestroyUIRoom();
    CtStage::Leave();
    m_pSfxSystem->SetScript(nullptr);
}

void CtRegionStage::Update(int dueCount, float elapsedSeconds) {
    FindSystem<gm::CtPetitionSystem>()->Update(elapsedSeconds);
    CtStage::Update(dueCount, elapsedSeconds);
}

bool CtRegionStage::OnExit() {
    if (!m_pOnExit) return false;
    CallHook(m_pOnExit, 1);
    return true;
}

void CtRegionStage::EnterMatch(int32_t matchID) const {
    SMCMSG_ENTER_REQUEST msg;
    msg.m_iMatchID = matchID;
    SendToRegion(msg);
}

void CtRegionStage::SendMessage(std::string_view text, int32_t id) const {
    if (!std::in_range<uint8_t>(id)) {
        debug_out.Error("CtRegionStage::SendMessage() Error!", "message id<%d> is not within 0 to 255", id);
        return;
    }
    SMCMSG_GAME_COMMON msg;
    msg.m_iMsgID = static_cast<uint8_t>(id);
    msg.m_strText = GUtString(text);
    SendToRegion(msg);
}

void CtRegionStage::ChangeRegion(int32_t regionID) {
    gClient->SetNextStage(STAGE_LOBBY);
    m_iTargetRegion = regionID;
}

void CtRegionStage::ShowEnterRefusal(int32_t result) {
    if (result < 1 || result > kLastRefusal) return;
    const GUtString text = TableText(TextID::EnterRefusalBase + result);
    if (!text.IsEmpty()) ShowFarewell("提示"_gbk, text);
}

void CtRegionStage::ShowFarewell(const GUtString& title, const GUtString& text) {
    const auto leave = [this](int32_t, int32_t) {
        gClient->SetNextStage(GetGamebaseStub() ? STAGE_LOBBY : STAGE_LOGIN);
    };
    X7_MsgBox(text.c_str(), title.c_str(), true, kNoCountdown, btStyle_OK, {this, leave}, iconStyle_Information);
}

CtMainPlayer* CtRegionStage::GetMainPlayer() const {
    return m_players.GetMainPlayer();
}

bool CtRegionStage::OnPlayerEnter(Player& player) {
    if (player.GetPlayerID() == GetClientID() && !OnMainPlayerEnter()) return false;
    CallHook(m_pOnPlayerEnter, &player);
    return true;
}

bool CtRegionStage::OnMainPlayerEnter() {
    CtMatchSystem& matches = *FindSystem<CtMatchSystem>();
    CtPlayer* const player = m_players.GetPlayer(GetClientID());
    if (!player || !matches.CanEnter(*player)) return false;
    FindSystem<item::CtItemSystem>()->RequestItemContent();
    matches.SyncMainScores();
    FindSystem<mail::CtMailSystem>()->RequestUnreadMailNum();
    FindSystem<relation::SCtFriendSystem>()->RequestFriendList();
    FindSystem<bank::CtBankSystem>()->RequestBankInfo();
    return true;
}

void CtRegionStage::OnPlayerLeave(Player& player) {
    CallHook(m_pOnPlayerLeave, player.GetPlayerID());
}

void CtRegionStage::OnMoneyChanged() {
    UpdateMoneyLabels();
}

void CtRegionStage::OnPlayerChange(Player& player, GScElement& element) {
    CallHook(m_pOnPlayerChange, player.GetPlayerID(), element.GetElementID());
}

void CtRegionStage::OnPlayerScoreChanged(int32_t playerID, const CLuaValue& scoreItem) {
    if (GUtCheck(!scoreItem.IsNil(), "pScoreItem")) CallHook(m_pOnPlayerScoreChanged, playerID, scoreItem);
}

void CtRegionStage::OnPlayerTalkInDesk(int32_t playerID, std::string_view text) {
    CallHook(m_pOnPlayerTalkInDesk, playerID, text);
}

void CtRegionStage::OnMessage(int32_t id, std::string_view text) {
    CallHook(m_pOnMessage, id, text);
}

void CtRegionStage::OnMatchMessage(int32_t first, int32_t second, int32_t third, std::string_view text,
                                   int32_t fourth) {
    CallHook(m_pOnMatchMessage, first, second, third, text, fourth);
}

void CtRegionStage::OnShowPlayerPanel(const CLuaValue& object) {
    CallHook(m_pOnShowPlayerPanel, object);
}

std::unique_ptr<ESvGameObjEntity> CtRegionStage::CreateEntity(int entityType, int32_t /*key*/) {
    return std::make_unique<NetEntity>(entityType);
}

void CtRegionStage::OnEntityConnecting(ESvGameObjEntity& entity) {
    const SyncLevels levels = entity.GetEntityID() == GetClientID() ? kOwnLevels : kOthersLevels;
    entity.SetSyncLevel(levels.download, levels.upload);
}

void CtRegionStage::OnEntityConnected(ESvGameObjEntity& entity) {
    if (NetEntity* player = AsPlayerEntity(entity)) m_players.OnCreate(*player);
}

void CtRegionStage::OnEntityRemoved(ESvGameObjEntity& entity) {
    if (const auto* removed = dynamic_cast<const NetEntity*>(&entity)) m_players.OnDelete(*removed);
}

void CtRegionStage::OnDisconnected(GDsMsgStubDisconnected& msg, GDsStub* stub) {
    if (stub->StubType() == ESV_STUB_VIR_GAMEBASE) {
        ClearPlayers();
        // That ends the region's connection too, which tells the player.
        if (GDsStub* serverManager = GetServerManagerStub()) serverManager->Disconnect();
    } else if (stub->StubType() == ESV_STUB_VIR_REGION) {
        ClearPlayers();
        gClient->GetUISystem()->CloseProgress();
        ShowFarewell("失败提示"_gbk, TableText(TextID::RegionConnectionLost));
    }
    CtStage::OnDisconnected(msg, stub);
}

void CtRegionStage::ClearPlayers() {
    m_players.Clear();
    if (ESvCtEntitySystem* entities = GetEntitySystem()) entities->Clear();
}

}  // namespace X7
