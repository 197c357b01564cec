// The properties of a player, by number and by name. A replicated entity and the player that stands on it offer the
// same ones, and differ only in where the values lie.
#pragma once

#include <cstdint>

#include "zumi/Utility/GUtString.h"

namespace X7 {

// The element IDs of the entity. Scripts get them in "OnPlayerChange".
enum class PlayerProperty : int32_t {
    AccountID = 2,
    BaseElement3 = 3,
    PlayerID = 4,
    Name = 5,
    GMRight = 6,
    DebugMode = 7,
    Level = 8,
    GameID = 9,
    GameTypeID = 10,
    GameType = 11,
    GameStatusType = 12,
    State = 13,
    Scene = 14,
    PartyLight = 15,
    ResourceID = 16,
    LoginStatus = 17,
    HP = 18,
    BagSize = 19,
    Job = 20,
    Gender = 21,
    Exp = 22,
    NextExp = 23,
    Status = 24,
    GameMoney = 25,
    BlackOptions = 26,
    ClubID = 27,
    ClubMemberClass = 28,
    PartyID = 29,
    PartyLeader = 30,
    Mode = 31,
    OnlineTime = 32,
    GameTime = 33,
    LastLogInTime = 34,
    LastLogOutTime = 35,
    Icon = 36,
    Show = 37,
    Skin = 38,
    MatchID = 39,
    DeskID = 40,
    SeatID = 41,
    Online = 42,
    Charisma = 43,
    Money = 44,
    FirstBuffValue = 45,
    FirstBuffFrame = 61,
    IP = 77,
    ProxyID = 78,
};

// A buff is a value, mostly its kind, and a time length, also called its frame.
enum BuffIndex { kBuffVIP, kBuffPig, kBuffNoentry, kBuffShutup, kBuffGodbless, kBuffExp };
inline constexpr int kBuffCount = 16;

class PlayerProperties {
public:
    virtual ~PlayerProperties() = default;

    // A property that is not held reads as 0 and ignores writes.
    virtual int32_t GetProperty(PlayerProperty property) const = 0;
    virtual void SetProperty(PlayerProperty property, int32_t value) = 0;
    virtual GUtString GetPlayerName() const = 0;
    virtual void SetPlayerName(const GUtString& name) = 0;

