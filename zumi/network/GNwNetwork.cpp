#include "zumi/network/GNwNetwork.h"

#include <cstdio>

#include "platform/Socket.h"
#include "zumi/Utility/GUtLog.h"

namespace {

bool gInitialized = false;
int gLastError = GNW_OK;

}  // namespace

void GNwLog(GNwLogLevel level, std::string_view line) {
    const GUtLogLevel scope(level);
    debug_out << line;
}

bool GNwNetwork::Initialize() {
    gInitialized = true;
    return true;
}

void GNwNetwork::Cleanup() {
    gInitialized = false;
}

bool GNwNetwork::IsInitialized() {
    return gInitialized;
}

GUtString GNwNetwork::GetLocalHostName() {
    GUtCheck(IsInitialized(), "IsInitialized()");
    return platform::HostName();
}

GUtString GNwNetwork::ResolveHost(const GUtString& name) {
    GUtCheck(IsInitialized(), "IsInitialized()");
    if (!IsHostName(name)) return {};

    const std::vector<uint32_t> addresses = platform::LookUpHost(name.Str());
    int number = 0;
    for (const uint32_t address : addresses) {
        std::printf(">>>>>>>>>>>>>>>>ip%d:%s\n", ++number, platform::FormatAddress(address).c_str());
    }
    return addresses.empty() ? std::string() : platform::FormatAddress(addresses.front());
}

bool GNwNetwork::IsHostName(std::string_view host) {
    return !host.empty() && ((host[0] >= 'a' && host[0] <= 'z') || (host[0] >= 'A' && host[0] <= 'Z'));
}

void GNwNetwork::SetLastError(int code) {
    gLastError = code;
}

int GNwNetwork::LastError() {
    return gLastError;
}

int GNwNetwork::TakeLastError() {
    return std::exchange(gLastError, GNW_OK);
}
