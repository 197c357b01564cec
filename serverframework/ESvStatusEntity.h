// The base of the two status entities: it sets up ranged elements in one line each, and lists entities as a table.
#pragma once

#include "serverframework/ESvEnEntity.h"
#include "zumi/sync/GScNumber.h"
#include "zumi/sync/GScString.h"

class ESvStatusEntity : public ESvEnObjEntity {
protected:
    // These clamp what is out of range.
    void InsertClamped(GScInteger& element, int32_t min, int32_t max);
    void InsertClamped(GScFloat& element, float max, float error = 0);
    // This reports it.
    void InsertChecked(GScInteger& element, int32_t max);

    // The header, then the row of each entity of this type in the sync system.
    GUtString MakeTable(GUtString header) const;
    virtual GUtString GetTableRow() const = 0;
};
