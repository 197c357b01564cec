// What the players tell their stage. The lobby and region stages derive from this; a player system finds it in the
// application that it is registered in.
#pragma once

class GScElement;

namespace X7 {

class Player;

class PlayerHost {
public:
    virtual ~PlayerHost() = default;

    // False when the stage has refused the player.
    virtual bool OnPlayerEnter(Player& /*player*/) { return true; }
    // The player is deleted after this.
    virtual void OnPlayerLeave(Player& /*player*/) {}
    virtual void OnPlayerChange(Player& /*player*/, GScElement& /*element*/) {}
    // The lobby player has been filled anew.
    virtual void OnMainPlayerUpdate() {}
    // The money labels of the bag, the market and the bank are out of date.
    virtual void OnMoneyChanged() {}
};

}  // namespace X7
