#include "zumi/distributed/GDsRouteIdentifyInfo.h"

#include "zumi/distributed/GDsStub.h"

GDsRouteIdentifyInfo::GDsRouteIdentifyInfo(const GDsVirAddress& address)
    : m_bUseInner(address.IsUseStubInnerID()),
      m_iStubType(address.GetStubType()),
      m_id(m_bUseInner ? address.GetStubInnerID() : GUtIntTypeIntID(address.GetStubRegID(), 0)) {}

GDsRouteIdentifyInfo GDsRouteIdentifyInfo::Of(const GDsStub* stub, bool useInner) {
    const int type = stub ? stub->StubType() : 0;
    if (useInner) return {type, stub ? stub->StubInnerID() : GUtIntTypeIntID()};
    return {type, stub ? stub->StubID() : GDsBase::GDS_NULL};
}

GUtString GDsRouteIdentifyInfo::ToString() const {
    GUtString text;
    if (m_bUseInner) {
        text.Format("%d.(%x:%x)", m_iStubType, m_id.m_iType, m_id.m_iID);
    } else {
        text.Format("%d.%d", m_iStubType, GetStubID());
    }
    return text;
}

bool GDsRouteIdentifyInfo::Fields(GDsArchive& a) {
    if (!a.Int(m_iStubType, GDS_STUB_TYPE_LEN) || !a.Flag(m_bUseInner) || !a.Int(m_id.m_iType, 32)) return false;
    if (m_bUseInner) return a.Int(m_id.m_iID, 32);
    m_id.m_iID = 0;
    return true;
}

bool GDsRouteIdentifyInfo::SerializeTo(GUtStream& stream) const {
    GDsRouteIdentifyInfo copy = *this;
    return GDsArchive::Writer(stream).Record(copy);
}

bool GDsRouteIdentifyInfo::SerializeFrom(GUtStream& stream) {
    return GDsArchive::Reader(stream).Record(*this);
}
