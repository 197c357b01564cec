#include "zumi/distributed/GDsTransportLayerLinkImpl.h"

#include "zumi/Utility/GUtLog.h"
#include "zumi/distributed/GDsLinkProtocol.h"

namespace {

GDsAddress ToAddress(const GNwSockAddr& address) {
    return {address.GetIP(), address.GetPort()};
}

}  // namespace

GDsTransportLayerLinkImpl::Ptr GDsTransportLayerLinkImpl::Construct(int protocol) {
    if (protocol == GDSLINKPROTOCOL_TCP) return std::make_unique<GDsTransportLayerLinkTCPImpl>();
    if (protocol == GDSLINKPROTOCOL_TWIN) return std::make_unique<GDsTransportLayerLinkTwinImpl>();
    debug_out.DisplayMsg(kShowBox, "Assertion Info.", "\"Fatal, GDsTransportLayerLinkImpl::Construct(), %s\"",
                         protocol == GDSLINKPROTOCOL_UDP
                             ? "protocol GDSLINKPROTOCOL_UDP is not supported: a link is TCP or twin"
                             : "cannot find protocol suite.");
    GUtAssert("0");
    return nullptr;
}

bool GDsTransportLayerLinkImpl::Send(GNwPacketPtr packet, GNwPacketType type) {
    if (!IsConnected()) {
        debug_out << (Socket() ? "GDsTransportLayerLinkTCPImpl::Send(), socket hasn't been connected\n"
                               : "GDsTransportLayerLinkTCPImpl::Send(), socket is null\n");
        return false;
    }
    // A write that fails shows later, as a lost connection.
    Socket()->Send(std::move(packet), type, true);
    return true;
}

GNwPacketPtr GDsTransportLayerLinkImpl::Recv() {
    if (!Socket()) debug_out << "GDsTransportLayerLinkTCPImpl::Recv(), socket is null\n";
    return IsConnected() ? Socket()->GetPacket(false) : nullptr;
}

bool GDsTransportLayerLinkImpl::BindAndListen(const GDsAddress& address) {
    if (!address.IsValid()) {
        debug_out.DisplayMsg(kShowBox, GUtLogType::Error,
                             IsTwin() ? "GDsTransportLayerLinkTwinImpl::BindAndListen() error !"
                                      : "GDsTransportLayerLinkTCPImpl::BindAndListen() error !",
                             "Addr is not assigned when call BindAndListen (addr:%s)", address.ToString().c_str());
        GUtAssert("0");
    }
    if (Socket()) {
        Socket()->SetReuseAddress();
        return true;
    }
    if (StartListening(address)) return true;
    ReleaseSocket();
    return false;
}

GDsTransportLayerLinkImpl::Ptr GDsTransportLayerLinkImpl::Accept() {
    if (Socket()) return AcceptSocket();
    debug_out << "GDsTransportLayerLinkTCPImpl::Accept(), You should call BindAndListen before calling Accept\n";
    return nullptr;
}

bool GDsTransportLayerLinkImpl::Connect(const GDsAddress& address, bool noWait, float timeoutSeconds, bool logFailure,
                                        bool checkAddress) {
    if (checkAddress && !address.IsValid(IsTwin())) return false;
    if (IsConnected()) return true;
    if (!Socket()) {
        StartConnecting(address, !noWait, timeoutSeconds, logFailure);
    } else if (!Socket()->IsConnecting()) {
        ReleaseSocket();
    }
    return false;
}

void GDsTransportLayerLinkImpl::Disconnect() {
    if (Socket()) Socket()->Close();
}

void GDsTransportLayerLinkImpl::Reset() {
    if (Socket()) Socket()->Disconnect();
}

GDsAddress GDsTransportLayerLinkImpl::GetPeerAddress() const {
    return Socket() ? ToAddress(Socket()->GetPeerAddress()) : GDsAddress();
}

GDsAddress GDsTransportLayerLinkImpl::GetLocalAddress() const {
    return Socket() ? ToAddress(Socket()->GetLocalAddress()) : GDsAddress();
}

void GDsTransportLayerLinkImpl::SetSocketFlag(bool on) {
    if (Socket()) Socket()->SetLinkFlag(on);
}

void GDsTransportLayerLinkImpl::ResetCounters() {
    if (Socket()) Socket()->ClearSendCounters();
}
