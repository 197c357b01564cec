// An IPv4 address and a port.
#pragma once

#include "platform/Socket.h"
#include "zumi/Utility/GUtString.h"

class GUtOut;

class GNwSockAddr {
public:
    GNwSockAddr() = default;
    explicit GNwSockAddr(platform::Endpoint endpoint) : m_endpoint(endpoint) {}
    GNwSockAddr(const char* host, int port) { Set(host, port); }

    // No host, and a name that does not resolve, give 0.0.0.0; a malformed dotted text gives 255.255.255.255.
    void Set(const char* host, int port);
    void CopyFrom(const GNwSockAddr& other) { *this = other; }
    GNwSockAddr WithPort(int port) const { return GNwSockAddr({m_endpoint.address, static_cast<uint16_t>(port)}); }

    int GetPort() const { return m_endpoint.port; }
    GUtString GetIP() const { return platform::FormatAddress(m_endpoint.address); }
    platform::Endpoint GetEndpoint() const { return m_endpoint; }
    bool IsSame(const GNwSockAddr& other) const { return m_endpoint == other.m_endpoint; }
    bool IsSameHost(const GNwSockAddr& other) const { return m_endpoint.address == other.m_endpoint.address; }

    // "1.2.3.4:80"
    GUtString ToString() const { return GetIP() + ':' + GUtString(GetPort()); }
    void WriteTo(GUtOut& output) const;

private:
    platform::Endpoint m_endpoint;
};
