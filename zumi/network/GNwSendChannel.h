// The send channels. A socket has one for each packet type; it numbers and queues the packets, and writes them within
// the allowance of a send pass. The variants differ in what becomes of old and of superseded packets.
#pragma once

#include <deque>

#include "zumi/network/GNwChannelOwner.h"
#include "zumi/network/GNwPacket.h"

class GNwSendChannel {
public:
    static constexpr int kLastMessageNo = 65530;

    explicit GNwSendChannel(GNwChannelOwner& socket) : m_socket(socket) {}
    virtual ~GNwSendChannel() = default;

    // Only UDP channels heed `largestBody`.
    virtual void Send(GNwPacketPtr packet, int largestBody);
    // Gives the bytes of the packets handled, which may pass the allowance by one packet, or a GNwResult.
    virtual int _Send(int allowance) = 0;
    virtual void Reset();
    int GetPacketCount() const { return static_cast<int>(m_queue.size()); }
    // Such a packet must be finished next, or the stream loses its framing and its numbering.
    virtual bool IsFrontStarted() const { return false; }

protected:
    // Asked before a packet's first byte is written; false drops it.
    virtual bool Admit(GNwPacket&) { return true; }

    GNwChannelOwner& m_socket;
    std::deque<GNwPacketPtr> m_queue;

private:
    int m_iNextMessageNo = 0;
};

class GNwTCPSendChannel : public GNwSendChannel {
public:
    // A full send buffer with this many packets waiting ends the connection.
    static constexpr int kMaxQueuedPackets = 200;

    using GNwSendChannel::GNwSendChannel;
    int _Send(int allowance) override;
    void Reset() override;
    bool IsFrontStarted() const final {
        return m_iFrontWritten > 0 || (!m_queue.empty() && m_queue.front()->IsSealed());
    }

protected:
    virtual void LogWriteError(int code) const;

private:
    int m_iFrontWritten = 0;
};

class GNwTCPMostRecentSendChannel : public GNwTCPSendChannel {
public:
    using GNwTCPSendChannel::GNwTCPSendChannel;
    void Send(GNwPacketPtr packet, int largestBody) override;
};

class GNwTCPTimeCriticalSendChannel : public GNwTCPSendChannel {
public:
    using GNwTCPSendChannel::GNwTCPSendChannel;
    void Send(GNwPacketPtr packet, int largestBody) override;

private:
    bool Admit(GNwPacket& packet) override;
    void LogWriteError(int code) const override;
};

class GNwRUDPSendChannel : public GNwSendChannel {
public:
    using GNwSendChannel::GNwSendChannel;
    void Send(GNwPacketPtr packet, int largestBody) override;

protected:
    virtual void ReportOversized();
};

class GNwRUDPNotGuaranteedSendChannel : public GNwRUDPSendChannel {
public:
    using GNwRUDPSendChannel::GNwRUDPSendChannel;
    int _Send(int allowance) override;
};

class GNwRUDPMostRecentSendChannel : public GNwRUDPNotGuaranteedSendChannel {
public:
    using GNwRUDPNotGuaranteedSendChannel::GNwRUDPNotGuaranteedSendChannel;
    void Send(GNwPacketPtr packet, int largestBody) override;

private:
    void ReportOversized() override;
};

class GNwRUDPTimeCriticalSendChannel : public GNwRUDPNotGuaranteedSendChannel {
public:
    using GNwRUDPNotGuaranteedSendChannel::GNwRUDPNotGuaranteedSendChannel;
    void Send(GNwPacketPtr packet, int largestBody) override;

private:
    bool Admit(GNwPacket& packet) override;
    void ReportOversized() override;
};
