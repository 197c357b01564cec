// The address that travels ahead of every message. Its stub part names the end point that routers forward to, and its
// channel names a virtual stub there. The empty address means the peer of the link itself.
#pragma once

#include <compare>

#include "zumi/Utility/GUtIntTypeIntID.h"
#include "zumi/Utility/GUtString.h"
#include "zumi/distributed/GDsBase.h"

class GDsArchive;
class GUtStream;

// The channel type under which a kind of server listens.
struct GDsVirChannelType {
    GDsVirChannelType(int stubType, int index);

    int m_iChannelType;
};

class GDsVirAddress {
public:
    GDsVirAddress() = default;
    GDsVirAddress(int stubType, int regID, int channelType);
    GDsVirAddress(int stubType, GUtIntTypeIntID innerID, int channelType);
    GDsVirAddress(int stubType, int regID, GDsVirChannelType channel)
        : GDsVirAddress(stubType, regID, channel.m_iChannelType) {}
    GDsVirAddress(int stubType, GUtIntTypeIntID innerID, GDsVirChannelType channel)
        : GDsVirAddress(stubType, innerID, channel.m_iChannelType) {}

    int GetStubType() const { return m_iStubType; }
    int GetStubRegID() const { return m_iStubRegID; }
    GUtIntTypeIntID GetStubInnerID() const { return m_stubInnerID; }
    bool IsUseStubInnerID() const { return m_bUseInnerID; }
    int GetChannelType() const { return m_channel.m_iType; }
    int GetChannelID() const { return m_channel.m_iID; }
    // How a router forwards the message.
    bool IsGuaranteed() const { return m_bGuaranteed; }

    void SetStub(int stubType, int regID);
    void SetStub(int stubType, GUtIntTypeIntID innerID);
    void ClearStub();
    void SetChannel(int channelType, int channelID);
    void SetGuaranteed(bool guaranteed) { m_bGuaranteed = guaranteed; }

    // Whether it names both a stub and a channel. With `full`, a channel ID alone counts as a channel.
    bool IsAssigned(bool full) const;

    // Comparisons look only at the ID that is in use, and not at the guaranteed flag.
    std::strong_ordering operator<=>(const GDsVirAddress& other) const;
    bool operator==(const GDsVirAddress& other) const { return (*this <=> other) == 0; }
    bool EqualsByChannelType(const GDsVirAddress& other) const;

    // "2.7.0.0", or "2.(7f000001:1388ffff).0.0" with an inner ID.
    GUtString ToString() const;

    // Reading leaves the parts that are absent from the wire as they were.
    bool Fields(GDsArchive& a);
    bool Serialize(GUtStream& stream) const;
    bool UnSerialize(GUtStream& stream);

private:
    bool StubFields(GDsArchive& a);

    int m_iStubType = 0;
    int m_iStubRegID = 0;
    GUtIntTypeIntID m_stubInnerID;
    GUtIntTypeIntID m_channel;
    bool m_bGuaranteed = true;
    bool m_bUseInnerID = false;
};
