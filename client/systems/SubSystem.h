// The base of the client's game systems, and of their messages. A system's ID is the group of its messages:
//
//     struct BalanceMsg : GameMsg<BalanceMsg, kBankGroup, 3> { ... };
//
//     bool CtBankSystem::RegisterMsgFactories() {
//         GDS_MSG_RECEIVE(BalanceMsg, OnBalance);
//         return true;
//     }
//
// Give each system a `static constexpr int kSystemID`, by which gClient->FindSystem<T>() finds it.
#pragma once

#include "client/systems/GameMsg.h"
#include "serverframework/ESvSystem.h"

namespace X7 {

class CtStage;

// The stage that a system is registered in, or null.
CtStage* GetStageOf(const GDsSystem& system);

// Which server a system's request goes to. Each is false when there is no such connection.
bool SendToGamebase(const GDsSystem& system, GDsMsg& msg);
bool SendToRegion(const GDsSystem& system, GDsMsg& msg);
bool SendToCommunity(const GDsSystem& system, GDsMsg& msg);
// To the gamebase in the lobby, and to the other one elsewhere.
bool SendToGamebaseOrRegion(const GDsSystem& system, GDsMsg& msg);
bool SendToGamebaseOrCommunity(const GDsSystem& system, GDsMsg& msg);

class SubSystem : public ESvSystem {
public:
    static constexpr int kCategory = 127;

    int GetCategory() const override { return kCategory; }
    CtStage* GetStage() const { return GetStageOf(*this); }
};

}  // namespace X7
