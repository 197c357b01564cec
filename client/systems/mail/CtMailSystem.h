// The player's mailbox. Once it is open it follows the server; until then only the number of unread mails is known.
// A new mail is checked against the mail table before it is sent.
#pragma once

#include <map>

#include "client/systems/SubSystem.h"
#include "client/systems/mail/MailMessages.h"

namespace X7 {
class CtUIMail;
class Player;
}  // namespace X7

namespace X7::mail {

// By mail ID.
using Mailbox = std::map<int32_t, CMailDetails>;

class CtMailSystem : public ESvSystem {
public:
    static constexpr int kSystemID = kMailGroup;

    enum class Right { Granted, GMRightTooLow, LevelTooLow, NotVIP };

    GUtString GetName() const override { return "MailSystem"; }
    int GetID() const override { return kSystemID; }
    bool RegisterMsgFactories() override;

    // True when the request was sent, or there was no need for one.
    bool OpenMailBox();
    bool RequestUnreadMailNum();
    bool ReadMail(int32_t mailID);
    bool DeleteMail(int32_t mailID);
    bool GainAttachedPackage(int32_t mailID);
    // Tells the player what is wrong with a mail that it refuses.
    bool SendMail(const GUtString& receiver, const GUtString& title, const GUtString& content, int32_t money,
                  int32_t itemTID, int32_t itemCount);

    // Null for an unknown mail. A record lasts only until the next message.
    const CMailDetails* FindMail(int32_t mailID) const;
    bool ClearMailBox();
    // Also brings the lobby's unread mark up to date.
    int32_t CountUnreadMails();

    CtUIMail* GetMailDialog() const;
    static int32_t GetDaysLeft(const CMailDetails& mail);
    static int32_t CalcPostage(const CMailDetails& mail);
    static Right CheckSendRight(const Player& sender);
    static Right CheckAttachItemRight(const Player& sender);
    static Right CheckAttachMoneyRight(const Player& sender);

private:
    // In the lobby the gamebase stands in for the community.
    bool _SendMsgToCommunityServer(GDsMsg& msg) const;
    template <class Request>
    bool _RequestMailbox() const;
    template <class Request>
    bool _RequestMail(int32_t mailID) const;

    // False when it replaced a mail of the same ID.
    bool _Store(const CMailDetails& mail);
    void _ShowMailbox() const;
    void _ShowCount() const;
    void _ShowUnreadMark(bool hasUnread) const;

    void OnRecvRequestUnreadMailNumResult(const CCmCtMailSysMsg_RequestUnreadMailNumResult& msg);
    void OnRecvOpenMailBoxResult(const CCmCtMailSysMsg_OpenMailBoxResult& msg);
    void OnRecvSendMailResult(const CCmCtMailSysMsg_SendMailResult& msg);
    void OnRecvReadMailResult(const CCmCtMailSysMsg_ReadMailResult& msg);
    void OnRecvDeleteMailResult(const CCmCtMailSysMsg_DeleteMailResult& msg);
    void OnRecvGainAttachedPackageResult(const CCmCtMailSysMsg_GainAttachedPackageResult& msg);
    void OnRecvNewMail(const CCmCtMailSysMsg_RecvedNewMail& msg);

    Mailbox m_mailbox;
    int32_t m_iUnreadCount = 0;
    bool m_bOpen = false;
};

}  // namespace X7::mail
