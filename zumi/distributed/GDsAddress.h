// A network address: a host, by name or as a dotted quad, and two ports. Only twin links use the second, for UDP.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "zumi/Utility/GUtString.h"

class GUtStream;

class GDsAddress {
public:
    static constexpr int kNoPort = 0xFFFF;

    GDsAddress() = default;
    GDsAddress(GUtString host, int port, int secondPort = kNoPort)
        : m_strHost(std::move(host)), m_iPort(port), m_iSecondPort(secondPort) {}
    GDsAddress(const GDsAddress&) = default;
    // The host is looked up again on next use.
    GDsAddress& operator=(const GDsAddress& other);

    const GUtString& GetHost() const { return m_strHost; }
    int GetPort() const { return m_iPort; }
    int GetSecondPort() const { return m_iSecondPort; }
    // The dotted quad; empty for a name that does not resolve. The first call for a name may block.
    const GUtString& GetIP() const;

    bool IsValid(bool checkSecondPort = false) const;
    // Compares resolved addresses, so a name equals its dotted quad.
    bool Equals(const GDsAddress& other, bool checkSecondPort) const;
    bool operator==(const GDsAddress& other) const { return Equals(other, true); }

    // "name:1.2.3.4:80", "1.2.3.4::80" or "name:?.?.?.?:80", and "#81" for a second port.
    GUtString ToString() const;
    bool WriteTo(GUtStream& stream) const;
    bool ReadFrom(GUtStream& stream);

    // 0 for a text that does not start with four numbers between dots.
    static uint32_t ParseDottedQuad(std::string_view text);
    static GUtString FormatDottedQuad(uint32_t value);
    static const GDsAddress& EmptyAddress();

private:
    GUtString m_strHost;
    int m_iPort = kNoPort;
    int m_iSecondPort = kNoPort;
    mutable std::optional<GUtString> m_strResolved;
};
