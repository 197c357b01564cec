// A connection of two paths between the same hosts: UDP for the packet types that need no guarantee, and TCP for the
// rest. All twins of a process share one UDP socket.
//
// The hand-shake: the server writes its UDP port, a key and a connection number on TCP; the client repeats that number
// by UDP until the server confirms with a zero byte on TCP. Both ends re-key their ciphers with the key.
#pragma once

#include "zumi/Utility/GUtR250.h"
#include "zumi/network/GNwSocketBase.h"
#include "zumi/network/GNwSocketList.h"

class GNwTwinSocket final : public _GNwSocketBase {
public:
    using Handle = GNwHandle<GNwTwinSocket>;
    static constexpr uint32_t kMaxConnections = 3000;

    static Handle Create(bool reuseAddress = false, int passAllowance = kDefaultAllowance);
    ~GNwTwinSocket() override;

    // Count the users of the module. The last to leave deletes all sockets.
    static void Init();
    static void End();
    static int UpdateAll();

    // Without `wait` it gives GNW_FAILED, and the updates drive the attempt. The server names its UDP port itself.
    int Connect(const char* host, int port, float timeoutSeconds, bool wait, bool logFailure);
    int ConnectStep() override;
    // True once, after the server has answered RequestUDPReconnection().
    bool ReconnectUDPPort();
    void RequestUDPReconnection() { m_eReconnection = Reconnection::Requested; }

    // The UDP port is bound when the first client arrives; 0 takes a free one.
    bool Bind(const char* host, int port, int udpPort);
    int Listen();
    // A connection that has finished its hand-shake, or null.
    Handle Accept();

    int Receive() override;
    int SendPacket(GNwPacket& packet, GNwPath path, int bytesWritten) override;
    void OnWriteError(GNwPath path, int code) override;
    void Disconnect(bool closeHandle = false) override;
    float GetLatency() const override { return 0; }

    int GetNextUDPSequence() { return m_udpCodec.GetNextSequence(); }
    double GetSecondsSinceDatagram() const { return m_silenceTimer.GetElapsed(); }
    void SetUDPInUse(bool on) { m_bUDPInUse = on; }
    void SetServerSide(bool on) { m_bServerSide = on; }
    void SetEncryption(bool on) { m_bEncrypt = on; }

private:
    friend struct GNwSocketKiller;
    enum class Reconnection { Requested, None, Answered };
    // The server's first bytes: three 32-bit numbers.
    enum InfoBlock { kUDPPortAt = 0, kKeyAt = 4, kNumberAt = 8, kInfoBlockSize = 12 };
    // The datagrams that are not packets: the key, and the connection number followed by a zero word.
    enum DatagramSize { kKeepAliveSize = 4, kRegistrationSize = 8 };
    static constexpr uint8_t kConfirmation = 0;

    GNwTwinSocket(std::unique_ptr<GNwSocket> socket, int passAllowance);
    static Handle Enlist(std::unique_ptr<GNwSocket> socket, int passAllowance);
    static GNwSocketList<GNwTwinSocket>& Sockets() { return GNwSocketList<GNwTwinSocket>::Instance(); }
    // Nobody keeps the pointer, because a client replaces the socket after a long silence.
    static std::unique_ptr<GNwSocket>& SharedUDP();
    static std::map<uint32_t, GNwTwinSocket*>& ByNumber();
    // The handle closes now; the object goes at the next update.
    void Kill();

    std::span<const GNwPacketType> SendOrder() const override;
    void LogBufferEvent(BufferEvent event) const override;
    int TakeStreamPacket(GNwPacket& packet) override;
    void OnSendWhileUnconnected() override;

    // The hand-shake.
    void SetKey(uint32_t key);
    void ConnectTCP();
    bool _ConnectUDPPort(bool rekey);
    bool ReadInfoBlock(bool rekey);
    bool AwaitConfirmation();
    Handle Greet(std::unique_ptr<GNwSocket> accepted);
    bool TakeNumber();
    void ReleaseNumber();
    Handle TakeConfirmed();
    bool HasLeftHandshake();

    // The UDP path.
    void ReceiveDatagram();
    void OnRegistration(uint32_t number, const GNwSockAddr& source) const;
    static void OnKeepAlive(uint32_t key, const GNwSockAddr& source);
    GNwTwinSocket* FindByUDPPeer(const GNwSockAddr& source);
    void TakeDatagramPacket(std::span<uint8_t> datagram);
    void KeepUDPAlive();
    void SendKey();
    void SendRegistration();

    GNwPacketCodec m_udpCodec{GNwUDPCipherParameters()};
    uint32_t m_uNumber = 0;
    uint32_t m_uKey = 0;
    std::optional<GNwSockAddr> m_peerUDPAddress;
    std::array<uint8_t, kInfoBlockSize> m_infoBlock{};
    int m_iInfoBytes = 0;
    GUtTimer m_keepAliveTimer;
    GUtTimer m_silenceTimer;
    Reconnection m_eReconnection = Reconnection::None;
    bool m_bUDPInUse = true;
    bool m_bServerSide = false;
    bool m_bEncrypt = true;

    // A listener's.
    int m_iUDPPort = 0;
    GUtR250 m_keyGenerator;
    std::vector<Handle> m_pending;
};
