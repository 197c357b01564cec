// What the TCP socket and the twin socket share: a TCP stream of sealed packets, a send and a receive channel for each
// packet type, the send pass with its watch on a full buffer, and the traffic counters.
#pragma once

#include <array>
#include <optional>

#include "zumi/network/GNwPacketCodec.h"
#include "zumi/network/GNwReceiveChannel.h"
#include "zumi/network/GNwReceiveQueue.h"
#include "zumi/network/GNwSendChannel.h"
#include "zumi/network/GNwSocket.h"

enum class GNwSocketState { Idle = 0, Connected = 1, Listening = 2, Connecting = 3, Handshaking = 4, Failed = 6 };

struct GNwTraffic {
    int64_t packets = 0;
    int64_t bytes = 0;
    int64_t bodyBytes = 0;
    int largest = 0;
    int smallest = 0;

    void Count(const GNwPacket& packet);
};

struct GNwCounters {
    GNwTraffic sent;
    GNwTraffic received;
    int64_t udpReceived = 0;
    int64_t udpLost = 0;
    int64_t udpUndecryptable = 0;
    int64_t tcpUndecryptable = 0;
    // Send passes that ended on a full buffer.
    int fullPasses = 0;
};

class _GNwSocketBase : public GNwChannelOwner {
public:
    static constexpr int kTypeCount = PT_SYSTEM_PACKET + 1;
    static constexpr int kDefaultAllowance = 500000;
    static constexpr int kBacklog = 3;

    virtual ~_GNwSocketBase() = default;

    // `life` is the seconds that a PT_TIME_CRITICAL packet has to live. A refused packet is deleted.
    int Send(GNwPacketPtr packet, int type, bool sendNow, int life = -1);
    // One send pass.
    int _Send();
    // Takes in what has arrived.
    virtual int Receive() = 0;
    // The types take turns.
    GNwPacketPtr GetPacket(bool receiveFirst);

    // Both leave the socket idle, with empty channels. Close() leaves an idle one alone.
    virtual void Disconnect(bool closeHandle = false);
    void Close();
    // Ends the connection at once. Always false.
    virtual bool OnError(int code);
    int GetErrorCode() const { return m_iErrorCode; }

    GNwSocketState GetState() const { return m_eState; }
    void SetState(GNwSocketState state) { m_eState = state; }
    bool IsIdle() const { return m_eState == GNwSocketState::Idle; }
    // A broken stream counts as connected until its last packet has been taken out.
    bool IsConnected() const { return m_eState == GNwSocketState::Connected; }
    bool IsConnecting() const {
        return m_eState == GNwSocketState::Connecting || m_eState == GNwSocketState::Handshaking;
    }
    bool IsFailed() const { return m_eState == GNwSocketState::Failed; }
    bool IsKilled() const { return m_bKilled; }

    const GNwSockAddr& GetLocalAddress() const { return m_psocket->GetLocalAddress(); }
    const GNwSockAddr& GetPeerAddress() const { return m_psocket->GetPeerAddress(); }
    void SetReuseAddress() { m_psocket->SetReuseAddress(); }
    // Only kept for the transport link.
    void SetLinkFlag(bool on) { m_bLinkFlag = on; }
    bool GetLinkFlag() const { return m_bLinkFlag; }

    bool IsSendBufferFull() const { return m_fullTypes.any(); }
    int GetSendQueueCount() const { return CountQueued(kTypeCount); }
    int GetGuaranteedQueueCount() const { return CountQueued(PT_GUARANTEED_NOT_ORDERED + 1); }
    bool IsSendQueueLong() const { return GetSendQueueCount() > kLongQueue; }
    int GetReceiveQueueCount() const { return CountWaiting(kTypeCount); }

    const GNwCounters& GetCounters() const { return m_counters; }
    int GetSentPacketCount() const { return static_cast<int>(m_counters.sent.packets); }
    void ClearSendCounters();
    void ResetCounter();
    int GetNextSequence() { return m_tcpCodec.GetNextSequence(); }

    int SendPacket(GNwPacket& packet, GNwPath path, int bytesWritten) override;
    void OnWriteError(GNwPath path, int code) override;

protected:
    enum class BufferEvent { BecameFull, Flushed, FullTooLong };

    _GNwSocketBase(std::unique_ptr<GNwSocket> socket, int passAllowance);

    template <class SendChannel, class ReceiveChannel>
    void SetChannels(int type) {
        m_sendChannels[type] = std::make_unique<SendChannel>(*this);
        m_receiveChannels[type] = std::make_unique<ReceiveChannel>(*this);
    }

    // The types that a send pass serves, in its order.
    virtual std::span<const GNwPacketType> SendOrder() const = 0;
    virtual void LogBufferEvent(BufferEvent event) const = 0;
    // Deciphers and delivers a packet whose checksum is right. Gives GNW_OK, or the network error that refuses it.
    virtual int TakeStreamPacket(GNwPacket& packet) = 0;
    virtual void OnSendWhileUnconnected() {}

    int ReceiveStream(int maxPackets);
    // For a deciphered packet of a type that has a channel. An uncounted one is left out of the received traffic.
    void Deliver(GNwPacket& packet, bool counted = true);

    void BeginConnect(float timeoutSeconds, bool logFailure);
    bool IsConnectOverdue() const { return m_fConnectTimeout > 0 && m_connectTimer.GetElapsed() >= m_fConnectTimeout; }
    // Runs connect steps until the attempt has ended.
    int WaitForConnect();
    virtual int ConnectStep() = 0;
    // What a socket does at each poll.
    void Update(bool send, bool receive);
    void MarkKilled();

    std::unique_ptr<GNwSocket> m_psocket;
    GNwSocketState m_eState = GNwSocketState::Idle;
    GNwPacketCodec m_tcpCodec{GNwTCPCipherParameters()};
    GNwCounters m_counters;
    GNwSockAddr m_target;
    bool m_bLogConnectFailure = false;

private:
    // The types that GetPacket() looks at; system packets are nobody's to take.
    static constexpr int kDeliveredTypeCount = PT_MOST_RECENT + 1;
    static constexpr int kLongQueue = 20;
    static constexpr int kLargestBody = 65536;
    static constexpr double kFullLimitSeconds = 180;

    int Allowance(int type) const;
    // The one type, if any, whose front packet has been begun and not finished.
    std::optional<int> StartedType() const;
    int FinishStartedPacket(int startedType);
    // Keeps the watch on a full buffer. Gives GNW_OK or the failure.
    int NoteSendResult(int type, int result);
    void HandleStoppedPass(int type, int result);
    int CountQueued(int typeCount) const;
    int CountWaiting(int typeCount) const;

    std::array<std::unique_ptr<GNwSendChannel>, kTypeCount> m_sendChannels;
    std::array<std::unique_ptr<GNwReceiveChannel>, kTypeCount> m_receiveChannels;
    GNwReceiveQueue m_receiveQueue;
    int m_iPassAllowance;
    int m_iNextReceiveType = 0;
    std::bitset<kTypeCount> m_fullTypes;
    GUtTimer m_fullTimer;
    GUtTimer m_connectTimer;
    float m_fConnectTimeout = 0;
    // Why the stream broke. It becomes OnError() once nothing is left to deliver.
    int m_iStreamError = GNW_OK;
    int m_iErrorCode = GNW_OK;
    bool m_bLinkFlag = true;
    bool m_bKilled = false;
};
