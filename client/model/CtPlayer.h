// The players of the client: any player in a region, the local one, and the local one as the lobby knows it.
#pragma once

#include <map>
#include <memory>

#include "client/model/AppScoreItem.h"
#include "client/model/Player.h"

namespace X7 {

class PlayerHost;
class PlayerSystem;

class CtPlayer : public Player {
public:
    CtPlayer(PlayerSystem* system, NetEntity* entity);
    // A robot, whose entity no server replicates.
    CtPlayer(PlayerSystem* system, std::unique_ptr<NetEntity> entity);
    ~CtPlayer() override;

    // Held locally, apart from the entity's charisma.
    int32_t GetChrisma() const { return m_iChrisma; }
    void SetChrisma(int32_t chrisma) { m_iChrisma = chrisma; }
    // Players have no models; scripts only expect the answer.
    bool LoadModel(int32_t /*modelID*/) { return true; }

    AppScoreItem* GetScoreItem(int32_t appID);
    // Each goes by the item's application. Set makes a new item, where Update writes into the stored one.
    void SetScoreItem(const AppScoreItem& item);
    void UpdateScoreItem(const AppScoreItem& item) { m_scoreItems[item.m_iAppID] = item; }
    void RemoveScoreItem(const AppScoreItem& item);

    void OnPropertyChanged(int index, GScElement& element) override;

protected:
    PlayerHost* GetHost() const;

    GUtWeak<PlayerSystem> m_pSystem;

private:
    std::unique_ptr<NetEntity> m_pOwnEntity;
    std::map<int32_t, AppScoreItem> m_scoreItems;
    int32_t m_iChrisma = 0;
};

class CtMainPlayer : public CtPlayer {
public:
    CtMainPlayer(PlayerSystem* system, NetEntity* entity) : CtPlayer(system, entity) {}

    int32_t GetBankGameMoney() const { return m_iBankGameMoney; }
    void SetBankGameMoney(int32_t money) { m_iBankGameMoney = money; }
    // The time length of whichever kind of VIP the player is.
    virtual int32_t GetVIPTime() const { return GetBuffFrame(kBuffVIP); }

    // In a region the icon is the server's alone.
    void SetIcon(int32_t /*icon*/) override {}
    // Asks the gamebase for another icon. False when nothing was sent, as anywhere outside the lobby.
    virtual bool UpdateIcon(int32_t /*icon*/) { return false; }

    void OnPropertyChanged(int index, GScElement& element) override;

private:
    int32_t m_iBankGameMoney = 0;
};

// It has no entity, and keeps itself the properties that the gamebase sends. These have no ranges.
class CtLobbyPlayer : public CtMainPlayer {
public:
    CtLobbyPlayer();

    // The player centre of the present lobby stage.
    void SetSystem(PlayerSystem* system);

    int32_t GetProperty(PlayerProperty property) const override;
    void SetProperty(PlayerProperty property, int32_t value) override;
    GUtString GetPlayerName() const override { return m_strName; }
    void SetPlayerName(const GUtString& name) override { m_strName = name; }

    // The icon shows in the lobby only.
    int32_t GetIcon() const override { return m_pSystem ? m_iIcon : 0; }
    void SetIcon(int32_t icon) override { m_iIcon = icon; }
    bool UpdateIcon(int32_t icon) override;

    int32_t GetVIP() const override { return m_iVIP; }
    void SetVIP(int32_t vip) { m_iVIP = vip; }
    int32_t GetVIPTime() const override { return m_iVIPTime; }
    void SetVIPTime(int32_t time) { m_iVIPTime = time; }
    int32_t GetVIPTimeLen(int32_t /*kind*/ = 1) const override { return m_iVIPTime; }
    bool IsVIP(int32_t /*kind*/ = 1) const override { return m_iVIPTime > 0; }

    int32_t GetLobbyJob() const { return m_iJob; }
    void SetLobbyJob(int32_t job) { m_iJob = job; }
    int32_t GetSpareValue() const { return m_iSpareValue; }
    void SetSpareValue(int32_t value) { m_iSpareValue = value; }

private:
    std::map<PlayerProperty, int32_t> m_properties;
    GUtString m_strName;
    int32_t m_iIcon = 0;
    int32_t m_iVIP = 0;
    int32_t m_iVIPTime = 0;
    int32_t m_iJob = 0;
    int32_t m_iSpareValue = 0;
};

}  // namespace X7
