// The gamebase, which serves the lobby and admits players to regions, and the community server beside it.
#pragma once

#include "devserver/Backend.h"

namespace devserver {

class Gamebase : public Backend {
public:
    static constexpr int kID = 1;

    explicit Gamebase(DevServer& platform);

    GUtString GetName() const override { return "Gamebase"; }
    // Brings the lobby's copy of the player's values up to date.
    static void SendPlayerData(const Session& session);

private:
    Account* Identify(const ESvMsgIdentityInfo& identity) override;
    void Greet(Session& session) override;

    void SendRegionStates(const Session& session) const;
    void OnEnterRegion(Session& session, const X7::SPRMSG_ENTER_REGION& msg) const;
};

class Community : public Backend {
public:
    static constexpr int kID = 1;

    explicit Community(DevServer& platform);

    GUtString GetName() const override { return "Community"; }

private:
    Account* Identify(const ESvMsgIdentityInfo& identity) override;
};

}  // namespace devserver
