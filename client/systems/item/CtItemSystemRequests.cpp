// What the player asks of the server, and the checks that come first.
#include <algorithm>
#include <optional>

#include "client/app/CtClient.h"
#include "client/model/PlayerSystem.h"
#include "client/model/TableText.h"
#include "client/model/TextID.h"
#include "client/model/tables/MatchTable.h"
#include "client/model/tables/TableCenter.h"
#include "client/systems/item/CtItemInfoManager.h"
#include "client/systems/item/CtItemSystem.h"
#include "client/ui/Notices.h"
#include "zumi/Utility/GUtLog.h"

namespace X7::item {

struct CtItemSystem::User {
    const Player& player;
    int32_t job;
    // The lobby has none, and allows every item.
    std::optional<int32_t> application;
};

namespace {

constexpr int32_t kAnyApplication = 0;

bool IsInLobby() {
    return gClient && gClient->GetCurrentStageType() == STAGE_LOBBY;
}

const CtMainPlayer* RequireMainPlayer() {
    const CtMainPlayer* player = gClient ? gClient->GetMainPlayer() : nullptr;
    GUtCheck(player, "pPlayer");
    return player;
}

SlotAddress AddressOf(int32_t bag, int32_t slot) {
    return {static_cast<uint8_t>(bag), static_cast<uint16_t>(slot)};
}

// Of the match that the player is in.
std::optional<int32_t> FindApplication(const Player& player, const char* title) {
    if (const auto* match = gClient->GetTableCenter()->GetMatchEntry(player.GetMatchID())) return match->AppID();
    debug_out.Error(title, "can not get match<%d> info", player.GetMatchID());
    return std::nullopt;
}

bool AllowsApplication(const ItemDetailInfo& info, int32_t application) {
    return std::any_of(info.m_apps.begin(), info.m_apps.end(),
                       [=](int32_t allowed) { return allowed == application || allowed == kAnyApplication; });
}

bool AllowsGender(const ItemDetailInfo& info, int32_t gender) {
    if (info.m_uRequiredGender == ItemBaseInfo::kGender1Only) return gender == 1;
    return info.m_uRequiredGender != ItemBaseInfo::kGender0Only || gender == 0;
}

// The request has been answered, if only by the client.
bool Refuse(int textID) {
    X7_UpperFadeMsg(TableText(textID));
    return true;
}

}  // namespace

const ItemData* CtItemSystem::RequireItem(int32_t bag, int32_t slot, const char* title, const char* slotName) const {
    const ItemData* item = m_package.GetItem(bag, static_cast<uint16_t>(slot));
    if (!item) debug_out.DisplayMsg(true, GUtLogType::Error, title, "%s(%d) invalid", slotName, slot);
    return item;
}

const ItemData* CtItemSystem::FindInOwnBag(uint32_t tid) const {
    const CtBag* bag = m_package.GetBag(CtPackage::GetBagIndexOfTID(tid));
    return bag ? bag->FindItemByTID(tid) : nullptr;
}

bool CtItemSystem::UseItem(int32_t bag, int32_t slot) {
    if (!m_bPackageReady) return false;
    if (IsInLobby()) return UseItemInLobby(bag, slot);

    const ItemData* item = RequireItem(bag, slot, "CtItemSystem::UseItem Error !", "SlotIndex");
    const CtMainPlayer* player = item ? RequireMainPlayer() : nullptr;
    if (!player) return false;
    const std::optional<int32_t> application = FindApplication(*player, "CtItemSystem::UseItem() Error");
    return application && SendUse({*player, player->getJob(), application}, AddressOf(bag, slot), item->m_uTemplateID);
}

bool CtItemSystem::UseItemInLobby(int32_t bag, int32_t slot) {
    const ItemData* item = RequireItem(bag, slot, "CtItemSystem::UseItem Error !", "SlotIndex");
    const CtLobbyPlayer& player = CtPlayerCenter::GetLobbyPlayer();
    return item && SendUse({player, player.GetLobbyJob(), std::nullopt}, AddressOf(bag, slot), item->m_uTemplateID);
}

bool CtItemSystem::UseItemByTID(uint32_t tid) {
    const ItemData* item = FindInOwnBag(tid);
    return item && UseItem(CtPackage::GetBagIndexOfTID(tid), item->m_uSlot);
}

bool CtItemSystem::SendUse(const User& user, SlotAddress place, uint32_t tid) {
    const ItemDetailInfo* info = FindItemInfo(tid);
    if (!info || !CallUseItemPreSend(tid)) return false;
    if (info->m_uKind != ItemBaseInfo::kUsableKind && info->m_uKind != ItemBaseInfo::kAwardKind) {
        X7_UpperFadeMsg(info->m_strUseNotice);
        return false;
    }
    if (user.application && !AllowsApplication(*info, *user.application)) return Refuse(TextID::ItemWrongApplication);
    if (!AllowsGender(*info, user.player.GetGender())) return Refuse(TextID::ItemWrongGender);
    // Job 0 is a job like any other.
    if (info->m_uRequiredJob != user.job) return Refuse(TextID::ItemWrongJob);
    if (info->m_uRequiredLevel > user.player.GetLevel()) return Refuse(TextID::ItemLevelTooLow);

    SITEMMSG_USEITEM request;
    request.m_place = place;
    return SendToGamebaseOrRegion(*this, request);
}

bool CtItemSystem::AwardRequest(int32_t bag, int32_t slot, const GUtString& leaveWord) {
    if (!m_bPackageReady) return false;
    const ItemData* item = RequireItem(bag, slot, "CtItemSystem::AwardRequest Error !", "SlotIndex");
    const CtMainPlayer* player = item ? RequireMainPlayer() : nullptr;
    if (!player) return false;
    const std::optional<int32_t> application = FindApplication(*player, "CtItemSystem::AwardRequest() Error");
    const ItemDetailInfo* info = FindItemInfo(item->m_uTemplateID);
    if (!application || !info || info->m_uKind != ItemBaseInfo::kAwardKind) return false;
    if (!AllowsApplication(*info, *application)) return Refuse(TextID::ItemWrongApplication);

    SITEMMSG_AWARDREQUEST request;
    request.m_place = AddressOf(bag, slot);
    request.m_strLeaveWord = leaveWord;
    return SendToGamebaseOrRegion(*this, request);
}

bool CtItemSystem::AwardRequestByTID(uint32_t tid, const GUtString& leaveWord) {
    const ItemData* item = FindInOwnBag(tid);
    return item && AwardRequest(CtPackage::GetBagIndexOfTID(tid), item->m_uSlot, leaveWord);
}

bool CtItemSystem::DropItem(int32_t bag, int32_t slot) {
    if (!m_bPackageReady || !RequireItem(bag, slot, "CtItemSystem::DropItem Error !", "wSlotIndex")) return false;
    SITEMMSG_DROPITEM request;
    request.m_place = AddressOf(bag, slot);
    return SendToGamebaseOrRegion(*this, request);
}

bool CtItemSystem::MoveItem(int32_t fromBag, int32_t fromSlot, int32_t toBag, int32_t toSlot) {
    SITEMMSG_MOVEITEM request;
    request.m_from = AddressOf(fromBag, fromSlot);
    request.m_to = AddressOf(toBag, toSlot);
    return SendToGamebaseOrRegion(*this, request);
}

void CtItemSystem::RequestItemContent() {
    SITEMMSG_REQUEST_ITEMCONTENT request;
    SendToGamebaseOrRegion(*this, request);
}

}  // namespace X7::item
