#include "zumi/network/GNwTwinSocket.h"

#include "platform/Clock.h"
#include "zumi/Utility/GUtLog.h"

namespace {

constexpr const char* kTamperedLine = "GNwTwinSocket : Decryption error, the packet has been tampered with\n";
constexpr double kKeepAliveSeconds = 10;
constexpr double kSilenceLimitSeconds = 30;

}  // namespace

GNwTwinSocket::GNwTwinSocket(std::unique_ptr<GNwSocket> socket, int passAllowance)
    : _GNwSocketBase(std::move(socket), passAllowance),
      m_keyGenerator(static_cast<uint32_t>(platform::CalendarTime())) {
    SetChannels<GNwRUDPTimeCriticalSendChannel, GNwRUDPTimeCriticalReceiveChannel>(PT_TIME_CRITICAL);
    SetChannels<GNwRUDPNotGuaranteedSendChannel, GNwRUDPNotGuaranteedReceiveChannel>(PT_NOT_GUARANTEED);
    SetChannels<GNwRUDPMostRecentSendChannel, GNwRUDPMostRecentReceiveChannel>(PT_MOST_RECENT);
}

GNwTwinSocket::~GNwTwinSocket() {
    ReleaseNumber();
}

GNwTwinSocket::Handle GNwTwinSocket::Enlist(std::unique_ptr<GNwSocket> socket, int passAllowance) {
    Init();
    return Sockets().Add(std::unique_ptr<GNwTwinSocket>(new GNwTwinSocket(std::move(socket), passAllowance)));
}

GNwTwinSocket::Handle GNwTwinSocket::Create(bool reuseAddress, int passAllowance) {
    if (!SharedUDP()) SharedUDP() = std::make_unique<GNwSocket>(false, false, reuseAddress);
    return Enlist(std::make_unique<GNwSocket>(true, false, reuseAddress), passAllowance);
}

// Like the list of sockets, these two must outlast every static object.
std::unique_ptr<GNwSocket>& GNwTwinSocket::SharedUDP() {
    static auto* holder = new std::unique_ptr<GNwSocket>;
    return *holder;
}

std::map<uint32_t, GNwTwinSocket*>& GNwTwinSocket::ByNumber() {
    static auto* map = new std::map<uint32_t, GNwTwinSocket*>;
    return *map;
}

void GNwTwinSocket::Init() {
    Sockets().AddUse();
}

void GNwTwinSocket::End() {
    if (!Sockets().RemoveUse()) return;
    Sockets().DeleteAll();
    SharedUDP().reset();
}

int GNwTwinSocket::UpdateAll() {
    Sockets().DeleteKilled();
    for (const auto& socket : Sockets().All()) socket->Update(true, true);
    return GNW_OK;
}

void GNwTwinSocket::Kill() {
    m_pending.clear();
    ReleaseNumber();
    MarkKilled();
    End();
}

void GNwTwinSocket::Disconnect(bool closeHandle) {
    _GNwSocketBase::Disconnect(closeHandle);
    ReleaseNumber();
    m_peerUDPAddress.reset();
    m_iInfoBytes = 0;
    ResetCounter();
}

int GNwTwinSocket::SendPacket(GNwPacket& packet, GNwPath path, int bytesWritten) {
    (path == GNwPath::TCP ? m_tcpCodec : m_udpCodec).Seal(packet, m_bEncrypt);
    if (path == GNwPath::TCP) return _GNwSocketBase::SendPacket(packet, path, bytesWritten);

    m_counters.sent.Count(packet);
    if (!m_bUDPInUse || !m_peerUDPAddress) return packet.GetSize();
    return SharedUDP()->SendTo(packet.Bytes(), *m_peerUDPAddress);
}

void GNwTwinSocket::OnWriteError(GNwPath path, int code) {
    debug_out.DisplayMsg(kNoBox, "GNwTwinSocket:", "Sending packet error !");
    if (path == GNwPath::TCP) return _GNwSocketBase::OnWriteError(path, code);
    OnError(code);
    m_eState = GNwSocketState::Failed;
}

void GNwTwinSocket::OnSendWhileUnconnected() {
    debug_out << "GNwTwinSocket Error: Send called in not connect state, terminate client\n";
    OnError(GNW_NOT_CONNECTED);
}

std::span<const GNwPacketType> GNwTwinSocket::SendOrder() const {
    static constexpr GNwPacketType kOrder[] = {
        PT_SYSTEM_PACKET, PT_GUARANTEED_URGENT, PT_GUARANTEED_ORDERED, PT_GUARANTEED_NOT_ORDERED,
        PT_TIME_CRITICAL, PT_NOT_GUARANTEED,    PT_MOST_RECENT};
    return kOrder;
}

void GNwTwinSocket::LogBufferEvent(BufferEvent event) const {
    if (event == BufferEvent::FullTooLong) debug_out << "GNwTwinSocket::_Send(), close send buffer full socket.\n";
}

int GNwTwinSocket::Receive() {
    if (ReceiveStream(1) != GNW_OK) return GNW_FAILED;
    if (!m_bUDPInUse || !IsConnected()) return GNW_OK;
    ReceiveDatagram();
    if (!m_bServerSide) KeepUDPAlive();
    return GNW_OK;
}

