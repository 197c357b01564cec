// What a delivery channel needs of its socket.
#pragma once

class GNwPacket;

enum class GNwPath { TCP, UDP };

class GNwChannelOwner {
public:
    // Seals the packet and writes it from `bytesWritten` on. Gives the bytes that went out, or a GNwResult.
    virtual int SendPacket(GNwPacket& packet, GNwPath path, int bytesWritten) = 0;
    // The connection is over.
    virtual void OnWriteError(GNwPath path, int code) = 0;
    // In seconds; negative when unknown.
    virtual float GetLatency() const = 0;

protected:
    ~GNwChannelOwner() = default;
};
