// Names an end point for routing: a stub type with either the stub ID or the inner ID.
#pragma once

#include <compare>

#include "zumi/Utility/GUtIntTypeIntID.h"
#include "zumi/Utility/GUtString.h"

class GDsArchive;
class GDsStub;
class GDsVirAddress;
class GUtStream;

enum class GDsRouteEvent { LinkAdded = 0, LinkRemoved = 2 };

class GDsRouteIdentifyInfo {
public:
    GDsRouteIdentifyInfo() = default;
    GDsRouteIdentifyInfo(int stubType, int stubID) : m_iStubType(stubType), m_id(stubID, 0) {}
    GDsRouteIdentifyInfo(int stubType, GUtIntTypeIntID innerID)
        : m_bUseInner(true), m_iStubType(stubType), m_id(innerID) {}
    explicit GDsRouteIdentifyInfo(const GDsVirAddress& address);
    // Empty for a null stub.
    static GDsRouteIdentifyInfo Of(const GDsStub* stub, bool useInner);

    bool UseInner() const { return m_bUseInner; }
    int GetStubType() const { return m_iStubType; }
    int GetStubID() const { return m_bUseInner ? 0 : m_id.m_iType; }
    GUtIntTypeIntID GetInnerID() const { return m_bUseInner ? m_id : GUtIntTypeIntID(); }
    bool IsEmpty() const { return m_iStubType == 0 && !m_id.IsValid(); }

    friend auto operator<=>(const GDsRouteIdentifyInfo&, const GDsRouteIdentifyInfo&) = default;

    // "231.1", or "231.(7f000001:1388ffff)".
    GUtString ToString() const;

    bool Fields(GDsArchive& a);
    bool SerializeTo(GUtStream& stream) const;
    bool SerializeFrom(GUtStream& stream);

private:
    // In the order in which they are compared.
    bool m_bUseInner = false;
    int m_iStubType = 0;
    // The inner ID, or the stub ID and 0.
    GUtIntTypeIntID m_id;
};
