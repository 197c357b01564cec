// The client's operations that belong to the region stage.
#include "client/app/CtClient.h"
#include "client/app/CtRegionStage.h"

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

bool CtClient::ChangeRegion(int32_t regionID) {
    CtRegionStage* const region = GetRegionStage();
    if (region) region->ChangeRegion(regionID);
    return region != nullptr;
}

}  // namespace X7
