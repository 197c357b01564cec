#include "zumi/network/GNwTCPSocket.h"

#include "zumi/Utility/GUtLog.h"

namespace {

constexpr double kQuickRetrySeconds = 0.1;
constexpr double kSlowRetrySeconds = 1;

GNwSocketList<GNwTCPSocket>& Sockets() {
    return GNwSocketList<GNwTCPSocket>::Instance();
}

}  // namespace

GNwTCPSocket::GNwTCPSocket(std::unique_ptr<GNwSocket> socket, int passAllowance)
    : _GNwSocketBase(std::move(socket), passAllowance) {
    SetChannels<GNwTCPTimeCriticalSendChannel, GNwTCPTimeCriticalReceiveChannel>(PT_TIME_CRITICAL);
    SetChannels<GNwTCPMostRecentSendChannel, GNwTCPMostRecentReceiveChannel>(PT_MOST_RECENT);
}

GNwTCPSocket::Handle GNwTCPSocket::Enlist(std::unique_ptr<GNwSocket> socket, int passAllowance) {
    Init();
    return Sockets().Add(std::unique_ptr<GNwTCPSocket>(new GNwTCPSocket(std::move(socket), passAllowance)));
}

GNwTCPSocket::Handle GNwTCPSocket::Create(bool reuseAddress, bool blocking, int passAllowance) {
    return Enlist(std::make_unique<GNwSocket>(true, blocking, reuseAddress), passAllowance);
}

GNwTCPSocket::Handle GNwTCPSocket::Create(std::unique_ptr<GNwSocket> accepted) {
    Handle socket = Enlist(std::move(accepted), kDefaultAllowance);
    socket->SetState(GNwSocketState::Connected);
    return socket;
}

void GNwTCPSocket::Init() {
    Sockets().AddUse();
}

void GNwTCPSocket::End() {
    if (!Sockets().RemoveUse()) return;
    for (const auto& socket : Sockets().All()) {
        if (socket->IsConnected()) {
            GNwLog(GNW_LOG_TRACE, "GNwTCPSocket::End() close a socket\n");
            socket->Close();
        }
        debug_out << "GNwTCPSocket::Killing a TCP socket\n";
    }
    Sockets().DeleteAll();
}

int GNwTCPSocket::UpdateAll(bool send, bool receive) {
    Sockets().DeleteKilled();
    for (const auto& socket : Sockets().All()) socket->Update(send, receive);
    return GNW_OK;
}

void GNwTCPSocket::Kill() {
    MarkKilled();
    End();
}

int GNwTCPSocket::Connect(const char* host, int port, float timeoutSeconds, bool wait, bool logFailure) {
    if (IsConnected() || m_eState == GNwSocketState::Listening) return GNW_FAILED;
    m_target.Set(host, port);
    if (!IsIdle()) return GNW_FAILED;

    BeginConnect(timeoutSeconds, logFailure);
    if (!wait) return GNW_OK;
    if (WaitForConnect() != GNW_OK) {
        GNwLog(GNW_LOG_CONSOLE, "GNwTCPSocket : Connection failed.\n");
        return GNW_CONNECTION_FAILED;
    }
    GNwLog(GNW_LOG_DETAIL, "GNwTCPSocket : Connected.\n");
    return GNW_OK;
}

int GNwTCPSocket::ConnectStep() {
    if (!IsConnecting()) return GNW_FAILED;
    if (m_retryTimer.GetElapsed() > (m_iRetryIndex < kQuickRetries ? kQuickRetrySeconds : kSlowRetrySeconds)) {
        if (m_psocket->Connect(m_target, m_bLogConnectFailure) == GNW_OK) {
            m_eState = GNwSocketState::Connected;
            return GNW_OK;
        }
        m_retryTimer.Restart();
        m_iRetryIndex = std::min(m_iRetryIndex + 1, kQuickRetries);
    }
    if (!IsConnectOverdue()) return GNW_FAILED;
    m_eState = GNwSocketState::Failed;
    return GNW_CONNECTION_FAILED;
}

bool GNwTCPSocket::Bind(const char* host, int port) {
    return m_psocket->Bind(GNwSockAddr(host, port)) == GNW_OK;
}

int GNwTCPSocket::Listen() {
    if (IsConnected()) {
        GNwLog(GNW_LOG_CONSOLE, "GNwTCPSocket : Cannot listen an already connected socket\n");
        return GNW_FAILED;
    }
    if (m_psocket->Listen(kBacklog) != GNW_OK) return GNW_FAILED;
    m_eState = GNwSocketState::Listening;
    return GNW_OK;
}

GNwTCPSocket::Handle GNwTCPSocket::Accept() {
    if (m_eState != GNwSocketState::Listening) return nullptr;
    std::unique_ptr<GNwSocket> accepted = m_psocket->Accept();
    return accepted ? Create(std::move(accepted)) : nullptr;
}

int GNwTCPSocket::Receive() {
    return ReceiveStream(kPacketsPerReceive);
}

int GNwTCPSocket::TakeStreamPacket(GNwPacket& packet) {
    if (!m_tcpCodec.Decrypt(packet)) {
        debug_out.Error("Decrypt Error", "Decrypt Error \n");
        return GNW_UNDECRYPTABLE;
    }
    if (packet.PacketType() >= kTypeCount) {
        debug_out.Error("PacketType Error ", "PacketType Error \n");
        return GNW_BAD_PACKET_TYPE;
    }
    Deliver(packet);
    return GNW_OK;
}

void GNwTCPSocket::Disconnect(bool closeHandle) {
    _GNwSocketBase::Disconnect(closeHandle);
    m_iRetryIndex = 0;
}

bool GNwTCPSocket::OnError(int code) {
    debug_out << "GNwTCPSocket::OnError(), Closing socket. error code : " << code << "reset socket\n";
    return _GNwSocketBase::OnError(code);
}

std::span<const GNwPacketType> GNwTCPSocket::SendOrder() const {
    static constexpr GNwPacketType kOrder[] = {PT_GUARANTEED_URGENT, PT_GUARANTEED_ORDERED, PT_GUARANTEED_NOT_ORDERED,
                                               PT_TIME_CRITICAL,     PT_NOT_GUARANTEED,     PT_MOST_RECENT};
    return kOrder;
}

void GNwTCPSocket::LogBufferEvent(BufferEvent event) const {
    switch (event) {
        case BufferEvent::BecameFull:
            debug_out.Error("Send Buffer FULL ", "GNwTCPSocket::_Send(), first time when send buffer full\n");
            break;
        case BufferEvent::FullTooLong:
            debug_out.Error("Send Buffer FULL ", "GNwTCPSocket::_Send(), close send buffer full sockets.\n");
            break;
        case BufferEvent::Flushed: debug_out << "Send Buffer Flushed\n"; break;
    }
}
