#include "client/systems/mail/CtMailSystem.h"

#include "client/app/CtClient.h"
#include "client/app/CtLobbyStage.h"
#include "client/dialogs/CtUIMail.h"
#include "client/model/CtPlayer.h"
#include "client/model/TableText.h"
#include "client/model/TextID.h"
#include "client/ui/Notices.h"
#include "zumi/Utility/GUtLog.h"

namespace X7::mail {

namespace {

int32_t TextOf(SendResult refusal) {
    switch (refusal) {
        case SendResult::ToSelf: return TextID::MailToSelf;
        case SendResult::NoReceiver: return TextID::MailUnknownReceiver;
        case SendResult::NoGameMoney: return TextID::MailNoGameMoney;
        case SendResult::NoItemRight: return TextID::MailItemNeedsGMRight;
        case SendResult::MailboxFull: return TextID::MailboxFull;
        case SendResult::NoItem: return TextID::MailItemMissing;
        default: return TextID::MailSendFailed;
    }
}

}  // namespace

bool CtMailSystem::RegisterMsgFactories() {
    GDS_MSG_RECEIVE(CCmCtMailSysMsg_RequestUnreadMailNumResult, OnRecvRequestUnreadMailNumResult);
    GDS_MSG_RECEIVE(CCmCtMailSysMsg_OpenMailBoxResult, OnRecvOpenMailBoxResult);
    GDS_MSG_RECEIVE(CCmCtMailSysMsg_SendMailResult, OnRecvSendMailResult);
    GDS_MSG_RECEIVE(CCmCtMailSysMsg_ReadMailResult, OnRecvReadMailResult);
    GDS_MSG_RECEIVE(CCmCtMailSysMsg_DeleteMailResult, OnRecvDeleteMailResult);
    GDS_MSG_RECEIVE(CCmCtMailSysMsg_GainAttachedPackageResult, OnRecvGainAttachedPackageResult);
    GDS_MSG_RECEIVE(CCmCtMailSysMsg_RecvedNewMail, OnRecvNewMail);
    return true;
}

bool CtMailSystem::_SendMsgToCommunityServer(GDsMsg& msg) const {
    if (SendToGamebaseOrCommunity(*this, msg)) return true;
    debug_out.DisplayMsg(false, GUtLogType::Error, "CtMailSystem::_SendMsgToCommunityServer() ERROR!",
                         "connect community server failed!");
    return false;
}

template <class Request>
bool CtMailSystem::_RequestMailbox() const {
    Request msg;
    if (const Player* player = gClient->GetMainPlayer()) msg.m_iPlayerID = player->GetPlayerID();
    return _SendMsgToCommunityServer(msg);
}

template <class Request>
bool CtMailSystem::_RequestMail(int32_t mailID) const {
    const Player* player = gClient->GetMainPlayer();
    if (!player || !FindMail(mailID)) return false;
    Request msg;
    msg.m_iPlayerID = player->GetPlayerID();
    msg.m_iMailID = mailID;
    return _SendMsgToCommunityServer(msg);
}

bool CtMailSystem::OpenMailBox() {
    return m_bOpen || _RequestMailbox<CCmMailSysMsg_OpenMailBox>();
}

bool CtMailSystem::RequestUnreadMailNum() {
    return _RequestMailbox<CCmMailSysMsg_RequestUnreadMailNum>();
}

bool CtMailSystem::ReadMail(int32_t mailID) {
    const CMailDetails* mail = FindMail(mailID);
    if (!mail || !mail->m_bRead || mail->m_strContent.IsEmpty()) return _RequestMail<CCmMailSysMsg_ReadMail>(mailID);
    if (CtUIMail* dialog = GetMailDialog()) {
        dialog->UpdateRecvedMailItem(mailID);
        dialog->InitReadMailWindowContent(mail);
    }
    return true;
}

bool CtMailSystem::DeleteMail(int32_t mailID) {
    return _RequestMail<CCmMailSysMsg_DeleteMail>(mailID);
}

bool CtMailSystem::GainAttachedPackage(int32_t mailID) {
    const CMailDetails* mail = FindMail(mailID);
    return mail && mail->HasAttachment() && _RequestMail<CCmMailSysMsg_GainAttachedPackage>(mailID);
}

const CMailDetails* CtMailSystem::FindMail(int32_t mailID) const {
    const auto found = m_mailbox.find(mailID);
    return found == m_mailbox.end() ? nullptr : &found->second;
}

bool CtMailSystem::ClearMailBox() {
    m_mailbox.clear();
    m_bOpen = false;
    return true;
}

int32_t CtMailSystem::CountUnreadMails() {
    if (m_bOpen) {
        const auto isUnread = [](const Mailbox::value_type& entry) { return !entry.second.m_bRead; };
        m_iUnreadCount = static_cast<int32_t>(std::ranges::count_if(m_mailbox, isUnread));
    }
    _ShowUnreadMark(m_iUnreadCount > 0);
    return m_iUnreadCount;
}

CtUIMail* CtMailSystem::GetMailDialog() const {
    return CtUIMail::GetCurrent();
}

bool CtMailSystem::_Store(const CMailDetails& mail) {
    const auto [entry, isNew] = m_mailbox.insert_or_assign(mail.m_iMailID, mail);
    entry->second.m_iDaysLeft = GetDaysLeft(mail);
    return isNew;
}

void CtMailSystem::_ShowMailbox() const {
    if (CtUIMail* dialog = GetMailDialog()) {
        dialog->SetRecvedMailList(m_mailbox);
        dialog->ResetRecvedMailListScroll();
    }
    _ShowCount();
}

void CtMailSystem::_ShowCount() const {
    if (CtUIMail* dialog = GetMailDialog()) dialog->UpdateMailCount();
}

void CtMailSystem::_ShowUnreadMark(bool hasUnread) const {
    if (auto* lobby = dynamic_cast<CtLobbyStage*>(GetStageOf(*this))) lobby->OnSwapEmailButton(hasUnread ? 1 : 0);
}

void CtMailSystem::OnRecvRequestUnreadMailNumResult(const CCmCtMailSysMsg_RequestUnreadMailNumResult& msg) {
    m_iUnreadCount = msg.m_iCount;
    _ShowUnreadMark(m_iUnreadCount != 0);
    _ShowCount();
}

void CtMailSystem::OnRecvOpenMailBoxResult(const CCmCtMailSysMsg_OpenMailBoxResult& msg) {
    if (msg.m_eResult == MailResult::Failed || m_bOpen) return;
    m_bOpen = true;
    m_mailbox.clear();
    for (const CMailDetails& mail : msg.m_mails) {
        if (_Store(mail)) continue;
        debug_out.DisplayMsg(false, GUtLogType::Warning, "CtMailSystem::OnRecvOpenMailBoxResult() Warning!",
                             "the mail<%d> had been in the map!", mail.m_iMailID);
    }
    _ShowMailbox();
}

void CtMailSystem::OnRecvSendMailResult(const CCmCtMailSysMsg_SendMailResult& msg) {
    CtUIMail* dialog = GetMailDialog();
    if (msg.m_eResult == SendResult::Done) {
        _ShowMailbox();
        X7_UpperFadeMsg(TableText(TextID::MailSent));
        if (dialog) dialog->ShowWriteMailWindow(false);
    } else {
        ShowNoticeBox(TableText(TextOf(msg.m_eResult)));
        if (dialog) dialog->ResetSendButton();
    }
}

void CtMailSystem::OnRecvReadMailResult(const CCmCtMailSysMsg_ReadMailResult& msg) {
    const int32_t mailID = msg.m_mail.m_iMailID;
    if (msg.m_eResult != MailResult::Done) {
        ShowNoticeBox(TableText(TextID::MailReadFailed));
        return;
    }
    if (!FindMail(mailID)) {
        debug_out.DisplayMsg(false, GUtLogType::Warning, "CtMailSystem::OnRecvReadMailResult() Warning!",
                             "the mail<%d> is not in the mailbox", mailID);
        return;
    }
    _Store(msg.m_mail);
    if (CtUIMail* dialog = GetMailDialog()) {
        dialog->UpdateRecvedMailItem(mailID);
        dialog->InitReadMailWindowContent(FindMail(mailID));
        dialog->UpdateMailCount();
    }
    CountUnreadMails();
}

void CtMailSystem::OnRecvDeleteMailResult(const CCmCtMailSysMsg_DeleteMailResult& msg) {
    if (msg.m_eResult != MailResult::Done) return;
    if (m_mailbox.erase(msg.m_iMailID) != 0) return _ShowMailbox();
    debug_out.DisplayMsg(false, GUtLogType::Warning, "CtMailSystem::OnRecvDeleteMailResult() Warning!",
                         "the mail<%d> has been deleted!", msg.m_iMailID);
}

void CtMailSystem::OnRecvGainAttachedPackageResult(const CCmCtMailSysMsg_GainAttachedPackageResult& msg) {
    CtUIMail* dialog = GetMailDialog();
    if (msg.m_eResult != MailResult::Done) {
        ShowNoticeBox(TableText(TextID::MailCollectFailed));
    } else if (const auto found = m_mailbox.find(msg.m_iMailID); found != m_mailbox.end()) {
        found->second.ClearAttachment();
        if (dialog) dialog->UpdateRecvedMailItem(msg.m_iMailID);
        _ShowCount();
        X7_UpperFadeMsg(TableText(TextID::MailCollected));
    } else {
        debug_out.DisplayMsg(false, GUtLogType::Error, "CtMailSystem::OnRecvGainAttachedPackageResult() Error!",
                             "can not find the mail<%d> in the mailbox", msg.m_iMailID);
    }
    if (const CMailDetails* mail = FindMail(msg.m_iMailID); mail && dialog) dialog->InitReadMailWindowContent(mail);
}

void CtMailSystem::OnRecvNewMail(const CCmCtMailSysMsg_RecvedNewMail& msg) {
    if (m_bOpen) {
        for (const CMailDetails& mail : msg.m_mails) {
            if (_Store(mail)) continue;
            debug_out.DisplayMsg(false, GUtLogType::Warning, "CtMailSystem::OnRecvNewMail() Warning!",
                                 "the new mail<%d> had been in mailbox", mail.m_iMailID);
        }
        _ShowMailbox();
    } else {
        const int64_t unread = m_iUnreadCount + std::ssize(msg.m_mails);
        m_iUnreadCount = static_cast<int32_t>(std::min<int64_t>(unread, std::numeric_limits<int32_t>::max()));
        _ShowCount();
    }
    _ShowUnreadMark(true);
}

}  // namespace X7::mail
