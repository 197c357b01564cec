// One entry of a sync map. Its content travels whole, without a length, in a layout of the derived class's own.
#pragma once

#include <cstdint>

#include "zumi/Utility/GUtWeak.h"

class GScSyncMap;
class GUtMemoryStream;

class GScContainer : public GUtWeakTarget {
public:
    GScContainer() = default;
    // Leaves its map, which announces that as an erase.
    ~GScContainer() override;
    GScContainer(const GScContainer&) = delete;
    GScContainer& operator=(const GScContainer&) = delete;

    virtual bool SerializeTo(GUtMemoryStream& stream) const = 0;
    virtual bool SerializeFrom(GUtMemoryStream& stream) = 0;

    // Has the content sent again.
    void NotifyChanged();

    void SetMap(GScSyncMap* map);
    GScSyncMap* GetMap() const { return m_pMap; }
    void SetID(int32_t id) { m_iID = id; }
    int32_t GetID() const { return m_iID; }

private:
    GUtWeak<GScSyncMap> m_pMap;
    int32_t m_iID = 0;
};
