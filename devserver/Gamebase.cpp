#include "devserver/Gamebase.h"

#include "devserver/DevServer.h"
#include "serverframework/ESvTimeManager.h"

using namespace X7;

namespace devserver {

Gamebase::Gamebase(DevServer& platform)
    : Backend(platform, Role::Gamebase, ESV_STUB_GAMEBASE, kID,
              std::make_unique<ESvGamebaseFromClientVirConnection>()) {
    On<SPRMSG_ENTER_REGION>(std::bind_front(&Gamebase::OnEnterRegion, this));
    On<SPRMSG_UPDATE_ICON>([](Session& session, const SPRMSG_UPDATE_ICON& msg) {
        session.account.m_iIcon = msg.m_iIcon;
        SPRMSG_UPDATE_ICON_RESULT done;
        done.m_iResult = 1;
        session.Send(done);
    });
}

Account* Gamebase::Identify(const ESvMsgIdentityInfo& identity) {
    Account* account = m_platform.GetAccounts().FindByAccountID(identity.m_iID);
    return account && account->m_iLoginCode == identity.m_uCode ? account : nullptr;
}

void Gamebase::Greet(Session& session) {
    SendPlayerData(session);
    ESvMsgGameWorldTime time;
    time.m_llTime = platform::CalendarTime() * ESvTimeManager::kTicksPerSecond;
    session.Send(time);
    SendRegionStates(session);

    ESvMsgServerAddr community;
    community.SetTarget(ESV_CON_COMMUNITY, m_platform.GetCommunity().GetTarget());
    session.Send(community);
    Enter(session);
}

void Gamebase::SendPlayerData(const Session& session) {
    SPRMSG_PLAYER_DATA msg;
    msg.m_data = session.account;
    session.Send(msg);
}

void Gamebase::SendRegionStates(const Session& session) const {
    ESvMsgRegionState msg;
    GUtMemoryStream& body = *msg.GetWriteStream();
    body.WriteInt(DevServer::kRegionCount, 16);
    for (int id = 1; id <= DevServer::kRegionCount; ++id) {
        // The state is the number of players.
        body.WriteInt(id, 32);
        body.WriteInt(static_cast<int>(m_platform.FindRegion(id)->GetSessions().size()), 16);
    }
    session.Send(msg);
}

void Gamebase::OnEnterRegion(Session& session, const SPRMSG_ENTER_REGION& msg) const {
    const Region* region = m_platform.FindRegion(msg.m_iRegionID);
    if (!region || msg.m_iLoginValue != session.account.m_iLoginValue) {
        SPRMSG_ENTER_REGION_RESULT refusal;
        refusal.m_iResult = region ? refusal.kRoomConflict : refusal.kNoSuchRoom;
        session.Send(refusal);
        return;
    }
    ESvMsgServerAddr address;
    address.SetTarget(ESV_CON_REGION, region->GetTarget());
    address.SetClientInfo(session.account.m_iPlayerID, session.account.m_iLoginCode);
    session.Send(address);
}

Community::Community(DevServer& platform)
    : Backend(platform, Role::Community, ESV_STUB_COMMUNITY, kID,
              std::make_unique<ESvCommunityFromClientVirConnection>()) {}

// Its identity carries no code, so it takes whoever the gamebase has.
Account* Community::Identify(const ESvMsgIdentityInfo& identity) {
    Session* session = m_platform.GetGamebase().FindSession(identity.m_iID);
    return session ? &session->account : nullptr;
}

}  // namespace devserver
