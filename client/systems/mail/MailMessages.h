// The messages of the mail. Unlike most, they travel with type tags, and their results count success as 1.
#pragma once

#include <algorithm>
#include <vector>

#include "client/systems/GameMsg.h"
#include "client/systems/mail/CMailDetails.h"

namespace X7::mail {

inline constexpr int kMailGroup = 108;
inline constexpr int32_t kNoID = -1;

enum class MailResult : uint8_t { Done = 1, Failed };
enum class SendResult : uint8_t {
    Done = 1,
    ToSelf,
    NoReceiver,
    NoGameMoney,
    NoItemRight,
    MailboxFull,
    Failed,
    NoItem = 11,
};

// A count below 0 stands for no mails.
inline bool MailList(GDsArchive& a, std::vector<CMailDetails>& mails) {
    auto count = static_cast<int32_t>(mails.size());
    const auto record = [&a](CMailDetails& mail) { return a.Record(mail); };
    return a.Int(count, 32) && a.Items(mails, static_cast<size_t>(std::max(count, 0)), record);
}

template <class Derived, int Index>
using MailMsg = GameMsg<Derived, kMailGroup, Index, GDsEncoding::Typed>;

template <class Derived, int Index>
struct MailboxRequest : MailMsg<Derived, Index> {
    int32_t m_iPlayerID = kNoID;

    bool Fields(GDsArchive& a) { return a.Int(m_iPlayerID, 32); }
};

template <class Derived, int Index>
struct OneMailRequest : MailMsg<Derived, Index> {
    int32_t m_iPlayerID = kNoID;
    int32_t m_iMailID = kNoID;

    bool Fields(GDsArchive& a) { return a.Int(m_iPlayerID, 32) && a.Int(m_iMailID, 32); }
};

template <class Derived, int Index>
struct OneMailResult : MailMsg<Derived, Index> {
    int32_t m_iMailID = 0;
    MailResult m_eResult = MailResult::Done;

    bool Fields(GDsArchive& a) { return a.Int(m_iMailID, 32) && a.Int(m_eResult, 8); }
};

struct CCmMailSysMsg_RequestUnreadMailNum : MailboxRequest<CCmMailSysMsg_RequestUnreadMailNum, 2> {};
struct CCmMailSysMsg_OpenMailBox : MailboxRequest<CCmMailSysMsg_OpenMailBox, 3> {};

struct CCmMailSysMsg_SendMail : MailMsg<CCmMailSysMsg_SendMail, 4> {
    int32_t m_iSenderID = kNoID;
    CMailDetails m_mail;

    bool Fields(GDsArchive& a) { return a.Int(m_iSenderID, 32) && a.Record(m_mail); }
};

struct CCmMailSysMsg_ReadMail : OneMailRequest<CCmMailSysMsg_ReadMail, 5> {};
struct CCmMailSysMsg_DeleteMail : OneMailRequest<CCmMailSysMsg_DeleteMail, 6> {};
struct CCmMailSysMsg_GainAttachedPackage : OneMailRequest<CCmMailSysMsg_GainAttachedPackage, 7> {};

struct CCmCtMailSysMsg_RequestUnreadMailNumResult : MailMsg<CCmCtMailSysMsg_RequestUnreadMailNumResult, 17> {
    int32_t m_iCount = 0;

    bool Fields(GDsArchive& a) { return a.Int(m_iCount, 32); }
};

struct CCmCtMailSysMsg_OpenMailBoxResult : MailMsg<CCmCtMailSysMsg_OpenMailBoxResult, 18> {
    MailResult m_eResult = MailResult::Done;
    std::vector<CMailDetails> m_mails;

    bool Fields(GDsArchive& a) { return a.Int(m_eResult, 8) && MailList(a, m_mails); }
};

struct CCmCtMailSysMsg_SendMailResult : MailMsg<CCmCtMailSysMsg_SendMailResult, 19> {
    SendResult m_eResult = SendResult::Done;

    bool Fields(GDsArchive& a) { return a.Int(m_eResult, 8); }
};

struct CCmCtMailSysMsg_ReadMailResult : MailMsg<CCmCtMailSysMsg_ReadMailResult, 20> {
    MailResult m_eResult = MailResult::Done;
    CMailDetails m_mail;

    bool Fields(GDsArchive& a) { return a.Int(m_eResult, 8) && a.Record(m_mail); }
};

struct CCmCtMailSysMsg_DeleteMailResult : OneMailResult<CCmCtMailSysMsg_DeleteMailResult, 21> {};
struct CCmCtMailSysMsg_GainAttachedPackageResult : OneMailResult<CCmCtMailSysMsg_GainAttachedPackageResult, 22> {};

struct CCmCtMailSysMsg_RecvedNewMail : MailMsg<CCmCtMailSysMsg_RecvedNewMail, 23> {
    std::vector<CMailDetails> m_mails;

    bool Fields(GDsArchive& a) { return MailList(a, m_mails); }
};

}  // namespace X7::mail
