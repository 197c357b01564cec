#include "serverframework/ESvStatusEntity.h"

void ESvStatusEntity::InsertClamped(GScInteger& element, int32_t min, int32_t max) {
    element.SetAutoClamp(true);
    element.SetRange(min, max, true);
    InsertSyncElement(element);
}

void ESvStatusEntity::InsertClamped(GScFloat& element, float max, float error) {
    element.SetAutoClamp(true);
    element.SetRange(0, max, true);
    if (error > 0) element.SetError(error);
    InsertSyncElement(element);
}

void ESvStatusEntity::InsertChecked(GScInteger& element, int32_t max) {
    element.SetRange(0, max, false);
    InsertSyncElement(element);
}

GUtString ESvStatusEntity::MakeTable(GUtString header) const {
    if (!GetEntitySyncSystem()) return header;
    for (ESvEnObjEntity* entity : GetEntitySyncSystem()->GetRegistry<ESvEnObjEntity>(GetEntityType())) {
        if (const auto* status = dynamic_cast<ESvStatusEntity*>(entity)) header += status->GetTableRow();
    }
    return header;
}
