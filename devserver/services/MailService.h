// Every player's mailbox, at the gamebase and at the community alike. Each starts with a few mails, and none expires.
#pragma once

#include <map>

#include "client/systems/mail/MailMessages.h"
#include "devserver/DevServer.h"

namespace devserver {

class MailService : public Service {
public:
    using Mail = X7::mail::CMailDetails;
    // By mail ID.
    using Mailbox = std::map<int32_t, Mail>;

    // As in the client's mail table.
    static constexpr int32_t kPostage = 10;
    static constexpr int32_t kParcelPostage = 50;
    static constexpr size_t kMailboxSize = 40;

    explicit MailService(DevServer& server);

    // A player's first look finds the starter mails.
    Mailbox& MailboxOf(const Account& account);
    // Gives the mail its ID and time, and tells a receiver who is online.
    void Deliver(const Account& receiver, Mail mail);

private:
    Mail* FindMail(const Account& account, int32_t mailID);
    X7::mail::SendResult Post(Account& sender, const Mail& draft);
    bool Collect(Account& account, Mail& mail);

    void SendUnreadCount(const Session& session);
    void OnOpen(Session& session, const X7::mail::CCmMailSysMsg_OpenMailBox& msg);
    void OnSend(Session& session, const X7::mail::CCmMailSysMsg_SendMail& msg);
    void OnRead(Session& session, const X7::mail::CCmMailSysMsg_ReadMail& msg);
    void OnDelete(Session& session, const X7::mail::CCmMailSysMsg_DeleteMail& msg);
    void OnGain(Session& session, const X7::mail::CCmMailSysMsg_GainAttachedPackage& msg);

    DevServer& m_server;
    // By player ID.
    std::map<int32_t, Mailbox> m_mailboxes;
    int32_t m_iLastMailID = 0;
};

}  // namespace devserver
