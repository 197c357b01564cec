// The stage between the login and a game. It owns the lobby's game systems, keeps the regions' states, and checks and
// sends the requests to enter one.
#pragma once

#include <map>

#include "client/app/CtStage.h"
#include "client/model/PlayerHost.h"
#include "zumi/Utility/GUtTimer.h"

namespace X7 {

class CtLobbyStage : public CtStage, public PlayerHost {
public:
    static constexpr int32_t kUnknownRegionState = -1;
    // The seconds between leaving one region and entering the next.
    static constexpr float kReentryDelay = 3;

    CtLobbyStage();
    ~CtLobbyStage() override;

    GUtString GetName() const override { return "LobbyStage"; }
    bool Initialize() override;
    void EnterFrom(ESvCtClient* previous) override;
    void Update(int dueCount, float elapsedSeconds) override;
    bool OnExit() override;

    // Whether the request was sent. A refusal is shown to the player.
    bool EnterRegion(int32_t regionID);
    // 0 or the number of the refusal; -1 for a region that the tables do not know.
    int32_t CheckEnterRegion(int32_t regionID) const;
    // 0 for every region while the server has named none.
    int32_t FindRegionState(int32_t regionID) const;

    void OnMainPlayerUpdate() override;
    void OnMoneyChanged() override;
    void OnPlayerChange(Player& player, GScElement& element) override;
    void OnRegionUpdate();
    void OnDownloadUpdate(int32_t gameID, int32_t progress);
    void OnSwapEmailButton(int32_t value);

    void OnConnected(GDsMsg& msg, GDsStub* stub) override;
    void OnDisconnected(GDsMsgStubDisconnected& msg, GDsStub* stub) override;
    void OnDisconnectReason(int32_t id, ESvDisconnectReason reason, GDsStub* stub) override;
    void OnRecvRegionState(ESvMsgRegionState& msg, GDsStub* stub) override;

private:
    void LeaveRegion(CtStage& region);

    GUtString m_strDisconnectText;
    std::map<int32_t, int32_t> m_regionStates;
    // 0 unless the player is on the way to another region.
    int32_t m_iPendingRegion = 0;
    GUtTimer m_reentryTimer;

    Hook m_pOnMainPlayerUpdate;
    Hook m_pOnRegionUpdate;
    Hook m_pOnDownloadUpdate;
    Hook m_pOnPlayerChange;
    Hook m_pOnSwapEmailButton;
    Hook m_pOnExit;
};

}  // namespace X7