    int32_t GetState() const { return GetProperty(PlayerProperty::State); }
    void SetState(int32_t value) { SetProperty(PlayerProperty::State, value); }
    int32_t GetScene() const { return GetProperty(PlayerProperty::Scene); }
    void SetScene(int32_t value) { SetProperty(PlayerProperty::Scene, value); }
    int32_t GetResourceID() const { return GetProperty(PlayerProperty::ResourceID); }
    void SetResourceID(int32_t value) { SetProperty(PlayerProperty::ResourceID, value); }
    int32_t GetGameID() const { return GetProperty(PlayerProperty::GameID); }
    void SetGameID(int32_t value) { SetProperty(PlayerProperty::GameID, value); }
    int32_t GetGameTypeID() const { return GetProperty(PlayerProperty::GameTypeID); }
    void SetGameTypeID(int32_t value) { SetProperty(PlayerProperty::GameTypeID, value); }
    int32_t GetGameType() const { return GetProperty(PlayerProperty::GameType); }
    void SetGameType(int32_t value) { SetProperty(PlayerProperty::GameType, value); }
    int32_t GetGameStatusType() const { return GetProperty(PlayerProperty::GameStatusType); }
    void SetGameStatusType(int32_t value) { SetProperty(PlayerProperty::GameStatusType, value); }
    int32_t GetPlayerID() const { return GetProperty(PlayerProperty::PlayerID); }
    void SetPlayerID(int32_t value) { SetProperty(PlayerProperty::PlayerID, value); }
    int32_t GetAccountID() const { return GetProperty(PlayerProperty::AccountID); }
    void SetAccountID(int32_t value) { SetProperty(PlayerProperty::AccountID, value); }
    int32_t GetBaseElement3() const { return GetProperty(PlayerProperty::BaseElement3); }
    void SetBaseElement3(int32_t value) { SetProperty(PlayerProperty::BaseElement3, value); }
    int32_t GetGMRight() const { return GetProperty(PlayerProperty::GMRight); }
    void SetGMRight(int32_t value) { SetProperty(PlayerProperty::GMRight, value); }
    int32_t GetCharisma() const { return GetProperty(PlayerProperty::Charisma); }
    void SetCharisma(int32_t value) { SetProperty(PlayerProperty::Charisma, value); }
    int32_t GetExp() const { return GetProperty(PlayerProperty::Exp); }
    void SetExp(int32_t value) { SetProperty(PlayerProperty::Exp, value); }
    int32_t GetNextExp() const { return GetProperty(PlayerProperty::NextExp); }
    void SetNextExp(int32_t value) { SetProperty(PlayerProperty::NextExp, value); }
    int32_t GetHP() const { return GetProperty(PlayerProperty::HP); }
    void SetHP(int32_t value) { SetProperty(PlayerProperty::HP, value); }
    int32_t GetBagSize() const { return GetProperty(PlayerProperty::BagSize); }
    void SetBagSize(int32_t value) { SetProperty(PlayerProperty::BagSize, value); }
    int32_t GetLevel() const { return GetProperty(PlayerProperty::Level); }
    void SetLevel(int32_t value) { SetProperty(PlayerProperty::Level, value); }
    int32_t GetGender() const { return GetProperty(PlayerProperty::Gender); }
    void SetGender(int32_t value) { SetProperty(PlayerProperty::Gender, value); }
    int32_t GetStatus() const { return GetProperty(PlayerProperty::Status); }
    void SetStatus(int32_t value) { SetProperty(PlayerProperty::Status, value); }
    int32_t GetMoney() const { return GetProperty(PlayerProperty::Money); }
    void SetMoney(int32_t value) { SetProperty(PlayerProperty::Money, value); }
    int32_t GetGameMoney() const { return GetProperty(PlayerProperty::GameMoney); }
    void SetGameMoney(int32_t value) { SetProperty(PlayerProperty::GameMoney, value); }
    int32_t GetBlackOptions() const { return GetProperty(PlayerProperty::BlackOptions); }
    void SetBlackOptions(int32_t value) { SetProperty(PlayerProperty::BlackOptions, value); }
    int32_t GetClubID() const { return GetProperty(PlayerProperty::ClubID); }
    void SetClubID(int32_t value) { SetProperty(PlayerProperty::ClubID, value); }
    int32_t GetClubMemberClass() const { return GetProperty(PlayerProperty::ClubMemberClass); }
    void SetClubMemberClass(int32_t value) { SetProperty(PlayerProperty::ClubMemberClass, value); }
    int32_t GetPartyID() const { return GetProperty(PlayerProperty::PartyID); }
    void SetPartyID(int32_t value) { SetProperty(PlayerProperty::PartyID, value); }
    int32_t GetPartyLight() const { return GetProperty(PlayerProperty::PartyLight); }
    void SetPartyLight(int32_t value) { SetProperty(PlayerProperty::PartyLight, value); }
    int32_t GetMode() const { return GetProperty(PlayerProperty::Mode); }
    void SetMode(int32_t value) { SetProperty(PlayerProperty::Mode, value); }
    int32_t GetOnlineTime() const { return GetProperty(PlayerProperty::OnlineTime); }
    void SetOnlineTime(int32_t value) { SetProperty(PlayerProperty::OnlineTime, value); }
    int32_t GetGameTime() const { return GetProperty(PlayerProperty::GameTime); }
    void SetGameTime(int32_t value) { SetProperty(PlayerProperty::GameTime, value); }
    int32_t GetLastLogInTime() const { return GetProperty(PlayerProperty::LastLogInTime); }
    void SetLastLogInTime(int32_t value) { SetProperty(PlayerProperty::LastLogInTime, value); }
    int32_t GetLastLogOutTime() const { return GetProperty(PlayerProperty::LastLogOutTime); }
    void SetLastLogOutTime(int32_t value) { SetProperty(PlayerProperty::LastLogOutTime, value); }
    int32_t GetSkin() const { return GetProperty(PlayerProperty::Skin); }
    void SetSkin(int32_t value) { SetProperty(PlayerProperty::Skin, value); }
    int32_t GetShow() const { return GetProperty(PlayerProperty::Show); }
    void SetShow(int32_t value) { SetProperty(PlayerProperty::Show, value); }
    int32_t GetMatchID() const { return GetProperty(PlayerProperty::MatchID); }
    void SetMatchID(int32_t value) { SetProperty(PlayerProperty::MatchID, value); }
    int32_t GetDeskID() const { return GetProperty(PlayerProperty::DeskID); }
    void SetDeskID(int32_t value) { SetProperty(PlayerProperty::DeskID, value); }
    int32_t GetSeatID() const { return GetProperty(PlayerProperty::SeatID); }
    void SetSeatID(int32_t value) { SetProperty(PlayerProperty::SeatID, value); }
    int32_t GetLoginStatus() const { return GetProperty(PlayerProperty::LoginStatus); }
    void SetLoginStatus(int32_t value) { SetProperty(PlayerProperty::LoginStatus, value); }
    int32_t GetIP() const { return GetProperty(PlayerProperty::IP); }
    void SetIP(int32_t value) { SetProperty(PlayerProperty::IP, value); }
    int32_t GetProxyID() const { return GetProperty(PlayerProperty::ProxyID); }
    void SetProxyID(int32_t value) { SetProperty(PlayerProperty::ProxyID, value); }
    int32_t getJob() const { return GetProperty(PlayerProperty::Job); }
    void setJob(int32_t value) { SetProperty(PlayerProperty::Job, value); }
    int32_t GetStoredIcon() const { return GetProperty(PlayerProperty::Icon); }
    virtual void SetIcon(int32_t value) { SetProperty(PlayerProperty::Icon, value); }

