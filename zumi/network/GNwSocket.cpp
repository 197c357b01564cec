#include "zumi/network/GNwSocket.h"

#include "zumi/Utility/GUtLog.h"
#include "zumi/network/GNwSocketError.h"

using platform::SocketError;

namespace {

bool CheckInitialized() {
    if (GNwNetwork::IsInitialized()) return true;
    debug_out.DisplayMsg(kShowBox, GUtLogType::Error, "GNwSocket::GNwSocket() error!",
                         "GNwNetwork is still not initialized !");
    GUtAssert("0");
    return false;
}

bool Succeeded(SocketError error, const char* title, const char* text = "") {
    if (error == SocketError::None) return true;
    debug_out.DisplayMsg(kNoBox, title, "%s", text);
    GNwReportError(error);
    return false;
}

bool IsFailure(SocketError error) {
    return error != SocketError::None && error != SocketError::WouldBlock;
}

}  // namespace

GNwSocket::GNwSocket(unsigned options) : m_uOptions(options) {
    if (!CheckInitialized()) return;
    CreateHandle();
    if (options & kReuseAddress) SetReuseAddress();
}

GNwSocket::GNwSocket(bool isTCP, bool blocking, bool reuseAddress)
    : GNwSocket((isTCP ? kTCP : kUDP) | (blocking ? kBlocking : 0u) | (reuseAddress ? kReuseAddress : 0u)) {}

GNwSocket::GNwSocket(platform::Socket accepted, unsigned listenerOptions)
    : m_handle(std::move(accepted)), m_uOptions(listenerOptions & ~kReuseAddress), m_uState(kConnected) {
    CheckInitialized();
    _GetSockName();
    _GetPeerName();
}

void GNwSocket::CreateHandle() {
    using Kind = platform::Socket::Kind;
    m_handle = platform::Socket(m_uOptions & kTCP ? Kind::Stream : Kind::Datagram, m_uOptions & kBlocking);
    m_handle.SetBufferSizes(kBufferSize);
}

void GNwSocket::Close() {
    Succeeded(m_handle.Close(), "GNwSocket::Close() error!");
    m_uState = kClosed;
}

void GNwSocket::Reset() {
    if (m_uState == kConnecting) return;
    Succeeded(m_handle.Close(), "GNwSocket::Reset() error !", "Reset error!");
    CreateHandle();
    m_uState = kCreated;
}

int GNwSocket::Shutdown() {
    return m_handle.Shutdown() == SocketError::None ? GNW_OK : GNW_FAILED;
}

int GNwSocket::Bind(const GNwSockAddr& address) {
    if (const SocketError error = m_handle.Bind(address.GetEndpoint()); error != SocketError::None) {
        debug_out.DisplayMsg(kNoBox, "GNwSocket::Bind error!", "Bind %s:%d fail !", address.GetIP().c_str(),
                             address.GetPort());
        GNwReportError(error);
        return GNW_FAILED;
    }
    m_uState |= kBound;
    _GetSockName();
    return GNW_OK;
}

int GNwSocket::Listen(int backlog) {
    if (!(m_uOptions & kTCP)) return GNW_FAILED;
    return Succeeded(m_handle.Listen(backlog), "GNwSocket::Listen() error!") ? GNW_OK : GNW_FAILED;
}

std::unique_ptr<GNwSocket> GNwSocket::Accept() {
    if (!(m_uOptions & kTCP) || !IsBound()) return nullptr;
    platform::Socket handle;
    const SocketError error = m_handle.Accept(handle, m_uOptions & kBlocking);
    if (error == SocketError::WouldBlock || !Succeeded(error, "GNwSocket::Accept()")) return nullptr;

    auto accepted = std::make_unique<GNwSocket>(std::move(handle), m_uOptions);
    debug_out.DisplayMsg(kNoBox, "GNwSocket::Accept()", "accept socket %s:%d", accepted->GetPeerIP().c_str(),
                         accepted->GetPeerPort());
    return accepted;
}

int GNwSocket::Connect(const GNwSockAddr& address, bool logFailure) {
    SocketError error = m_uState == kConnecting ? SocketError::InProgress : m_handle.Connect(address.GetEndpoint());
    if (error == SocketError::InProgress) error = m_handle.FinishConnect();
    if (error == SocketError::None) {
        m_uState = (m_uState & kBound) | kConnected;
        m_iFailedChecks = 0;
        _GetSockName();
        _GetPeerName();
        return GNW_OK;
    }

    // An error is told only once, so the handle that had it must not be asked again.
    if (error != SocketError::InProgress || ++m_iFailedChecks > kMaxFailedChecks) {
        m_uState = kCreated;
        m_iFailedChecks = 0;
        Reset();
    } else {
        m_uState = kConnecting;
    }
    if (logFailure) {
        debug_out.DisplayMsg(kNoBox, "GNwSocket:", "Connect to %s:%d fail!", address.GetIP().c_str(),
                             address.GetPort());
        GNwReportError(error);
    }
    return GNW_FAILED;
}

int GNwSocket::Send(std::span<const uint8_t> bytes) {
    const auto [count, error] = m_handle.Send(bytes);
    if (!IsFailure(error)) return count;
    const GUtLogLevel level(GNW_LOG_TRACE);
    FailTransfer("GNwSocket::Send() error!", error);
    return GNwReportTransferError(error);
}

int GNwSocket::SendTo(std::span<const uint8_t> bytes, const GNwSockAddr& address) {
    const auto [count, error] = m_handle.SendTo(bytes, address.GetEndpoint());
    if (!IsFailure(error)) return error == SocketError::None ? count : GNW_FAILED;
    FailTransfer("GNwSocket::SendTo() error!", error);
    return GNwReportTransferError(error);
}

int GNwSocket::Receive(std::span<uint8_t> buffer) {
    const auto [count, error] = m_handle.Receive(buffer);
    if (IsFailure(error)) return FailTransfer("GNwSocket::Receive() error!", error);
    if (count > 0 || error == SocketError::WouldBlock || buffer.empty()) return count;
    FailTransfer("GNwSocket::Receive error!", SocketError::NotConnected);
    return GNW_PEER_CLOSED;
}

int GNwSocket::ReceiveFrom(std::span<uint8_t> buffer, GNwSockAddr& sender) {
    platform::Endpoint source;
    const auto [count, error] = m_handle.ReceiveFrom(buffer, source);
    if (IsFailure(error)) return FailTransfer("GNwSocket::ReceiveFrom() error!", error);
    sender = GNwSockAddr(source);
    return count;
}

int GNwSocket::FailTransfer(const char* title, SocketError error) {
    // The shared UDP socket stays bound, and in use, after one datagram has failed.
    m_uState = (m_uState & kBound) | kFailed;
    Succeeded(error, title);
    return GNW_FAILED;
}

void GNwSocket::_GetSockName() {
    platform::Endpoint local;
    if (Succeeded(m_handle.GetLocal(local), "GNwSocket::_GetSockName() error!")) m_localAddress = GNwSockAddr(local);
}

void GNwSocket::_GetPeerName() {
    platform::Endpoint peer;
    if (Succeeded(m_handle.GetPeer(peer), "GNwSocket::_GetPeerName() error!")) m_peerAddress = GNwSockAddr(peer);
}
