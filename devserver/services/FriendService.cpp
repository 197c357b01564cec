#include "devserver/services/FriendService.h"

namespace devserver {

using namespace X7::relation;

namespace {

constexpr Role kHosts = Role::Gamebase | Role::Community;

template <class Msg>
Msg ResultAbout(int32_t playerID, const GUtString& name, RelationResult result,
                RelationType type = RelationType::Friend) {
    Msg msg;
    msg.m_eResult = result;
    msg.m_iKey = RelationKeyOf(playerID);
    msg.m_iPlayerID = playerID;
    msg.m_strName = name;
    msg.m_eType = type;
    return msg;
}

SFriendMsgAddConfirm Confirmation(const Account& about, RelationResult result) {
    return ResultAbout<SFriendMsgAddConfirm>(about.m_iPlayerID, about.m_strName, result);
}

}  // namespace

FriendService::FriendService(DevServer& server) : m_server(server) {
    Accounts& accounts = server.GetAccounts();
    for (const char* account : {"bob", "alice", "xiaoming"}) {
        MakeFriends(accounts.FindByAccount("tezro")->m_iPlayerID, accounts.FindByAccount(account)->m_iPlayerID);
    }

    server.On<SFriendMsgAdd>(kHosts, std::bind_front(&FriendService::OnAdd, this));
    server.On<SFriendMsgAskConfirm>(kHosts, std::bind_front(&FriendService::OnAskConfirm, this));
    server.On<SFriendMsgDel>(kHosts, std::bind_front(&FriendService::OnDelete, this));
    server.On<SFriendMsgGetFriendList>(kHosts, [this](Session& session, auto&) { SendFriendList(session); });
    server.On<SFriendMsgGetBlackList>(kHosts, [this](Session& session, auto&) { SendBlackList(session); });
    server.OnEnter(kHosts, std::bind_front(&FriendService::TellFriends, this));
    server.OnLeave(kHosts, std::bind_front(&FriendService::TellFriends, this));
}

void FriendService::MakeFriends(int32_t playerID, int32_t otherID) {
    m_relations[playerID].friends.insert(otherID);
    m_relations[otherID].friends.insert(playerID);
}

void FriendService::SendFriendList(const Session& session) {
    SFriendMsgFriendList list;
    SFriendMsgFriendListDetail details;
    for (const int32_t id : m_relations[session.account.m_iPlayerID].friends) {
        const Account& account = *m_server.GetAccounts().FindByPlayerID(id);
        list.m_items.push_back({RelationKeyOf(id), id, account.m_strName});
        details.m_items.push_back({RelationKeyOf(id), DetailsOf(account)});
    }
    session.Send(list);
    session.Send(details);
}

void FriendService::SendBlackList(const Session& session) {
    SFriendMsgBlackListDetail list;
    for (const int32_t id : m_relations[session.account.m_iPlayerID].blackList) {
        list.m_items.push_back({RelationKeyOf(id), {}});
    }
    session.Send(list);
}

void FriendService::OnAdd(Session& session, const SFriendMsgAdd& msg) {
    const int32_t self = session.account.m_iPlayerID;
    const int32_t id = msg.m_iPlayerID;
    const Account* other = id != self ? m_server.GetAccounts().FindByPlayerID(id) : nullptr;
    const RelationResult result = other ? RelationResult::Done : RelationResult::Failed;
    session.Send(ResultAbout<SFriendMsgAddResult>(id, msg.m_strName, result, msg.m_eType));
    if (!other) return;

    if (msg.m_eType == RelationType::Black) {
        m_relations[self].blackList.insert(id);
    } else if (AreFriends(self, id)) {
        session.Send(Confirmation(*other, RelationResult::AlreadyListed));
    } else if (m_relations[id].blackList.contains(self)) {
        session.Send(Confirmation(*other, RelationResult::Declined));
    } else if (const Session* asked = m_server.FindSession(kHosts, id)) {
        m_relations[id].askers.insert(self);
        SFriendMsgAsk ask;
        ask.m_iAskerID = self;
        ask.m_strAskerName = session.account.m_strName;
        asked->Send(ask);
    } else {
        session.Send(Confirmation(*other, RelationResult::Failed));
    }
}

void FriendService::OnAskConfirm(Session& session, const SFriendMsgAskConfirm& msg) {
    const Account& self = session.account;
    const auto askerID = static_cast<int32_t>(static_cast<uint32_t>(msg.m_iAskerKey) - kRelationKeyOffset);
    if (m_relations[self.m_iPlayerID].askers.erase(askerID) == 0) return;
    if (!msg.m_bAccept) return SendTo(askerID, Confirmation(self, RelationResult::Declined));

    const Account& asker = *m_server.GetAccounts().FindByPlayerID(askerID);
    MakeFriends(self.m_iPlayerID, askerID);
    SendTo(askerID, Confirmation(self, RelationResult::Done));
    SendUpdate(askerID, self);
    session.Send(Confirmation(asker, RelationResult::Done));
    SendUpdate(self.m_iPlayerID, asker);
}

void FriendService::OnDelete(Session& session, const SFriendMsgDel& msg) {
    const Account& self = session.account;
    Relations& relations = m_relations[self.m_iPlayerID];
    auto answer = ResultAbout<SFriendMsgDelResult>(msg.m_iPlayerID, msg.m_strName, RelationResult::Done);
    if (relations.friends.erase(msg.m_iPlayerID) > 0) {
        m_relations[msg.m_iPlayerID].friends.erase(self.m_iPlayerID);
        SendTo(msg.m_iPlayerID,
               ResultAbout<SFriendMsgDelResult>(self.m_iPlayerID, self.m_strName, RelationResult::Done));
    } else if (relations.blackList.erase(msg.m_iPlayerID) > 0) {
        answer.m_eType = RelationType::Black;
    } else {
        answer.m_eResult = RelationResult::NotListed;
    }
    session.Send(answer);
}

void FriendService::TellFriends(const Session& session) {
    for (const int32_t id : m_relations[session.account.m_iPlayerID].friends) SendUpdate(id, session.account);
}

FriendDetails FriendService::DetailsOf(const Account& account) {
    return {.m_iLevel = account.m_iLevel,
            .m_bOnline = m_server.FindSession(kHosts, account.m_iPlayerID) != nullptr,
            .m_iGender = account.m_iGender,
            .m_iSortValue = account.m_iChrisma,
            .m_bMarked = account.m_iVIP != 0};
}

void FriendService::SendUpdate(int32_t playerID, const Account& about) {
    SFriendMsgFriendUpdate update;
    update.m_iKey = RelationKeyOf(about.m_iPlayerID);
    update.m_strName = about.m_strName;
    update.m_details = DetailsOf(about);
    SendTo(playerID, std::move(update));
}

void FriendService::SendTo(int32_t playerID, GDsMsg&& msg) {
    if (const Session* session = m_server.FindSession(kHosts, playerID)) session->Send(msg);
}

}  // namespace devserver
