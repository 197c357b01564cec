// The friend lists' server side, on the gamebase and the community server. A friendship is mutual, and a VIP friend
// carries the mark. Tezro starts with three friends.
#pragma once

#include <map>
#include <set>

#include "client/systems/friend/FriendMessages.h"
#include "devserver/DevServer.h"

namespace devserver {

class FriendService : public Service {
public:
    explicit FriendService(DevServer& server);

    void MakeFriends(int32_t playerID, int32_t otherID);
    bool AreFriends(int32_t playerID, int32_t otherID) { return m_relations[playerID].friends.contains(otherID); }
    void SendFriendList(const Session& session);

private:
    // Player IDs.
    struct Relations {
        std::set<int32_t> friends;
        std::set<int32_t> blackList;
        // Those who wait for this player's answer.
        std::set<int32_t> askers;
    };

    void OnAdd(Session& session, const X7::relation::SFriendMsgAdd& msg);
    void OnAskConfirm(Session& session, const X7::relation::SFriendMsgAskConfirm& msg);
    void OnDelete(Session& session, const X7::relation::SFriendMsgDel& msg);
    void SendBlackList(const Session& session);
    void TellFriends(const Session& session);

    X7::relation::FriendDetails DetailsOf(const Account& account);
    void SendUpdate(int32_t playerID, const Account& about);
    // Nothing when the player is offline.
    void SendTo(int32_t playerID, GDsMsg&& msg);

    DevServer& m_server;
    std::map<int32_t, Relations> m_relations;
};

}  // namespace devserver
