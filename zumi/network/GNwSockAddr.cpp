#include "zumi/network/GNwSockAddr.h"

#include "zumi/Utility/GUtOut.h"
#include "zumi/network/GNwNetwork.h"

void GNwSockAddr::Set(const char* host, int port) {
    constexpr uint32_t kMalformed = 0xFFFFFFFF;
    GUtString dotted = host;
    if (GNwNetwork::IsHostName(dotted)) dotted = GNwNetwork::ResolveHost(dotted);
    m_endpoint.address = dotted.IsEmpty() ? 0 : platform::ParseAddress(dotted.Str()).value_or(kMalformed);
    m_endpoint.port = static_cast<uint16_t>(port);
}

void GNwSockAddr::WriteTo(GUtOut& output) const {
    output << ToString();
}
