// What a match asks of the server, and what it checks first.
#include <algorithm>

#include "client/app/CtClient.h"
#include "client/app/CtRegionStage.h"
#include "client/model/CtPlayer.h"
#include "client/model/tables/AppTable.h"
#include "client/systems/item/CtItemSystem.h"
#include "client/systems/match/CtMatchInstance.h"
#include "client/systems/match/CtMatchSystem.h"
#include "client/ui/Notices.h"
#include "platform/Text.h"
#include "zumi/Utility/GUtLog.h"

namespace X7 {
namespace {

// The ID of the game messages whose text is JSON.
constexpr int32_t kJsonMessage = 1;
// The servers expect this very text with a registration.
constexpr const char* kNoArguments = "{0}";

void Refuse(const GUtString& reason) {
    X7_MsgBox(reason.c_str(), "", false, kNoCountdown, btStyle_OK, {}, iconStyle_Information);
}

int32_t GetBalance(const Player& player, int32_t feeType) {
    if (feeType == AppEntry::kFeeInMoney) return player.GetMoney();
    return feeType == AppEntry::kFeeInGameMoney ? player.GetGameMoney() : 0;
}

bool CanPayFee(const AppEntry& app, const Player& player) {
    const int32_t fee = player.IsVIP() ? app.VipFeeValue() : app.FeeValue();
    return app.FeeType() == 0 || GetBalance(player, app.FeeType()) >= fee;
}

bool HasTickets(const AppEntry& app, const Player& player) {
    const auto* items = gClient->FindSystem<item::CtItemSystem>();
    const AppEntry::Tickets& tickets = player.IsVIP() ? app.GetVipTickets() : app.GetTickets();
    return !items || std::all_of(tickets.begin(), tickets.end(), [items](const auto& ticket) {
        return items->HasItemAmount(ticket.first, ticket.second);
    });
}

}  // namespace

void CtMatchInstance::SendMessage(int32_t id, const char* body) const {
    std::string text = R"({"id":)" + std::to_string(id);
    if (body) text.append(R"(,"body":)").append(body);
    text += '}';
    // The stream would cut it, and what is left is no JSON.
    if (text.size() >= GUtMemoryStream::kMaxStringSize) {
        debug_out.Error("CtMatchInstance::SendMessage() Error!", "message<%d> is too long: %zu bytes", id, text.size());
        return;
    }
    m_system.GetRegionStage().SendMessage(text, kJsonMessage);
}

void CtMatchInstance::SendMatchMessage(int32_t id, std::string_view text, int32_t value) const {
    SendCommon(MatchMsgKind::Match, 0, id, text, value);
}

void CtMatchInstance::SendGameMessage(int32_t subID, int32_t id, std::string_view text, int32_t value) const {
    SendCommon(MatchMsgKind::Game, subID, id, text, value);
}

void CtMatchInstance::SendCommon(MatchMsgKind kind, int32_t subID, int32_t id, std::string_view text,
                                 int32_t value) const {
    SMCMSG_MATCH_COMMON msg;
    msg.m_eKind = kind;
    msg.m_iMsgID = id;
    msg.m_iMatchID = GetID();
    msg.m_iSubID = subID;
    msg.m_iValue = value;
    msg.m_strText = GUtString(text);
    m_system.Send(msg);
}

void CtMatchInstance::RequestStartGame(int32_t subID, int32_t value) const {
    SendGameMessage(subID, kMsgStartGame, "", value);
}

void CtMatchInstance::RequestEnterDesk(int32_t deskID, int32_t seatID, bool flag) const {
    if (m_pAppEntry && !m_pAppEntry->InRunTime()) return Refuse("失败:不在游戏时段内!"_gbk);
    SMCMSG_ENTERGAME_REQUEST msg;
    msg.m_iMatchID = GetID();
    msg.m_iDeskID = deskID;
    msg.m_iSeatID = seatID;
    msg.m_bFlag = flag;
    m_system.Send(msg);
}

void CtMatchInstance::RequestExitDesk(bool flag) const {
    SMCMSG_EXITGAME_REQUEST msg;
    msg.m_iMatchID = GetID();
    msg.m_iFlag = flag;
    m_system.Send(msg);
}

void CtMatchInstance::RequestRegister(int32_t, int32_t value) const {
    const CtMainPlayer* player = gClient->GetMainPlayer();
    if (!player) return;
    if (m_pAppEntry && !CanPayFee(*m_pAppEntry, *player)) return Refuse("报名费不够，报名失败"_gbk);
    if (m_pAppEntry && !HasTickets(*m_pAppEntry, *player)) return Refuse("门票不够，报名失败"_gbk);
    SendMatchMessage(kMsgRegister, kNoArguments, value);
}

void CtMatchInstance::RequestCancelRegister(int32_t) const {
    SendMatchMessage(kMsgCancelRegister, kNoArguments, 0);
}

}  // namespace X7
