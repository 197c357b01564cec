#include "client/systems/SubSystem.h"

#include "client/app/CtStage.h"

namespace X7 {
namespace {

bool IsInLobby(const GDsSystem& system) {
    const CtStage* stage = GetStageOf(system);
    return stage && stage->GetKind() == STAGE_LOBBY;
}

bool Send(const GDsSystem& system, GDsStub* (ESvCtClient::*server)() const, GDsMsg& msg) {
    const CtStage* stage = GetStageOf(system);
    return stage && ESvCtClient::SendMsg(msg, (stage->*server)());
}

}  // namespace

CtStage* GetStageOf(const GDsSystem& system) {
    return dynamic_cast<CtStage*>(system.GetParentApp());
}

bool SendToGamebase(const GDsSystem& system, GDsMsg& msg) {
    return Send(system, &ESvCtClient::GetGamebaseStub, msg);
}

bool SendToRegion(const GDsSystem& system, GDsMsg& msg) {
    return Send(system, &ESvCtClient::GetRegionStub, msg);
}

bool SendToCommunity(const GDsSystem& system, GDsMsg& msg) {
    return Send(system, &ESvCtClient::GetCommunityStub, msg);
}

bool SendToGamebaseOrRegion(const GDsSystem& system, GDsMsg& msg) {
    return IsInLobby(system) ? SendToGamebase(system, msg) : SendToRegion(system, msg);
}

bool SendToGamebaseOrCommunity(const GDsSystem& system, GDsMsg& msg) {
    return IsInLobby(system) ? SendToGamebase(system, msg) : SendToCommunity(system, msg);
}

}  // namespace X7
