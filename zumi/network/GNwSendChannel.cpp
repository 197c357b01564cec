#include "zumi/network/GNwSendChannel.h"

#include "zumi/Utility/GUtLog.h"
#include "zumi/network/GNwNetwork.h"

namespace {

int LifeLeft(const GNwPacket& packet) {
    return packet.GetTypeParameter() - static_cast<int>(packet.GetAge());
}

// Tells the receiver how long the packet has to live, if at all.
bool StampLifeLeft(GNwPacket& packet) {
    const int life = LifeLeft(packet);
    if (life > 0) packet.SetTypeParameter(life);
    return life > 0;
}

}  // namespace

void GNwSendChannel::Send(GNwPacketPtr packet, int /*largestBody*/) {
    packet->SetPieceCount(1);
    packet->SetPieceIndex(0);
    packet->SetPieceSize(packet->GetDataSize());
    packet->SetMessageNo(m_iNextMessageNo);
    m_iNextMessageNo = m_iNextMessageNo == kLastMessageNo ? 0 : m_iNextMessageNo + 1;
    m_queue.push_back(std::move(packet));
}

void GNwSendChannel::Reset() {
    m_queue.clear();
    m_iNextMessageNo = 0;
}

int GNwTCPSendChannel::_Send(int allowance) {
    int sum = 0;
    for (; !m_queue.empty() && sum < allowance; m_queue.pop_front()) {
        GNwPacket& packet = *m_queue.front();
        sum += packet.GetSize();
        if (!IsFrontStarted() && !Admit(packet)) continue;

        const int written = m_socket.SendPacket(packet, GNwPath::TCP, m_iFrontWritten);
        if (written < 0) {
            LogWriteError(written);
            m_socket.OnWriteError(GNwPath::TCP, written);
            return GNW_FAILED;
        }
        if (written == 0) {
            const int full = GetPacketCount() >= kMaxQueuedPackets ? GNW_SEND_QUEUE_TOO_LONG : GNW_SEND_BUFFER_FULL;
            GNwNetwork::SetLastError(full);
            return full;
        }
        m_iFrontWritten += written;
        if (m_iFrontWritten < packet.GetSize()) break;
        m_iFrontWritten = 0;
    }
    return sum;
}

void GNwTCPSendChannel::LogWriteError(int code) const {
    GNwLog(GNW_LOG_DETAIL, "GNwTCPSendChannel::_Send() send error, return code:" + GUtString(code) + '\n');
}

void GNwTCPSendChannel::Reset() {
    GNwSendChannel::Reset();
    m_iFrontWritten = 0;
}

void GNwTCPMostRecentSendChannel::Send(GNwPacketPtr packet, int largestBody) {
    const int kept = IsFrontStarted() ? 1 : 0;
    if (const int obsolete = GetPacketCount() - kept; obsolete > 0) {
        debug_out << "GNwTCPMostRecentSendChannel::Send, delete " << obsolete << " obselete packets\n";
        m_queue.resize(kept);
    }
    GNwTCPSendChannel::Send(std::move(packet), largestBody);
}

void GNwTCPTimeCriticalSendChannel::Send(GNwPacketPtr packet, int largestBody) {
    if (LifeLeft(*packet) < 0) {
        debug_out << "A Time critical packet has been timeout\n";
        return;
    }
    GNwTCPSendChannel::Send(std::move(packet), largestBody);
}

bool GNwTCPTimeCriticalSendChannel::Admit(GNwPacket& packet) {
    return StampLifeLeft(packet);
}

void GNwTCPTimeCriticalSendChannel::LogWriteError(int /*code*/) const {
    GNwLog(GNW_LOG_TRACE, "GNwTCPTimeCriticalSendChannel:: Calling OnError\n");
}

void GNwRUDPSendChannel::Send(GNwPacketPtr packet, int largestBody) {
    if (packet->GetDataSize() > largestBody) return ReportOversized();
    GNwSendChannel::Send(std::move(packet), largestBody);
}

void GNwRUDPSendChannel::ReportOversized() {
    GUtAssert("0");
}

int GNwRUDPNotGuaranteedSendChannel::_Send(int allowance) {
    int sum = 0;
    while (!m_queue.empty() && sum < allowance) {
        const GNwPacketPtr packet = std::move(m_queue.front());
        m_queue.pop_front();
        sum += packet->GetSize();
        if (!Admit(*packet)) continue;
        if (const int written = m_socket.SendPacket(*packet, GNwPath::UDP, 0); written < 0) {
            m_socket.OnWriteError(GNwPath::UDP, written);
            return GNW_CONNECTION_FAILED;
        }
    }
    return sum;
}

void GNwRUDPMostRecentSendChannel::Send(GNwPacketPtr packet, int largestBody) {
    m_queue.clear();
    GNwRUDPSendChannel::Send(std::move(packet), largestBody);
}

void GNwRUDPMostRecentSendChannel::ReportOversized() {
    debug_out << "Packet slicing no longer supported.\n";
    GNwRUDPSendChannel::ReportOversized();
}

void GNwRUDPTimeCriticalSendChannel::Send(GNwPacketPtr packet, int largestBody) {
    if (LifeLeft(*packet) >= 0) GNwRUDPSendChannel::Send(std::move(packet), largestBody);
}

bool GNwRUDPTimeCriticalSendChannel::Admit(GNwPacket& packet) {
    return StampLifeLeft(packet);
}

void GNwRUDPTimeCriticalSendChannel::ReportOversized() {
    debug_out.DisplayMsg(kShowBox, "Assertion Info.", "\"Packet slicing no longer supported\\n\"");
    GNwRUDPSendChannel::ReportOversized();
}
