// Kicking another player and playing cards on one. The client checks the price first; the server takes it.
#include "client/app/CtClient.h"
#include "client/model/CtPlayer.h"
#include "client/model/TableText.h"
#include "client/model/tables/EconomyTables.h"
#include "client/model/tables/TableCenter.h"
#include "client/systems/item/CtItemSystem.h"
#include "client/systems/match/CtMatchSystem.h"
#include "client/ui/Notices.h"
#include "platform/Text.h"
#include "zumi/Utility/GUtTime.h"

namespace X7 {
namespace {

constexpr int64_t kSecondsBetweenKicks = 8;

// Tells the player why. Always false.
bool Refuse(const GUtString& reason) {
    X7_UpperFadeMsg(reason.c_str());
    return false;
}

// Null as well while there is no local player to act.
const CtPlayer* FindTarget(int32_t playerID) {
    return GUtCheck(gClient->GetMainPlayer(), "player") ? gClient->GetPlayer(playerID) : nullptr;
}

const ActionEntry* FindPrice(int32_t action) {
    return gClient->GetTableCenter()->GetActionTable()->GetEntry(action);
}

bool HasCards(const ActionEntry& price) {
    const auto* items = gClient->FindSystem<item::CtItemSystem>();
    return items && items->HasItemAmount(price.m_iCardID, price.m_iCardCount);
}

bool CheckKickTarget(const CtPlayer& target) {
    if (target.InGame()) return Refuse("玩家在游戏中，不能踢了"_gbk);
    if (target.IsVIP() && target.InReady()) return Refuse("对方是会员，且已经点开始了，不能踢！"_gbk);
    return true;
}

bool CheckKickPrice(const CtPlayer& player) {
    if (player.IsVIP()) return true;
    const ActionEntry* price = FindPrice(kActionKick);
    if (!price) return false;

    const bool hasMoney = player.GetGameMoney() >= price->m_iGameMoney;
    if (price->m_bNeedsBoth) {
        if (!HasCards(*price)) return Refuse("您没有踢人道具了，不能踢人"_gbk);
        return hasMoney || Refuse("您金币太少了，不能踢人"_gbk);
    }
    if (HasCards(*price)) return true;
    if (price->m_iMoneyAlternative < 1) return Refuse("您没有踢人道具，不能踢人"_gbk);
    return hasMoney || Refuse("您既没有踢人道具，也没有足够的金币，不能踢人"_gbk);
}

}  // namespace

void CtMatchSystem::KickPlayerRequest(int32_t targetID) {
    const CtPlayer* target = FindTarget(targetID);
    if (!target || !CheckKickTarget(*target) || !CheckKickPrice(*gClient->GetMainPlayer())) return;

    const int64_t now = GUtGetTime();
    if (const int64_t wait = m_iLastKickTime + kSecondsBetweenKicks - now; wait > 0) {
        Refuse(FormatText("踢人不能太频繁，请%d秒后再踢"_gbk, {wait}));
        return;
    }
    m_iLastKickTime = now;
    _SendAction(kActionKick, *target);
}

void CtMatchSystem::PlayerNoentryRequest(int32_t targetID) const {
    const CtPlayer* target = FindTarget(targetID);
    if (target && target->InGame()) {
        Refuse("玩家正在游戏中，无法使用道具"_gbk);
        return;
    }
    _PlayCard(kActionNoentry, target, "您没有禁入卡了，请购买后再使用"_gbk);
}

void CtMatchSystem::PlayerNospeakRequest(int32_t targetID) const {
    _PlayCard(kActionNospeak, FindTarget(targetID), "您没有猪头解禁卡了，请购买后再使用"_gbk);
}

void CtMatchSystem::PlayerPigRequest(int32_t targetID) const {
    _PlayCard(kActionPig, FindTarget(targetID), "您没有猪头卡了，请购买后再使用"_gbk);
}

void CtMatchSystem::PlayerGodblessRequest(int32_t targetID) const {
    _PlayCard(kActionGodbless, FindTarget(targetID), "您没有护身卡了，请购买后再使用"_gbk);
}

void CtMatchSystem::ActionRequest(int32_t action, int32_t targetID) const {
    const CtPlayer* target = FindTarget(targetID);
    if (target && !FindPrice(action)) {
        Refuse("非法动作类型！"_gbk);
        return;
    }
    _PlayCard(action, target, "您没有相应道具了，请购买后再使用"_gbk);
}

void CtMatchSystem::_PlayCard(int32_t action, const CtPlayer* target, const GUtString& missingCard) const {
    const ActionEntry* price = FindPrice(action);
    if (!target || !price) return;
    if (HasCards(*price)) {
        _SendAction(action, *target);
    } else {
        Refuse(missingCard);
    }
}

void CtMatchSystem::PlayerActionRequest(int32_t matchID, int32_t deskID, int32_t seatID, int32_t targetID) const {
    const CtPlayer* target = FindTarget(targetID);
    if (target && !target->InGame()) SendActionRequest(matchID, deskID, seatID, kActionPlayer, 0, targetID);
}

void CtMatchSystem::_SendAction(int32_t action, const CtPlayer& target) const {
    SendActionRequest(target.GetMatchID(), target.GetDeskID(), target.GetSeatID(), action, 0, target.GetPlayerID());
}

void CtMatchSystem::SendActionRequest(int32_t matchID, int32_t deskID, int32_t seatID, int32_t action, int32_t param,
                                      int32_t targetID) const {
    SMCMSG_MATCH_ACTION msg;
    msg.m_iTargetID = targetID;
    msg.m_iAction = action;
    msg.m_iParam = param;
    msg.m_iMatchID = matchID;
    msg.m_iDeskID = deskID;
    msg.m_iSeatID = seatID;
    Send(msg);
}

}  // namespace X7
