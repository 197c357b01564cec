// The stage of one game. It takes over the lobby's connections, owns the region's game systems and its effects, runs
// the game's own script once the server has named the region, and tells that script what happens there.
#pragma once

#include "client/app/CtStage.h"
#include "client/model/PlayerHost.h"

namespace X7 {

class CLuaValue;
class CtMainPlayer;
class CtPlayerSystem;
class CtSfxSystem;
class RegionEntry;

class CtRegionStage : public CtStage, public PlayerHost {
public:
    CtRegionStage();
    ~CtRegionStage() override;

    GUtString GetName() const override { return "RegionStage"; }
    bool Initialize() override;
    // Only the lobby has anything to hand over.
    void EnterFrom(ESvCtClient* previous) override;
    bool PrepareRegion(int32_t regionID) override;
    // A game needs no "Update".
    bool LoadScript(std::string_view path) override;
    void Leave() override;
    void Update(int dueCount, float elapsedSeconds) override;
    bool OnExit() override;

    void EnterMatch(int32_t matchID) const;
    // To the game's server. An ID outside 0 to 255 is logged, and nothing is sent.
    void SendMessage(std::string_view text, int32_t id) const;
    // Goes by way of the lobby.
    void ChangeRegion(int32_t regionID);
    int32_t GetTargetRegion() const override { return m_iTargetRegion; }
    // Tells the player why the entry was refused, and leaves once that is acknowledged.
    void ShowEnterRefusal(int32_t result);

    // The row of the world table; null until the region is prepared.
    const RegionEntry* GetRegionEntry() const { return m_pEntry; }
    CtPlayerSystem& GetPlayerSystem() const { return m_players; }
    CtSfxSystem& GetSfxSystem() const { return *m_pSfxSystem; }
    CtMainPlayer* GetMainPlayer() const;

    // These call the script's hooks of the same names.
    bool OnPlayerEnter(Player& player) override;
    void OnPlayerLeave(Player& player) override;
    void OnMoneyChanged() override;
    void OnPlayerChange(Player& player, GScElement& element) override;
    void OnPlayerScoreChanged(int32_t playerID, const CLuaValue& scoreItem);
    void OnPlayerTalkInDesk(int32_t playerID, std::string_view text);
    void OnMessage(int32_t id, std::string_view text);
    void OnMatchMessage(int32_t first, int32_t second, int32_t third, std::string_view text, int32_t fourth);
    void OnShowPlayerPanel(const CLuaValue& object);

    std::unique_ptr<ESvGameObjEntity> CreateEntity(int entityType, int32_t key) override;
    void OnEntityConnecting(ESvGameObjEntity& entity) override;
    void OnEntityConnected(ESvGameObjEntity& entity) override;
    void OnEntityRemoved(ESvGameObjEntity& entity) override;

    void OnDisconnected(GDsMsgStubDisconnected& msg, GDsStub* stub) override;

private:
    void FindRegionHooks();
    // False when the local player may not stay.
    bool OnMainPlayerEnter();
    void ClearPlayers();
    void ShowFarewell(const GUtString& title, const GUtString& text);

    CtPlayerSystem& m_players;
    std::unique_ptr<CtSfxSystem> m_pSfxSystem;
    const RegionEntry* m_pEntry = nullptr;
    int32_t m_iTargetRegion = 0;

    Hook m_pOnPlayerEnter;
    Hook m_pOnPlayerLeave;
    Hook m_pOnPlayerChange;
    Hook m_pOnPlayerScoreChanged;
    Hook m_pOnPlayerTalkInDesk;
    Hook m_pOnExit;
    Hook m_pOnMatchMessage;
    Hook m_pOnShowPlayerPanel;
};

}  // namespace X7
