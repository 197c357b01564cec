#include "devserver/services/MailService.h"

#include "devserver/services/ItemService.h"
#include "zumi/Utility/GUtTime.h"

namespace devserver {

using namespace X7::mail;

namespace {

constexpr Role kPostOffices = Role::Gamebase | Role::Community;
constexpr int64_t kHour = 3600;
constexpr int32_t kRose = 3005;

struct StarterMail {
    MailType type;
    const char* sender;
    const char* title;
    const char* content;
    int64_t age;
    bool read = false;
    int32_t money = 0;
    ItemStack item = {};
};

// The oldest first.
constexpr StarterMail kStarterMails[] = {
    {MailType::System, "Post", "How the mail works",
     "A mail can carry game money and one stack of items. Drag the stack from your bag onto the cell of a new mail.",
     50 * kHour, true},
    {MailType::Plain, "Warden", "Table manners", "Be kind to the other players, and finish the games that you begin.",
     27 * kHour},
    {MailType::SystemParcel,
     "Post",
     "A welcome gift",
     "Welcome to Tezro! Here is a little something to start with.",
     2 * kHour,
     false,
     500,
     {kRose, 3}},
};

// Lists carry no content; the client fetches it when the mail is read.
CMailDetails WithoutContent(CMailDetails mail) {
    mail.m_strContent = "";
    return mail;
}

MailResult ResultOf(bool done) {
    return done ? MailResult::Done : MailResult::Failed;
}

// In a region the player's entity carries the change by itself.
void SendMoney(const Session& session) {
    if (session.server.HasRole(Role::Gamebase)) Gamebase::SendPlayerData(session);
}

}  // namespace

MailService::MailService(DevServer& server) : m_server(server) {
    server.On<CCmMailSysMsg_RequestUnreadMailNum>(
        kPostOffices,
        [this](Session& session, const CCmMailSysMsg_RequestUnreadMailNum&) { SendUnreadCount(session); });
    server.On<CCmMailSysMsg_OpenMailBox>(kPostOffices, std::bind_front(&MailService::OnOpen, this));
    server.On<CCmMailSysMsg_SendMail>(kPostOffices, std::bind_front(&MailService::OnSend, this));
    server.On<CCmMailSysMsg_ReadMail>(kPostOffices, std::bind_front(&MailService::OnRead, this));
    server.On<CCmMailSysMsg_DeleteMail>(kPostOffices, std::bind_front(&MailService::OnDelete, this));
    server.On<CCmMailSysMsg_GainAttachedPackage>(kPostOffices, std::bind_front(&MailService::OnGain, this));

    // Only a client's first lobby opens the mailbox unasked, so a later one needs the count for its unread mark.
    server.OnEnter(Role::Gamebase, [this](Session& session) { SendUnreadCount(session); });
    server.OnLeave(Role::Region, [this](Session& left) {
        if (const Session* lobby = m_server.GetGamebase().FindSession(left.account.m_iPlayerID))
            SendUnreadCount(*lobby);
    });
}

MailService::Mailbox& MailService::MailboxOf(const Account& account) {
    const auto [entry, isNew] = m_mailboxes.try_emplace(account.m_iPlayerID);
    if (!isNew) return entry->second;

    for (const StarterMail& starter : kStarterMails) {
        Mail& mail = entry->second[++m_iLastMailID];
        mail.m_iMailID = m_iLastMailID;
        mail.m_eType = starter.type;
        mail.m_strSender = starter.sender;
        mail.m_strReceiver = account.m_strName;
        mail.m_strTitle = starter.title;
        mail.m_strContent = starter.content;
        mail.m_bRead = starter.read;
        mail.m_iMoney = starter.money;
        mail.m_iItemTID = static_cast<int32_t>(starter.item.tid);
        mail.m_iItemCount = starter.item.count;
        GUtGetTimeStringOf(mail.m_strSentTime, GUtGetTime() - starter.age);
        if (mail.m_bRead) mail.m_strReadTime = mail.m_strSentTime;
    }
    return entry->second;
}

void MailService::Deliver(const Account& receiver, Mail mail) {
    Mailbox& mailbox = MailboxOf(receiver);
    mail.m_iMailID = ++m_iLastMailID;
    mail.m_strReceiver = receiver.m_strName;
    GUtGetTimeString(mail.m_strSentTime);
    mailbox[mail.m_iMailID] = mail;

    CCmCtMailSysMsg_RecvedNewMail news;
    news.m_mails = {WithoutContent(mail)};
    if (const Session* session = m_server.FindSession(kPostOffices, receiver.m_iPlayerID)) session->Send(news);
}

MailService::Mail* MailService::FindMail(const Account& account, int32_t mailID) {
    Mailbox& mailbox = MailboxOf(account);
    const auto found = mailbox.find(mailID);
    return found == mailbox.end() ? nullptr : &found->second;
}

SendResult MailService::Post(Account& sender, const Mail& draft) {
    const Account* receiver = m_server.GetAccounts().FindByName(draft.m_strReceiver);
    const int64_t cost = int64_t{draft.m_iMoney} + (draft.HasAttachment() ? kParcelPostage : kPostage);
    const bool hasItem = draft.m_iItemCount > 0;
    if (!receiver) return SendResult::NoReceiver;
    if (receiver == &sender) return SendResult::ToSelf;
    if (draft.m_iMoney < 0 || draft.m_iItemCount < 0) return SendResult::Failed;
    if (cost > sender.m_iGameMoney) return SendResult::NoGameMoney;
    if (MailboxOf(*receiver).size() >= kMailboxSize) return SendResult::MailboxFull;
    if (hasItem && !m_server.Get<ItemService>().Take(sender, draft.m_iItemTID, draft.m_iItemCount)) {
        return SendResult::NoItem;
    }
    sender.m_iGameMoney -= static_cast<int32_t>(cost);

    Mail mail = draft;
    mail.m_eType = draft.HasAttachment() ? MailType::Parcel : MailType::Plain;
    mail.m_iSenderID = sender.m_iPlayerID;
    mail.m_strSender = sender.m_strName;
    mail.m_bRead = false;
    if (!hasItem) mail.m_iItemTID = 0;
    Deliver(*receiver, mail);
    return SendResult::Done;
}

bool MailService::Collect(Account& account, Mail& mail) {
    const bool fits = int64_t{account.m_iGameMoney} + mail.m_iMoney <= std::numeric_limits<int32_t>::max();
    if (!mail.HasAttachment() || !fits) return false;
    if (mail.m_iItemCount > 0 && !m_server.Get<ItemService>().Give(account, mail.m_iItemTID, mail.m_iItemCount)) {
        return false;
    }
    account.m_iGameMoney += mail.m_iMoney;
    mail.ClearAttachment();
    return true;
}

void MailService::SendUnreadCount(const Session& session) {
    CCmCtMailSysMsg_RequestUnreadMailNumResult result;
    for (const auto& entry : MailboxOf(session.account)) result.m_iCount += !entry.second.m_bRead;
    session.Send(result);
}

void MailService::OnOpen(Session& session, const CCmMailSysMsg_OpenMailBox&) {
    CCmCtMailSysMsg_OpenMailBoxResult result;
    for (const auto& entry : MailboxOf(session.account)) result.m_mails.push_back(WithoutContent(entry.second));
    session.Send(result);
}

void MailService::OnSend(Session& session, const CCmMailSysMsg_SendMail& msg) {
    CCmCtMailSysMsg_SendMailResult result;
    result.m_eResult = Post(session.account, msg.m_mail);
    SendMoney(session);
    session.Send(result);
}

void MailService::OnRead(Session& session, const CCmMailSysMsg_ReadMail& msg) {
    CCmCtMailSysMsg_ReadMailResult result;
    Mail* mail = FindMail(session.account, msg.m_iMailID);
    result.m_eResult = ResultOf(mail != nullptr);
    if (mail) {
        if (!std::exchange(mail->m_bRead, true)) GUtGetTimeString(mail->m_strReadTime);
        result.m_mail = *mail;
    }
    session.Send(result);
}

// The client asks nothing before it deletes, so a mail is kept while something is attached to it.
void MailService::OnDelete(Session& session, const CCmMailSysMsg_DeleteMail& msg) {
    const Mail* mail = FindMail(session.account, msg.m_iMailID);
    CCmCtMailSysMsg_DeleteMailResult result;
    result.m_iMailID = msg.m_iMailID;
    result.m_eResult = ResultOf(mail && !mail->HasAttachment());
    if (result.m_eResult == MailResult::Done) MailboxOf(session.account).erase(msg.m_iMailID);
    session.Send(result);
}

void MailService::OnGain(Session& session, const CCmMailSysMsg_GainAttachedPackage& msg) {
    Mail* mail = FindMail(session.account, msg.m_iMailID);
    CCmCtMailSysMsg_GainAttachedPackageResult result;
    result.m_iMailID = msg.m_iMailID;
    result.m_eResult = ResultOf(mail && Collect(session.account, *mail));
    SendMoney(session);
    session.Send(result);
}

}  // namespace devserver
