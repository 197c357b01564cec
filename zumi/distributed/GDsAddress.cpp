#include "zumi/distributed/GDsAddress.h"

#include "platform/Socket.h"
#include "zumi/Utility/GUtStream.h"
#include "zumi/network/GNwNetwork.h"

namespace {

constexpr int kHostLengthHint = 32;
constexpr int kPortBits = 16;

}  // namespace

GDsAddress& GDsAddress::operator=(const GDsAddress& other) {
    m_strHost = other.m_strHost;
    m_iPort = other.m_iPort;
    m_iSecondPort = other.m_iSecondPort;
    m_strResolved.reset();
    return *this;
}

const GUtString& GDsAddress::GetIP() const {
    if (!GNwNetwork::IsHostName(m_strHost)) return m_strHost;
    if (!m_strResolved) m_strResolved = GNwNetwork::ResolveHost(m_strHost);
    return *m_strResolved;
}

bool GDsAddress::IsValid(bool checkSecondPort) const {
    return !GetIP().IsEmpty() && m_iPort != kNoPort && (!checkSecondPort || m_iSecondPort != kNoPort);
}

bool GDsAddress::Equals(const GDsAddress& other, bool checkSecondPort) const {
    return m_iPort == other.m_iPort && (!checkSecondPort || m_iSecondPort == other.m_iSecondPort) &&
           GetIP() == other.GetIP();
}

GUtString GDsAddress::ToString() const {
    GUtString text = m_strHost + ':';
    if (GetIP().IsEmpty()) {
        text += "?.?.?.?";
    } else if (GetIP() != m_strHost) {
        text += GetIP();
    }
    text.AppendFormat(":%d", m_iPort);
    if (m_iSecondPort != kNoPort) text.AppendFormat("#%d", m_iSecondPort);
    return text;
}

bool GDsAddress::WriteTo(GUtStream& stream) const {
    return stream.WriteString(m_strHost, kHostLengthHint) && stream.WriteInt(m_iPort, kPortBits) &&
           stream.WriteInt(m_iSecondPort, kPortBits);
}

bool GDsAddress::ReadFrom(GUtStream& stream) {
    m_strResolved.reset();
    return stream.ReadString(m_strHost, kHostLengthHint) && stream.ReadInt(m_iPort, kPortBits) &&
           stream.ReadInt(m_iSecondPort, kPortBits);
}

uint32_t GDsAddress::ParseDottedQuad(std::string_view text) {
    uint32_t value = 0;
    for (int shift = 24; shift >= 0; shift -= 8) {
        const std::string_view number = text.substr(0, text.find('.'));
        if (number.empty()) return 0;
        value |= static_cast<uint32_t>(GUtString(number).ToInt()) << shift;
        text.remove_prefix(std::min(number.size() + 1, text.size()));
    }
    return value;
}

GUtString GDsAddress::FormatDottedQuad(uint32_t value) {
    return platform::FormatAddress(value);
}

const GDsAddress& GDsAddress::EmptyAddress() {
    static const GDsAddress empty;
    return empty;
}
