#include "zumi/network/GNwSocketBase.h"

#include <climits>
#include <cstdio>

#include "platform/Clock.h"
#include "zumi/Utility/GUtLog.h"

void GNwTraffic::Count(const GNwPacket& packet) {
    ++packets;
    bytes += packet.GetSize();
    bodyBytes += packet.GetDataSize();
    largest = std::max(largest, packet.GetSize());
    smallest = std::min(smallest == 0 ? largest : smallest, packet.GetSize());
}

_GNwSocketBase::_GNwSocketBase(std::unique_ptr<GNwSocket> socket, int passAllowance)
    : m_psocket(std::move(socket)), m_iPassAllowance(passAllowance) {
    for (int type = 0; type < kTypeCount; ++type) SetChannels<GNwTCPSendChannel, GNwTCPReceiveChannel>(type);
}

int _GNwSocketBase::Send(GNwPacketPtr packet, int type, bool sendNow, int life) {
    if (!GUtCheck(packet, "pPacket != NULL")) return GNW_FAILED;
    if (!GUtCheck(type >= 0 && type < kTypeCount, "btPacketType < 7")) return GNW_FAILED;
    if (!IsConnected() && type != PT_SYSTEM_PACKET) {
        OnSendWhileUnconnected();
        return GNW_FAILED;
    }
    if (m_iStreamError != GNW_OK) return GNW_FAILED;

    packet->SetPacketType(type);
    if (type == PT_TIME_CRITICAL) {
        packet->SetTypeParameter(static_cast<uint8_t>(life));
        packet->RestartAge();
    }
    m_sendChannels[type]->Send(std::move(packet), kLargestBody);
    if (sendNow && IsConnected()) _Send();
    return GNW_OK;
}

int _GNwSocketBase::_Send() {
    if (m_iStreamError != GNW_OK) return GNW_FAILED;
    if (const std::optional<int> started = StartedType()) {
        const int result = FinishStartedPacket(*started);
        if (result < 0 || m_sendChannels[*started]->IsFrontStarted()) return result;
    }
    for (const int type : SendOrder()) {
        GNwSendChannel& channel = *m_sendChannels[type];
        const int result = NoteSendResult(type, channel._Send(Allowance(type)));
        if (result < 0 || channel.IsFrontStarted()) return result;
    }
    return GNW_OK;
}

std::optional<int> _GNwSocketBase::StartedType() const {
    for (int type = 0; type < kTypeCount; ++type) {
        if (m_sendChannels[type]->IsFrontStarted()) return type;
    }
    return std::nullopt;
}

// The types share one stream and one numbering, so a packet that a full buffer has stopped goes before any other.
int _GNwSocketBase::FinishStartedPacket(int startedType) {
    constexpr int kOnePacket = 1;
    int result = m_sendChannels[startedType]->_Send(kOnePacket);
    // The types that a pass would have served first have met the full buffer too.
    for (const int type : SendOrder()) {
        if (type == startedType || result != GNW_SEND_BUFFER_FULL) break;
        if (m_sendChannels[type]->GetPacketCount() >= GNwTCPSendChannel::kMaxQueuedPackets) {
            result = GNW_SEND_QUEUE_TOO_LONG;
            GNwNetwork::SetLastError(result);
        }
    }
    return NoteSendResult(startedType, result);
}

int _GNwSocketBase::NoteSendResult(int type, int result) {
    if (result < 0) {
        HandleStoppedPass(type, result);
        return result;
    }
    if (m_fullTypes[type]) LogBufferEvent(BufferEvent::Flushed);
    m_fullTypes[type] = false;
    return GNW_OK;
}

int _GNwSocketBase::Allowance(int type) const {
    static constexpr int64_t kPercent[kDeliveredTypeCount] = {30, 10, 20, 20, 10, 10};
    return type == PT_SYSTEM_PACKET ? INT_MAX : static_cast<int>(m_iPassAllowance * kPercent[type] / 100);
}

void _GNwSocketBase::HandleStoppedPass(int type, int result) {
    const bool wasFull = m_fullTypes[type];
    m_fullTypes[type] = result == GNW_SEND_BUFFER_FULL;
    if (result == GNW_SEND_QUEUE_TOO_LONG) {
        gnw_debug_out << "Send Packet List too Large , Max Packet list is " << GNwTCPSendChannel::kMaxQueuedPackets
                      << "\n";
        OnError(result);
    }
    if (result != GNW_SEND_BUFFER_FULL) return;

    ++m_counters.fullPasses;
    if (!wasFull) {
        m_fullTimer.Restart();
        LogBufferEvent(BufferEvent::BecameFull);
    } else if (m_fullTimer.GetElapsed() > kFullLimitSeconds) {
        LogBufferEvent(BufferEvent::FullTooLong);
        OnError(result);
    }
}

