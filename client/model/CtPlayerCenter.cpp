#include "client/app/CtClient.h"
#include "client/model/PlayerHost.h"
#include "client/model/PlayerSystem.h"
#include "client/systems/player/PlayerMessages.h"
#include "client/ui/CtUISystem.h"
#include "client/ui/Notices.h"
#include "platform/Text.h"
#include "serverframework/ESvCtClient.h"
#include "zumi/Utility/GUtLog.h"

namespace X7 {

namespace {

void ShowFailure(const char* text) {
    ShowNoticeBox(text, "  提示"_gbk);
}

}  // namespace

CtPlayerCenter::CtPlayerCenter() {
    GetLobbyPlayer().SetSystem(this);
    m_pMainPlayer = &GetLobbyPlayer();
}

CtLobbyPlayer& CtPlayerCenter::GetLobbyPlayer() {
    static CtLobbyPlayer player;
    return player;
}

bool CtPlayerCenter::RegisterMsgFactories() {
    GDS_MSG_RECEIVE(SPRMSG_PLAYER_DATA, OnPlayerData);
    GDS_MSG_RECEIVE(SPRMSG_ENTER_REGION_RESULT, OnEnterRegionResult);
    GDS_MSG_RECEIVE(SPRMSG_UPDATE_ICON_RESULT, OnUpdateIconResult);
    GDS_MSG_RECEIVE(SPRMSG_GET_PLAYERINFO_RESULT, OnGetPlayerInforesult);
    return true;
}

void CtPlayerCenter::OnPlayerData(const SPRMSG_PLAYER_DATA& msg) {
    const PlayerDataBlock& data = msg.m_data;
    CtLobbyPlayer& player = GetLobbyPlayer();
    player.SetPlayerID(data.m_iPlayerID);
    player.SetPlayerName(data.m_strName);
    player.SetLevel(data.m_iLevel);
    player.SetGender(data.m_iGender);
    player.SetResourceID(data.m_iResourceID);
    player.SetIcon(data.m_iIcon);
    player.SetShow(data.m_iShow);
    player.SetMode(data.m_iMode);
    player.SetSkin(data.m_iSkin);
    player.SetMoney(data.m_iMoney);
    player.SetGameMoney(data.m_iGameMoney);
    player.SetExp(data.m_iExp);
    player.SetVIP(data.m_iVIP);
    player.SetVIPTime(data.m_iVIPTime);
    player.SetHP(data.m_iHP);
    player.SetChrisma(data.m_iChrisma);
    player.SetBankGameMoney(data.m_iBankGameMoney);
    player.SetAccountID(data.m_iAccountID);

    if (ESvCtClient* stage = GetClient()) stage->SetClientID(data.m_iPlayerID);
    if (PlayerHost* host = GetHost()) {
        host->OnMainPlayerUpdate();
        host->OnMoneyChanged();
    }
}

void CtPlayerCenter::SetMainPlayer(const CtMainPlayer* player) {
    using enum PlayerProperty;
    if (!player) return debug_out.Error("CtPlayerCenter::SetMainPlayer() Error", "the main player obj is null");

    // A player whose entity is gone reads as all zeros, which must not wipe what the lobby knows.
    if (player->GetEntity()) {
        CtLobbyPlayer& lobbyPlayer = GetLobbyPlayer();
        for (const PlayerProperty property :
             {PlayerID, Level, Gender, ResourceID, Show, Mode, Skin, Money, GameMoney, Exp, AccountID, HP}) {
            lobbyPlayer.SetProperty(property, player->GetProperty(property));
        }
        lobbyPlayer.SetPlayerName(player->GetPlayerName());
        // The lobby enters from the region after it has become the current stage, and there GetIcon shows the
        // entity's own icon element, so a Pig buff stays in the region.
        lobbyPlayer.SetIcon(player->GetStoredIcon());
        lobbyPlayer.SetLobbyJob(player->getJob());
        lobbyPlayer.SetChrisma(player->GetCharisma());
        lobbyPlayer.SetVIP(player->GetVIP());
        lobbyPlayer.SetVIPTime(player->GetVIPTime());
    }
    if (PlayerHost* host = GetHost()) host->OnMainPlayerUpdate();
}

void CtPlayerCenter::OnEnterRegionResult(const SPRMSG_ENTER_REGION_RESULT& msg) {
    if (CtUISystem* ui = gClient ? gClient->GetUISystem() : nullptr) ui->CloseProgress();
    if (msg.m_iResult == SPRMSG_ENTER_REGION_RESULT::kNoSuchRoom) ShowFailure("房间不存在！"_gbk);
    if (msg.m_iResult == SPRMSG_ENTER_REGION_RESULT::kRoomFull) ShowFailure("房间已满！"_gbk);
    if (msg.m_iResult == SPRMSG_ENTER_REGION_RESULT::kRoomConflict) ShowFailure("房间冲突！"_gbk);
}

void CtPlayerCenter::OnUpdateIconResult(const SPRMSG_UPDATE_ICON_RESULT& msg) {
    if (msg.m_iResult == PlayerResultMsg::kFailed) ShowFailure("设置头像失败！"_gbk);
}

void CtPlayerCenter::OnGetPlayerInforesult(const SPRMSG_GET_PLAYERINFO_RESULT& msg) {
    if (msg.m_iResult == PlayerResultMsg::kFailed) ShowFailure("获取用户信息失败，请联系客户解决！"_gbk);
}

}  // namespace X7
