// The half of GNwTwinSocket that sets a connection up: first the client's side, then the server's.
#include "zumi/Utility/GUtLog.h"
#include "zumi/network/GNwTwinSocket.h"

void GNwTwinSocket::SetKey(uint32_t key) {
    m_uKey = key;
    m_tcpCodec.SetStates(key);
    m_udpCodec.SetStates(key);
}

int GNwTwinSocket::Connect(const char* host, int port, float timeoutSeconds, bool wait, bool logFailure) {
    if (m_eState == GNwSocketState::Listening) {
        GNwLog(GNW_LOG_CONSOLE, "GNwTwinSocket: Cannot connect an listening socket\n");
        return GNW_FAILED;
    }
    if (IsConnected()) return GNW_FAILED;
    m_target.Set(host, port);
    if (!IsIdle()) return GNW_FAILED;

    BeginConnect(timeoutSeconds, logFailure);
    if (wait) return WaitForConnect();
    ConnectStep();
    return GNW_FAILED;
}

int GNwTwinSocket::ConnectStep() {
    if (!IsConnecting()) return GNW_FAILED;
    const bool handshaking = m_eState == GNwSocketState::Handshaking;
    if (!handshaking) {
        ConnectTCP();
    } else if (_ConnectUDPPort(true)) {
        return GNW_OK;
    }
    if (!IsConnectOverdue()) return GNW_FAILED;

    if (!handshaking) debug_out << "GNwTwinSocket : Connecting timeout \n";
    Disconnect();
    m_eState = GNwSocketState::Failed;
    return GNW_CONNECTION_FAILED;
}

void GNwTwinSocket::ConnectTCP() {
    if (m_psocket->Connect(m_target, m_bLogConnectFailure) != GNW_OK) return;
    GNwSocket& udp = *SharedUDP();
    if (!udp.IsBound()) udp.Bind(GetLocalAddress().WithPort(0));
    debug_out << "Client Bind UDP at " << udp.GetLocalAddress().ToString() << "\n";
    m_eState = GNwSocketState::Handshaking;
}

bool GNwTwinSocket::_ConnectUDPPort(bool rekey) {
    if (m_iInfoBytes < kInfoBlockSize && !ReadInfoBlock(rekey)) return false;
    if (!m_bUDPInUse) {
        debug_out << "GNwTwinSocket::Connet To Peer OK, ignore UDP port\n";
    } else if (!AwaitConfirmation()) {
        return false;
    }
    m_eState = GNwSocketState::Connected;
    m_iInfoBytes = 0;
    m_silenceTimer.Restart();
    return true;
}

bool GNwTwinSocket::ReadInfoBlock(bool rekey) {
    const int count = m_psocket->Receive(std::span(m_infoBlock).subspan(m_iInfoBytes));
    if (count < 0) {
        m_eState = GNwSocketState::Failed;
        return false;
    }
    m_iInfoBytes += count;
    if (m_iInfoBytes < kInfoBlockSize) return false;

    m_uKey = GNwLoad<uint32_t>(&m_infoBlock[kKeyAt]);
    m_uNumber = GNwLoad<uint32_t>(&m_infoBlock[kNumberAt]);
    if (rekey) SetKey(m_uKey);
    return true;
}

bool GNwTwinSocket::AwaitConfirmation() {
    if (!m_peerUDPAddress) {
        m_peerUDPAddress = GetPeerAddress().WithPort(GNwLoad<uint16_t>(&m_infoBlock[kUDPPortAt]));
        debug_out << "Get Server UDP " << m_peerUDPAddress->ToString() << "\n";
    }
    uint8_t answer = 0;
    const int count = m_psocket->Receive({&answer, 1});
    if (count == 0) {
        SendRegistration();
        debug_out << "Send My UDP Port \n";
        return false;
    }
    if (count < 0 || answer != kConfirmation) {
        if (count > 0) debug_out << "GNwTwinSocket::_ConnectUDPPort(), check byte mismatch\n";
        m_eState = GNwSocketState::Failed;
        return false;
    }
    debug_out << "GNwTwinSocket::_ConnectUDPPort(), OK!\n";
    return true;
}

bool GNwTwinSocket::Bind(const char* host, int port, int udpPort) {
    m_iUDPPort = udpPort;
    debug_out << "GNwTwinSocket::Bind on addr: " << host << "port: " << port << "\n";
    return m_psocket->Bind(GNwSockAddr(host, port)) == GNW_OK;
}

