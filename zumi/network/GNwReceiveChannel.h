// The receive channels. A socket has one for each packet type; it rebuilds packets from their deciphered pieces and
// hands them out in order of arrival. The variants differ in what becomes of old and of superseded packets.
#pragma once

#include <deque>
#include <map>

#include "zumi/network/GNwChannelOwner.h"
#include "zumi/network/GNwPacket.h"

class GNwReceiveChannel {
public:
    // Bounds the memory that a peer can tie up with packets it never finishes.
    static constexpr size_t kMaxHalfRebuilt = 64;

    explicit GNwReceiveChannel(GNwChannelOwner& socket) : m_socket(socket) {}
    virtual ~GNwReceiveChannel() = default;

    // The piece is copied.
    virtual bool PutPacket(GNwPacket& piece);
    virtual GNwPacketPtr GetPacket();
    virtual int GetPacketCount() const { return static_cast<int>(m_lstPackets.size()); }
    virtual void Reset();

protected:
    // Gives the packet that this piece completes, if any.
    virtual GNwPacketPtr AssemblePiece(const GNwPacket& piece);
    // The first packet that is within its life, having spent `transitSeconds` of it on the way.
    GNwPacketPtr GetLivePacket(int transitSeconds);

    GNwChannelOwner& m_socket;
    std::deque<GNwPacketPtr> m_lstPackets;
    // By message number.
    std::map<int, GNwPacketPtr> m_halfRebuilt;
};

class GNwTCPReceiveChannel : public GNwReceiveChannel {
public:
    using GNwReceiveChannel::GNwReceiveChannel;
};

class GNwTCPMostRecentReceiveChannel : public GNwTCPReceiveChannel {
public:
    using GNwTCPReceiveChannel::GNwTCPReceiveChannel;
    GNwPacketPtr GetPacket() override;
};

class GNwTCPTimeCriticalReceiveChannel : public GNwTCPReceiveChannel {
public:
    using GNwTCPReceiveChannel::GNwTCPReceiveChannel;
    GNwPacketPtr GetPacket() override { return GetLivePacket(0); }
};

// Keeps nothing.
class GNwTCPSystemReceiveChannel : public GNwTCPReceiveChannel {
public:
    using GNwTCPReceiveChannel::GNwTCPReceiveChannel;
    bool PutPacket(GNwPacket& piece) override;
};

class GNwRUDPReceiveChannel : public GNwReceiveChannel {
public:
    static constexpr double kHalfRebuiltLifetime = 20;

    using GNwReceiveChannel::GNwReceiveChannel;
    // Datagrams do not count as waiting.
    int GetPacketCount() const override { return 0; }

protected:
    GNwPacketPtr AssemblePiece(const GNwPacket& piece) override;
};

class GNwRUDPNotGuaranteedReceiveChannel : public GNwRUDPReceiveChannel {
public:
    using GNwRUDPReceiveChannel::GNwRUDPReceiveChannel;
    bool PutPacket(GNwPacket& piece) override;
};

class GNwRUDPMostRecentReceiveChannel : public GNwRUDPNotGuaranteedReceiveChannel {
public:
    using GNwRUDPNotGuaranteedReceiveChannel::GNwRUDPNotGuaranteedReceiveChannel;
    bool PutPacket(GNwPacket& piece) override;
    void Reset() override;

private:
    int m_nMostRecentMsgNo = -1;
};

class GNwRUDPTimeCriticalReceiveChannel : public GNwRUDPNotGuaranteedReceiveChannel {
public:
    using GNwRUDPNotGuaranteedReceiveChannel::GNwRUDPNotGuaranteedReceiveChannel;
    GNwPacketPtr GetPacket() override;
};
