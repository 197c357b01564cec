// The client's operations that belong to the region stage.
#include "client/app/CtClient.h"
#include "client/app/CtRegionStage.h"
#include "client/dialogs/CtUIMail.h"
#include "client/model/CtPlayer.h"

namespace X7 {

CtRegionStage* CtClient::GetRegionStage() const {
    return dynamic_cast<CtRegionStage*>(m_pStage.get());
}

int32_t CtClient::GetRegionID() const {
    const CtRegionStage* region = GetRegionStage();
    return region ? region->GetRegionID() : 0;
}

CtSfxSystem* CtClient::GetSfxSystem() const {
    const CtRegionStage* region = GetRegionStage();
    return region ? &region->GetSfxSystem() : nullptr;
}

void CtClient::SendMail(int32_t playerID) const {
    const CtPlayer* player = GetRegionStage() ? GetPlayer(playerID) : nullptr;
    const Player* self = GetMainPlayer();
    if (!player || (self && self->GetPlayerID() == playerID)) return;
    if (CtUIMail* dialog = CtUIMail::GetCurrent()) dialog->ShowWriteMailWindow(true, player->GetPlayerName());
}

bool CtClient::ChangeRegion(int32_t regionID) {
    CtRegionStage* const region = GetRegionStage();
    if (region) region->ChangeRegion(regionID);
    return region != nullptr;
}

}  // namespace X7
