// One TCP or UDP handle. Unless it is made blocking, no operation waits; every failure goes to the main log.
#pragma once

#include <memory>
#include <span>

#include "platform/Socket.h"
#include "zumi/network/GNwNetwork.h"
#include "zumi/network/GNwSockAddr.h"

class GNwSocket {
public:
    enum Option : unsigned { kUDP = 0, kTCP = 1, kBlocking = 2, kReuseAddress = 4 };
    enum State : unsigned { kCreated = 0, kBound = 1, kConnected = 2, kClosed = 4, kFailed = 8, kConnecting = 16 };

    explicit GNwSocket(unsigned options = kTCP);
    GNwSocket(bool isTCP, bool blocking, bool reuseAddress);
    GNwSocket(platform::Socket accepted, unsigned listenerOptions);
    ~GNwSocket() { Close(); }

    void Close();
    // Takes a fresh handle, unless a connect is in progress.
    void Reset();
    int Shutdown();
    void SetReuseAddress() { m_handle.SetReuseAddress(); }

    int Bind(const GNwSockAddr& address);
    int Listen(int backlog);
    std::unique_ptr<GNwSocket> Accept();
    // Call it again until it gives GNW_OK.
    int Connect(const GNwSockAddr& address, bool logFailure);

    // These give the byte count or a GNwResult. With nothing ready that is 0, but SendTo() fails.
    int Send(std::span<const uint8_t> bytes);
    int SendTo(std::span<const uint8_t> bytes, const GNwSockAddr& address);
    int Receive(std::span<uint8_t> buffer);
    int ReceiveFrom(std::span<uint8_t> buffer, GNwSockAddr& sender);

    unsigned GetState() const { return m_uState; }
    bool IsBound() const { return m_uState & kBound; }
    const GNwSockAddr& GetLocalAddress() const { return m_localAddress; }
    const GNwSockAddr& GetPeerAddress() const { return m_peerAddress; }
    GUtString GetLocalIP() const { return m_localAddress.GetIP(); }
    GUtString GetPeerIP() const { return m_peerAddress.GetIP(); }
    int GetLocalPort() const { return m_localAddress.GetPort(); }
    int GetPeerPort() const { return m_peerAddress.GetPort(); }

private:
    static constexpr int kBufferSize = 65536;
    static constexpr int kMaxFailedChecks = 5;

    void CreateHandle();
    void _GetSockName();
    void _GetPeerName();
    int FailTransfer(const char* title, platform::SocketError error);

    platform::Socket m_handle;
    unsigned m_uOptions;
    unsigned m_uState = kCreated;
    GNwSockAddr m_localAddress;
    GNwSockAddr m_peerAddress;
    int m_iFailedChecks = 0;
};
