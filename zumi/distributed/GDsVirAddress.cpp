#include "zumi/distributed/GDsVirAddress.h"

#include <tuple>

#include "zumi/Utility/GUtAssert.h"
#include "zumi/distributed/GDsArchive.h"

namespace {

constexpr int kChannelsPerStubType = 256;
constexpr int kChannelFieldBits = 16;

void CheckStubType(int stubType) {
    GUtCheck(stubType <= GDS_MAX_STUB_TYPE, "iStubType <= GDS_MAX_STUB_TYPE");
}

}  // namespace

GDsVirChannelType::GDsVirChannelType(int stubType, int index)
    : m_iChannelType(stubType * kChannelsPerStubType + index) {
    GUtCheck(m_iChannelType <= GDS_MAX_VIR_CHANNEL_TYPE, "m_iChannelType <= GDS_MAX_VIR_CHANNEL_TYPE");
}

GDsVirAddress::GDsVirAddress(int stubType, int regID, int channelType) {
    SetStub(stubType, regID);
    SetChannel(channelType, GDsBase::GDS_NULL);
}

GDsVirAddress::GDsVirAddress(int stubType, GUtIntTypeIntID innerID, int channelType) {
    SetStub(stubType, innerID);
    SetChannel(channelType, GDsBase::GDS_NULL);
}

void GDsVirAddress::SetStub(int stubType, int regID) {
    CheckStubType(stubType);
    m_bUseInnerID = false;
    m_iStubType = stubType;
    m_iStubRegID = regID;
}

void GDsVirAddress::SetStub(int stubType, GUtIntTypeIntID innerID) {
    CheckStubType(stubType);
    m_bUseInnerID = true;
    m_iStubType = stubType;
    m_stubInnerID = innerID;
}

void GDsVirAddress::ClearStub() {
    SetStub(0, GDsBase::GDS_NULL);
    m_stubInnerID = {};
}

void GDsVirAddress::SetChannel(int channelType, int channelID) {
    GUtCheck(channelType <= GDS_MAX_VIR_CHANNEL_TYPE, "iVirChannelType <= GDS_MAX_VIR_CHANNEL_TYPE");
    m_channel.Set(channelType, channelID);
}

bool GDsVirAddress::IsAssigned(bool full) const {
    if (m_iStubType == 0 || (m_iStubRegID == GDsBase::GDS_NULL && !m_stubInnerID.IsValid())) return false;
    return full ? m_channel.IsValid() : GetChannelType() != 0;
}

std::strong_ordering GDsVirAddress::operator<=>(const GDsVirAddress& other) const {
    const auto key = [](const GDsVirAddress& address) {
        const GUtIntTypeIntID id =
            address.m_bUseInnerID ? address.m_stubInnerID : GUtIntTypeIntID(address.m_iStubRegID, 0);
        return std::tuple(address.m_bUseInnerID, address.m_iStubType, id, address.m_channel);
    };
    return key(*this) <=> key(other);
}

bool GDsVirAddress::EqualsByChannelType(const GDsVirAddress& other) const {
    GDsVirAddress sameID = other;
    sameID.m_channel.m_iID = m_channel.m_iID;
    return *this == sameID;
}

GUtString GDsVirAddress::ToString() const {
    GUtString text;
    if (m_bUseInnerID) {
        text.Format("%d.(%x:%x)", m_iStubType, m_stubInnerID.m_iType, m_stubInnerID.m_iID);
    } else {
        text.Format("%d.%d", m_iStubType, m_iStubRegID);
    }
    text.AppendFormat(".%d.%d", GetChannelType(), GetChannelID());
    return text;
}

bool GDsVirAddress::Fields(GDsArchive& a) {
    bool hasStub = m_iStubType != 0;
    if (!a.Flag(hasStub) || (hasStub && !StubFields(a))) return false;
    bool hasChannel = GetChannelType() != 0;
    if (!a.Flag(hasChannel)) return false;
    return !hasChannel || (a.Int(m_channel.m_iType, kChannelFieldBits) && a.Int(m_channel.m_iID, kChannelFieldBits));
}

bool GDsVirAddress::StubFields(GDsArchive& a) {
    if (!a.Flag(m_bGuaranteed) || !a.Int(m_iStubType, GDS_STUB_TYPE_LEN) || !a.Flag(m_bUseInnerID)) return false;
    return m_bUseInnerID ? a.Int(m_stubInnerID.m_iType, 32) && a.Int(m_stubInnerID.m_iID, 32) : a.Int(m_iStubRegID, 32);
}

bool GDsVirAddress::Serialize(GUtStream& stream) const {
    GDsVirAddress copy = *this;
    return GDsArchive::Writer(stream).Record(copy);
}

bool GDsVirAddress::UnSerialize(GUtStream& stream) {
    return GDsArchive::Reader(stream).Record(*this);
}
