// The server of one region. It owns the replicated map of who is there, each player's entity, and the score map.
#pragma once

#include "client/model/NetEntity.h"
#include "devserver/Backend.h"
#include "serverframework/ESvEnScoreMap.h"
#include "serverframework/ESvGameEntity.h"

namespace devserver {

class Region : public Backend {
public:
    Region(DevServer& platform, int regionID);

    // Null for a session of another kind of server.
    static Region* Of(const Session& session) { return dynamic_cast<Region*>(&session.server); }

    GUtString GetName() const override { return "Region " + GUtString(GetID()); }
    void OnSyncPass(int timerIndex, float elapsedSeconds) override;

    // A player is in the region with its entity, whether or not a client stands behind it.
    X7::NetEntity& AddPlayer(const Account& account);
    void RemovePlayer(int32_t playerID);
    X7::NetEntity* FindEntity(int32_t playerID) const;
    ESvEnScoreMap& GetScores() { return m_scores; }

private:
    struct Visitor {
        const Account* account;
        std::unique_ptr<X7::NetEntity> entity;
    };

    Account* Identify(const ESvMsgIdentityInfo& identity) override;
    void Greet(Session& session) override;
    void OnStageReady(Session& session);

    ESvGameMapEntity m_map;
    ESvEnScoreMap m_scores;
    std::map<int32_t, Visitor> m_visitors;
};

}  // namespace devserver
