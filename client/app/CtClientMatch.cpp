// The client's operations that belong to a region's matches. Elsewhere they do nothing.
#include "client/app/CtClient.h"
#include "client/app/CtRegionStage.h"
#include "client/systems/match/CtMatchSystem.h"

namespace X7 {

void CtClient::EnterMatch(int32_t matchID) const {
    if (const CtRegionStage* region = GetRegionStage()) region->EnterMatch(matchID);
}

void CtClient::SendMessage(std::string_view text, int32_t id) const {
    if (const CtRegionStage* region = GetRegionStage()) region->SendMessage(text, id);
}

void CtClient::KickPlayerRequest(int32_t playerID) const {
    if (auto* matches = FindSystem<CtMatchSystem>()) matches->KickPlayerRequest(playerID);
}

void CtClient::PlayerNoentryRequest(int32_t playerID) const {
    if (const auto* matches = FindSystem<CtMatchSystem>()) matches->PlayerNoentryRequest(playerID);
}

void CtClient::PlayerNospeakRequest(int32_t playerID) const {
    if (const auto* matches = FindSystem<CtMatchSystem>()) matches->PlayerNospeakRequest(playerID);
}

void CtClient::PlayerPigRequest(int32_t playerID) const {
    if (const auto* matches = FindSystem<CtMatchSystem>()) matches->PlayerPigRequest(playerID);
}

void CtClient::PlayerGodblessRequest(int32_t playerID) const {
    if (const auto* matches = FindSystem<CtMatchSystem>()) matches->PlayerGodblessRequest(playerID);
}

void CtClient::ActionRequest(int32_t playerID, int32_t action) const {
    if (const auto* matches = FindSystem<CtMatchSystem>()) matches->ActionRequest(action, playerID);
}

}  // namespace X7