int _GNwSocketBase::SendPacket(GNwPacket& packet, GNwPath /*path*/, int bytesWritten) {
    m_tcpCodec.Seal(packet);
    packet.RestartAge();
    m_counters.sent.Count(packet);
    return m_psocket->Send(packet.Bytes().subspan(bytesWritten));
}

void _GNwSocketBase::OnWriteError(GNwPath /*path*/, int code) {
    // The peer's last words, such as why it has closed, may still be unread.
    m_iStreamError = code;
}

int _GNwSocketBase::ReceiveStream(int maxPackets) {
    for (int count = 0; count < maxPackets; ++count) {
        int readResult = 0;
        GNwPacket* packet = m_receiveQueue.ReadPacket(*m_psocket, readResult);
        if (!packet) {
            if (readResult < 0) m_iStreamError = readResult;
            const bool drained = readResult <= 0 && CountWaiting(kDeliveredTypeCount) == 0;
            if (m_iStreamError != GNW_OK && drained) OnError(m_iStreamError);
            break;
        }

        const bool intact = packet->CheckCheckSum();
        if (!intact) debug_out.Error("Check CheckSum Error", "Check CheckSum Error");
        if (const int error = intact ? TakeStreamPacket(*packet) : GNW_BAD_CHECKSUM; error != GNW_OK) {
            GNwNetwork::SetLastError(error);
            return GNW_FAILED;
        }
    }
    return GNW_OK;
}

void _GNwSocketBase::Deliver(GNwPacket& packet, bool counted) {
    if (counted) m_counters.received.Count(packet);
    GNwReceiveChannel& channel = *m_receiveChannels[packet.PacketType()];
    // Nobody takes system packets out, so a peer could pile them up without end.
    if (packet.PacketType() == PT_SYSTEM_PACKET && channel.GetPacketCount() >= kLongQueue) return;
    channel.PutPacket(packet);
}

GNwPacketPtr _GNwSocketBase::GetPacket(bool receiveFirst) {
    if (receiveFirst && Receive() == GNW_FAILED) return nullptr;
    for (int turn = 0; turn < kDeliveredTypeCount; ++turn) {
        const int type = (m_iNextReceiveType + turn) % kDeliveredTypeCount;
        if (GNwPacketPtr packet = m_receiveChannels[type]->GetPacket()) {
            m_iNextReceiveType = (type + 1) % kDeliveredTypeCount;
            return packet;
        }
    }
    return nullptr;
}

void _GNwSocketBase::BeginConnect(float timeoutSeconds, bool logFailure) {
    m_fConnectTimeout = timeoutSeconds;
    m_bLogConnectFailure = logFailure;
    m_connectTimer.Restart();
    m_eState = GNwSocketState::Connecting;
}

int _GNwSocketBase::WaitForConnect() {
    for (ConnectStep(); IsConnecting(); ConnectStep()) platform::Sleep(std::chrono::seconds(1));
    return IsConnected() ? GNW_OK : GNW_CONNECTION_FAILED;
}

void _GNwSocketBase::Update(bool send, bool receive) {
    if (IsConnecting()) {
        ConnectStep();
        return;
    }
    if (send && IsConnected()) _Send();
    if (receive && IsConnected()) Receive();
}

void _GNwSocketBase::Disconnect(bool closeHandle) {
    m_eState = GNwSocketState::Idle;
    if (closeHandle) {
        m_psocket->Close();
    } else {
        m_psocket->Reset();
    }
    for (const auto& channel : m_sendChannels) channel->Reset();
    for (const auto& channel : m_receiveChannels) channel->Reset();
    m_counters.sent.packets = m_counters.received.packets = m_counters.udpLost = 0;
    m_iNextReceiveType = 0;
    m_fullTypes.reset();
    m_iStreamError = GNW_OK;
}

void _GNwSocketBase::Close() {
    if (!IsIdle()) Disconnect();
}

bool _GNwSocketBase::OnError(int code) {
    m_iErrorCode = code;
    Disconnect();
    return false;
}

void _GNwSocketBase::MarkKilled() {
    m_bKilled = true;
    m_eState = GNwSocketState::Idle;
    m_psocket->Close();
}

int _GNwSocketBase::CountQueued(int typeCount) const {
    int count = 0;
    for (int type = 0; type < typeCount; ++type) count += m_sendChannels[type]->GetPacketCount();
    return count;
}

int _GNwSocketBase::CountWaiting(int typeCount) const {
    int count = 0;
    for (int type = 0; type < typeCount; ++type) count += m_receiveChannels[type]->GetPacketCount();
    return count;
}

void _GNwSocketBase::ClearSendCounters() {
    m_counters.sent.packets = 0;
    m_counters.fullPasses = 0;
}

void _GNwSocketBase::ResetCounter() {
    std::printf("_GNwSocketBase::ResetCounter \n");
    const int fullPasses = m_counters.fullPasses;
    m_counters = {};
    m_counters.fullPasses = fullPasses;
    m_counters.sent.smallest = m_counters.received.smallest = GNwPacket::kMaxWireSize;
}