int GNwTwinSocket::Listen() {
    if (IsConnected()) {
        GNwLog(GNW_LOG_CONSOLE, "GNwTwinSocket : Cannot listen an already connected socket\n");
        return GNW_FAILED;
    }
    if (m_psocket->Listen(kBacklog) != GNW_OK) return GNW_FAILED;
    debug_out << "GNwTwinSocket::Listen on address: " << GetLocalAddress().GetIP()
              << " port: " << GetLocalAddress().GetPort() << "\n";
    m_eState = GNwSocketState::Listening;
    return GNW_OK;
}

GNwTwinSocket::Handle GNwTwinSocket::Accept() {
    if (m_eState != GNwSocketState::Listening) {
        GNwLog(GNW_LOG_CONSOLE, "GNwTwinSocket: call Listen() before accepting()\n");
        return nullptr;
    }
    if (std::unique_ptr<GNwSocket> accepted = m_psocket->Accept()) {
        if (Handle twin = Greet(std::move(accepted))) m_pending.push_back(std::move(twin));
    }
    if (Handle twin = TakeConfirmed()) return twin;
    if (m_pending.empty()) return nullptr;

    std::erase_if(m_pending, [](const Handle& twin) { return twin->HasLeftHandshake(); });
    ReceiveDatagram();
    return TakeConfirmed();
}

GNwTwinSocket::Handle GNwTwinSocket::Greet(std::unique_ptr<GNwSocket> accepted) {
    Handle twin = Enlist(std::move(accepted), kDefaultAllowance);
    twin->m_bServerSide = true;
    twin->m_bEncrypt = m_bEncrypt;
    twin->m_bUDPInUse = m_bUDPInUse;
    if (!twin->TakeNumber()) {
        debug_out.Warning("GNwTwinSocket::Accept()", "No free connection number, client refused");
        return nullptr;
    }
    GNwSocket& udp = *SharedUDP();
    if (!udp.IsBound()) {
        if (udp.Bind(twin->GetLocalAddress().WithPort(m_iUDPPort)) != GNW_OK && m_bUDPInUse) return nullptr;
        debug_out << "Socket Bind UDP at " << udp.GetLocalAddress().ToString() << "\n";
    }
    twin->SetKey(m_keyGenerator.Next());

    std::array<uint8_t, kInfoBlockSize> block;
    GNwStore<uint32_t>(&block[kUDPPortAt], udp.GetLocalPort());
    GNwStore(&block[kKeyAt], twin->m_uKey);
    GNwStore(&block[kNumberAt], twin->m_uNumber);
    if (twin->m_psocket->Send(block) != kInfoBlockSize) return nullptr;
    debug_out << "Send UDp Info \n";

    if (!m_bUDPInUse) twin->SetState(GNwSocketState::Connected);
    return twin;
}

bool GNwTwinSocket::TakeNumber() {
    uint32_t lowestFree = 1;
    for (auto used = ByNumber().begin(); used != ByNumber().end() && used->first == lowestFree; ++used) ++lowestFree;
    if (lowestFree > kMaxConnections) return false;
    m_uNumber = lowestFree;
    ByNumber()[m_uNumber] = this;
    return true;
}

void GNwTwinSocket::ReleaseNumber() {
    // A client's number is its server's, and may equal one that this process has handed out.
    const auto entry = ByNumber().find(m_uNumber);
    if (entry == ByNumber().end() || entry->second != this) return;
    ByNumber().erase(entry);
    debug_out << "erase ID" << m_uNumber << "\n";
}

GNwTwinSocket::Handle GNwTwinSocket::TakeConfirmed() {
    const auto found = std::find_if(m_pending.begin(), m_pending.end(), [](auto& twin) { return twin->IsConnected(); });
    if (found == m_pending.end()) return nullptr;
    Handle twin = std::move(*found);
    m_pending.erase(found);
    return twin;
}

// A client is silent on TCP until it has been confirmed. One that is not, or has closed, must not keep its number.
bool GNwTwinSocket::HasLeftHandshake() {
    uint8_t byte = 0;
    return m_psocket->Receive({&byte, 1}) != 0;
}

void GNwTwinSocket::OnRegistration(uint32_t number, const GNwSockAddr& source) const {
    const auto entry = ByNumber().find(number);
    if (entry == ByNumber().end() || !entry->second->GetPeerAddress().IsSameHost(source)) {
        debug_out << (m_eState == GNwSocketState::Listening ? "Ican't find you ...\n" : "Can't find any thing \n");
        return;
    }
    GNwTwinSocket& twin = *entry->second;
    twin.m_peerUDPAddress = source;
    twin.m_silenceTimer.Restart();
    if (!twin.IsIdle()) return;

    debug_out << "Accept Client at " << source.ToString() << "\n";
    twin.m_psocket->Send({&kConfirmation, 1});
    twin.m_eState = GNwSocketState::Connected;
}
