// The terms of the mail table: who may send what, at what postage, and how long a mail is kept.
#include "client/app/CtClient.h"
#include "client/model/CtPlayer.h"
#include "client/model/TableText.h"
#include "client/model/TextID.h"
#include "client/model/tables/EconomyTables.h"
#include "client/model/tables/TableCenter.h"
#include "client/systems/item/CtItemInfoManager.h"
#include "client/systems/mail/CtMailSystem.h"
#include "client/systems/mail/MailTime.h"
#include "client/ui/Notices.h"

namespace X7::mail {

namespace {

using Right = CtMailSystem::Right;

constexpr int32_t kRow = MailTable::kPlayerMail;

struct RefusalTexts {
    int32_t gmRight;
    int32_t level;
    int32_t vip;
};

constexpr RefusalTexts kSendRefusals{TextID::MailNeedsGMRight, TextID::MailNeedsLevel, TextID::MailNeedsVIP};
constexpr RefusalTexts kItemRefusals{TextID::MailItemNeedsGMRight, TextID::MailItemNeedsLevel,
                                     TextID::MailItemNeedsVIP};
constexpr RefusalTexts kMoneyRefusals{TextID::MailMoneyNeedsGMRight, TextID::MailMoneyNeedsLevel,
                                      TextID::MailMoneyNeedsVIP};

const MailTable& Terms() {
    return *CtTableCenter::Current()->GetMailTable();
}

Right CheckVIP(const Player& sender, int32_t vipType) {
    return vipType >= 1 && sender.GetVIPTimeLen(vipType) <= 0 ? Right::NotVIP : Right::Granted;
}

Right CheckRight(const Player& sender, int32_t gmRight, int32_t level, int32_t vipType) {
    if (sender.GetGMRight() < gmRight) return Right::GMRightTooLow;
    if (sender.GetLevel() < level) return Right::LevelTooLow;
    return CheckVIP(sender, vipType);
}

// From here on, what answers false has told the player why.

template <class... Arguments>
bool Refuse(int32_t textID, Arguments... arguments) {
    ShowNoticeBox(TableText(textID, arguments...));
    return false;
}

bool IsGranted(Right right, const RefusalTexts& texts) {
    if (right == Right::Granted) return true;
    return Refuse(right == Right::GMRightTooLow ? texts.gmRight
                  : right == Right::LevelTooLow ? texts.level
                                                : texts.vip);
}

bool CheckTexts(const CMailDetails& mail) {
    const auto exceeds = [](std::string_view text, int32_t limit) {
        return text.size() > static_cast<uint32_t>(limit);
    };
    if (mail.m_strReceiver.IsEmpty()) return Refuse(TextID::MailEnterReceiver);
    if (mail.m_strReceiver == mail.m_strSender) return Refuse(TextID::MailToSelf);
    if (mail.m_strTitle.IsEmpty()) return Refuse(TextID::MailEnterTitle);
    if (exceeds(mail.m_strTitle, Terms().GetTitleMaxLen(kRow))) return Refuse(TextID::MailTitleTooLong);
    if (mail.m_iMoney == 0 && mail.m_iItemCount == 0 && mail.m_strContent.IsEmpty()) return Refuse(TextID::MailIsEmpty);
    if (exceeds(mail.m_strContent, Terms().GetContentMaxLen(kRow))) return Refuse(TextID::MailContentTooLong);
    return true;
}

bool CheckMoney(const Player& sender, int32_t money) {
    if (money == 0) return true;
    const int32_t least = Terms().GetMinMoney(kRow);
    const int32_t most = Terms().GetMaxMoney(kRow);
    if (money < 0 || money < least || money > most) return Refuse(TextID::MailMoneyRange, least, most);
    return IsGranted(CtMailSystem::CheckAttachMoneyRight(sender), kMoneyRefusals);
}

bool CheckItem(const Player& sender, int32_t tid, int32_t count) {
    if (count <= 0) return true;
    // A count of nothing is the caller's mistake, not the player's, and gets no box.
    if (tid == 0 || !IsGranted(CtMailSystem::CheckAttachItemRight(sender), kItemRefusals)) return false;
    const item::ItemDetailInfo* info = item::FindItemInfo(tid);
    return (info && info->m_bMailable) || Refuse(TextID::MailItemNotMailable);
}

bool CheckFunds(const Player& sender, const CMailDetails& mail) {
    const int64_t cost = int64_t{mail.m_iMoney} + CtMailSystem::CalcPostage(mail);
    return sender.GetGameMoney() >= cost || Refuse(TextID::MailNoGameMoney);
}

}  // namespace

bool CtMailSystem::SendMail(const GUtString& receiver, const GUtString& title, const GUtString& content, int32_t money,
                            int32_t itemTID, int32_t itemCount) {
    const Player* sender = gClient->GetMainPlayer();
    if (!sender) return false;

    CCmMailSysMsg_SendMail msg;
    CMailDetails& mail = msg.m_mail;
    msg.m_iSenderID = mail.m_iSenderID = sender->GetPlayerID();
    mail.m_strSender = sender->GetPlayerName();
    mail.m_strReceiver = receiver;
    mail.m_strTitle = title;
    mail.m_strContent = content;
    mail.m_iMoney = money;
    mail.m_iItemTID = itemTID;
    mail.m_iItemCount = itemCount;
    mail.m_eType = mail.HasAttachment() ? MailType::Parcel : MailType::Plain;

    return CheckTexts(mail) && IsGranted(CheckSendRight(*sender), kSendRefusals) && CheckMoney(*sender, money) &&
           CheckItem(*sender, itemTID, itemCount) && CheckFunds(*sender, mail) && _SendMsgToCommunityServer(msg);
}

int32_t CtMailSystem::GetDaysLeft(const CMailDetails& mail) {
    return mail.m_bRead ? CountDaysLeft(mail.m_strReadTime, Terms().GetReadKeepDays(kRow))
                        : CountDaysLeft(mail.m_strSentTime, Terms().GetKeepDays(kRow));
}

int32_t CtMailSystem::CalcPostage(const CMailDetails& mail) {
    return mail.HasAttachment() ? Terms().GetValue(kRow) : Terms().GetPostage(kRow);
}

// The table asks no right or level for a plain mail.
Right CtMailSystem::CheckSendRight(const Player& sender) {
    return CheckVIP(sender, Terms().GetVipType(kRow));
}

Right CtMailSystem::CheckAttachItemRight(const Player& sender) {
    const MailTable& terms = Terms();
    return CheckRight(sender, terms.GetItemGMRight(kRow), terms.GetItemLevel(kRow), terms.GetItemVipType(kRow));
}

Right CtMailSystem::CheckAttachMoneyRight(const Player& sender) {
    const MailTable& terms = Terms();
    return CheckRight(sender, terms.GetMoneyGMRight(kRow), terms.GetMoneyLevel(kRow), terms.GetMoneyVipType(kRow));
}

}  // namespace X7::mail