int GNwTwinSocket::TakeStreamPacket(GNwPacket& packet) {
    if (m_bEncrypt && !m_tcpCodec.Decrypt(packet)) {
        debug_out << kTamperedLine;
        ++m_counters.tcpUndecryptable;
        return GNW_UNDECRYPTABLE;
    }
    if (packet.PacketType() < kTypeCount) Deliver(packet);
    return GNW_OK;
}

// Whichever twin reads the shared socket passes the datagram to the connection that it belongs to.
void GNwTwinSocket::ReceiveDatagram() {
    std::array<uint8_t, GNwPacket::kMaxWireSize> buffer;
    GNwSockAddr source;
    const int length = SharedUDP()->ReceiveFrom(buffer, source);
    if (length == kKeepAliveSize) {
        OnKeepAlive(GNwLoad<uint32_t>(buffer.data()), source);
    } else if (length == kRegistrationSize) {
        OnRegistration(GNwLoad<uint32_t>(buffer.data()), source);
    } else if (length >= GNwPacket::kHeaderSize) {
        if (GNwTwinSocket* twin = FindByUDPPeer(source)) twin->TakeDatagramPacket(std::span(buffer).first(length));
    }
}

GNwTwinSocket* GNwTwinSocket::FindByUDPPeer(const GNwSockAddr& source) {
    const auto hearsSource = [&](const GNwTwinSocket& twin) {
        return twin.IsConnected() && twin.m_peerUDPAddress && twin.m_peerUDPAddress->IsSame(source);
    };
    if (hearsSource(*this)) return this;
    for (const auto& twin : Sockets().All()) {
        if (hearsSource(*twin)) return twin.get();
    }
    return nullptr;
}

void GNwTwinSocket::TakeDatagramPacket(std::span<uint8_t> datagram) {
    m_silenceTimer.Restart();
    GNwPacket packet(GNwPacket::kNoBuffer);
    packet.AttachBuffer(datagram);

    const int previous = m_udpCodec.GetLastAccepted();
    if (packet.GetSize() != std::ssize(datagram) || (m_bEncrypt && !m_udpCodec.Decrypt(packet))) {
        ++m_counters.udpUndecryptable;
        debug_out << kTamperedLine;
        return;
    }
    const int gap = m_udpCodec.GetLastAccepted() - previous;
    if (gap > 0 && gap < GNwPacket::kSequenceCount / 2) m_counters.udpLost += gap - 1;

    if (packet.PacketType() >= kTypeCount) return;
    // A system packet that comes this way is kept, but not counted.
    const bool counted = packet.PacketType() != PT_SYSTEM_PACKET;
    if (counted) ++m_counters.udpReceived;
    Deliver(packet, counted);
}

void GNwTwinSocket::OnKeepAlive(uint32_t key, const GNwSockAddr& source) {
    const auto& all = Sockets().All();
    const auto found = std::find_if(all.begin(), all.end(), [&](const auto& twin) {
        return twin->IsConnected() && twin->m_uKey == key && twin->GetPeerAddress().IsSameHost(source);
    });
    if (found == all.end()) return;

    GNwTwinSocket& twin = **found;
    twin.m_silenceTimer.Restart();
    if (twin.m_bServerSide) {
        debug_out << "GNwTwinSocket : Received UDP reconnection request, send reply packet\n";
        twin.m_peerUDPAddress = source;
        twin.SendKey();
    } else if (twin.m_eReconnection == Reconnection::Requested) {
        debug_out << "GNwTwinSocket : UDP reconnection complete\n";
        twin.m_eReconnection = Reconnection::Answered;
    }
}

void GNwTwinSocket::KeepUDPAlive() {
    if (m_keepAliveTimer.GetElapsed() >= kKeepAliveSeconds) {
        SendKey();
        m_keepAliveTimer.Restart();
    }
    if (m_silenceTimer.GetElapsed() > kSilenceLimitSeconds) {
        SharedUDP() = std::make_unique<GNwSocket>(false, false, true);
        SharedUDP()->Bind(GetLocalAddress().WithPort(0));
        // Every server knows only the old port.
        for (const auto& twin : Sockets().All()) {
            if (twin->IsConnected() && !twin->m_bServerSide) twin->SendRegistration();
        }
        m_silenceTimer.Restart();
    }
}

bool GNwTwinSocket::ReconnectUDPPort() {
    if (m_eReconnection == Reconnection::Requested) SendKey();
    if (m_eReconnection != Reconnection::Answered) return false;
    m_eReconnection = Reconnection::None;
    return true;
}

void GNwTwinSocket::SendKey() {
    std::array<uint8_t, kKeepAliveSize> datagram;
    GNwStore(datagram.data(), m_uKey);
    if (m_peerUDPAddress) SharedUDP()->SendTo(datagram, *m_peerUDPAddress);
}

void GNwTwinSocket::SendRegistration() {
    std::array<uint8_t, kRegistrationSize> datagram{};
    GNwStore(datagram.data(), m_uNumber);
    if (m_peerUDPAddress) SharedUDP()->SendTo(datagram, *m_peerUDPAddress);
}