    bool IsOnDebugMode() const { return GetProperty(PlayerProperty::DebugMode) != 0; }
    void EnableDebugMode(bool on = true) { SetProperty(PlayerProperty::DebugMode, on); }
    bool IsPartyLeader() const { return GetProperty(PlayerProperty::PartyLeader) != 0; }
    void SetPartyLeader(bool leader) { SetProperty(PlayerProperty::PartyLeader, leader); }
    bool IsOnline() const { return GetProperty(PlayerProperty::Online) != 0; }
    void SetOnline(bool online) { SetProperty(PlayerProperty::Online, online); }

    // An index outside the buffs reads as 0 and ignores writes.
    int32_t GetBuff(int index) const;
    void SetBuff(int index, int32_t value);
    int32_t GetBuffFrame(int index) const;
    void SetBuffFrame(int index, int32_t length);

    // A time length counts only for the kind that the buff holds, so adding to another kind starts afresh.
    void SetBufferGodblessTimeLen(int32_t length, int32_t kind = 1) { SetTimeLen(kBuffGodbless, length, kind); }
    void AddBufferGodblessTimeLen(int32_t length, int32_t kind = 1) { AddTimeLen(kBuffGodbless, length, kind); }
    int32_t GetBufferGodblessTimeLen(int32_t kind = 1) const { return GetTimeLen(kBuffGodbless, kind); }
    bool IsBufferGodbless(int32_t kind = 1) const { return GetTimeLen(kBuffGodbless, kind) > 0; }

    void SetBufferNoentryTimeLen(int32_t length, int32_t kind = 1) { SetTimeLen(kBuffNoentry, length, kind); }
    void AddBufferNoentryTimeLen(int32_t length, int32_t kind = 1) { AddTimeLen(kBuffNoentry, length, kind); }
    int32_t GetBufferNoentryTimeLen(int32_t kind = 1) const { return GetTimeLen(kBuffNoentry, kind); }
    bool IsBufferNoentry(int32_t kind = 1) const { return GetTimeLen(kBuffNoentry, kind) > 0; }

    void SetBufferShutupTimeLen(int32_t length, int32_t kind = 1) { SetTimeLen(kBuffShutup, length, kind); }
    void AddBufferShutupTimeLen(int32_t length, int32_t kind = 1) { AddTimeLen(kBuffShutup, length, kind); }
    int32_t GetBufferShutupTimeLen(int32_t kind = 1) const { return GetTimeLen(kBuffShutup, kind); }
    bool IsBufferShutup(int32_t kind = 1) const { return GetTimeLen(kBuffShutup, kind) > 0; }

    void SetBufferPigTimeLen(int32_t length, int32_t kind = 1) { SetTimeLen(kBuffPig, length, kind); }
    void AddBufferPigTimeLen(int32_t length, int32_t kind = 1) { AddTimeLen(kBuffPig, length, kind); }
    int32_t GetBufferPigTimeLen(int32_t kind = 1) const { return GetTimeLen(kBuffPig, kind); }
    bool IsBuffPig(int32_t kind = 1) const { return GetTimeLen(kBuffPig, kind) > 0; }

    void SetVIPTimeLen(int32_t length, int32_t kind = 1) { SetTimeLen(kBuffVIP, length, kind); }
    void AddVIPTimeLen(int32_t length, int32_t kind = 1) { AddTimeLen(kBuffVIP, length, kind); }
    virtual int32_t GetVIPTimeLen(int32_t kind = 1) const { return GetTimeLen(kBuffVIP, kind); }
    // Any kind counts.
    virtual bool IsVIP(int32_t /*kind*/ = 1) const { return GetBuff(kBuffVIP) > 0; }
    virtual int32_t GetVIP() const { return GetBuff(kBuffVIP); }

    // The value of the experience buff is a multiplier, and adds up as the time does.
    void AddBufferExpTimeLen(int32_t length, int32_t times);
    int32_t GetBufferExpTimes() const { return GetBuffFrame(kBuffExp) > 0 ? GetBuff(kBuffExp) : 0; }

private:
    int32_t GetTimeLen(BuffIndex buff, int32_t kind) const { return GetBuff(buff) == kind ? GetBuffFrame(buff) : 0; }
    void SetTimeLen(BuffIndex buff, int32_t length, int32_t kind);
    void AddTimeLen(BuffIndex buff, int32_t length, int32_t kind);
};

// The property of one buff, from FirstBuffValue or FirstBuffFrame.
constexpr PlayerProperty BuffProperty(PlayerProperty first, int index) {
    return static_cast<PlayerProperty>(static_cast<int>(first) + index);
}

}  // namespace X7
