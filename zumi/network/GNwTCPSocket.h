// One TCP connection, or a listener. UpdateAll() lets every one of them connect, send and receive; nothing waits.
#pragma once

#include "zumi/network/GNwSocketBase.h"
#include "zumi/network/GNwSocketList.h"

class GNwTCPSocket final : public _GNwSocketBase {
public:
    using Handle = GNwHandle<GNwTCPSocket>;

    static Handle Create(bool reuseAddress = false, bool blocking = false, int passAllowance = kDefaultAllowance);
    // Connected from the start.
    static Handle Create(std::unique_ptr<GNwSocket> accepted);

    // Count the users of the module. The last to leave deletes all sockets.
    static void Init();
    static void End();
    static int UpdateAll(bool send, bool receive);

    // Without `wait`, the updates drive the attempts. A time-out of 0 is none.
    int Connect(const char* host, int port, float timeoutSeconds, bool wait, bool logFailure);
    int ConnectStep() override;
    bool Bind(const char* host, int port);
    int Listen();
    Handle Accept();

    int Receive() override;
    void Disconnect(bool closeHandle = false) override;
    bool OnError(int code) override;
    float GetLatency() const override { return -1; }

private:
    friend struct GNwSocketKiller;
    static constexpr int kPacketsPerReceive = 64;
    static constexpr int kQuickRetries = 7;

    GNwTCPSocket(std::unique_ptr<GNwSocket> socket, int passAllowance);
    static Handle Enlist(std::unique_ptr<GNwSocket> socket, int passAllowance);
    // The handle closes now; the object goes at the next update.
    void Kill();

    std::span<const GNwPacketType> SendOrder() const override;
    void LogBufferEvent(BufferEvent event) const override;
    int TakeStreamPacket(GNwPacket& packet) override;

    GUtTimer m_retryTimer;
    int m_iRetryIndex = 0;
};
