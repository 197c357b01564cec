// A transport link's way to its socket, one class for each protocol. The socket is made on the first bind or connect,
// and given up when an attempt has failed, so that the next one starts afresh.
#pragma once

#include "zumi/distributed/GDsAddress.h"
#include "zumi/network/GNwTCPSocket.h"
#include "zumi/network/GNwTwinSocket.h"

class GDsTransportLayerLinkImpl {
public:
    using Ptr = std::unique_ptr<GDsTransportLayerLinkImpl>;

    // Null, with a report, for any protocol but TCP and twin.
    static Ptr Construct(int protocol);
    virtual ~GDsTransportLayerLinkImpl() = default;

    bool Send(GNwPacketPtr packet, GNwPacketType type);
    GNwPacketPtr Recv();

    bool BindAndListen(const GDsAddress& address);
    Ptr Accept();
    // True once connected.
    bool Connect(const GDsAddress& address, bool noWait, float timeoutSeconds, bool logFailure, bool checkAddress);
    bool IsConnected() const { return Socket() && Socket()->IsConnected(); }
    void Disconnect();
    void Reset();

    // Without a socket these are empty, 0 or false.
    GDsAddress GetPeerAddress() const;
    GDsAddress GetLocalAddress() const;
    void SetSocketFlag(bool on);
    bool GetSocketFlag() const { return Socket() && Socket()->GetLinkFlag(); }
    int GetSentCount() const { return Socket() ? Socket()->GetSentPacketCount() : 0; }
    int GetFullCount() const { return Socket() ? Socket()->GetCounters().fullPasses : 0; }
    // Nothing counts here.
    int GetSpareCounter() const { return 0; }
    void ResetCounters();
    bool IsSendBufferFull() const { return Socket() && Socket()->IsSendBufferFull(); }
    int GetPendingSendCount() const { return Socket() ? Socket()->GetSendQueueCount() : 0; }
    int GetPendingRecvCount() const { return Socket() ? Socket()->GetReceiveQueueCount() : 0; }

private:
    virtual bool IsTwin() const = 0;
    virtual _GNwSocketBase* Socket() const = 0;
    virtual void ReleaseSocket() = 0;
    // Both make the socket.
    virtual bool StartListening(const GDsAddress& address) = 0;
    virtual void StartConnecting(const GDsAddress& address, bool wait, float timeoutSeconds, bool logFailure) = 0;
    virtual Ptr AcceptSocket() = 0;
};

template <class SocketClass>
class GDsTransportLayerLinkImplT final : public GDsTransportLayerLinkImpl {
public:
    explicit GDsTransportLayerLinkImplT(GNwHandle<SocketClass> socket = nullptr) : m_pSocket(std::move(socket)) {}

private:
    static constexpr bool kIsTwin = std::is_same_v<SocketClass, GNwTwinSocket>;

    bool IsTwin() const override { return kIsTwin; }
    _GNwSocketBase* Socket() const override { return m_pSocket.get(); }
    void ReleaseSocket() override { m_pSocket.reset(); }

    bool StartListening(const GDsAddress& address) override {
        m_pSocket = SocketClass::Create();
        m_pSocket->SetReuseAddress();
        bool bound = false;
        if constexpr (kIsTwin) {
            bound = m_pSocket->Bind(address.GetIP().c_str(), address.GetPort(), address.GetSecondPort());
        } else {
            bound = m_pSocket->Bind(address.GetIP().c_str(), address.GetPort());
        }
        return bound && m_pSocket->Listen() == GNW_OK;
    }
    void StartConnecting(const GDsAddress& address, bool wait, float timeoutSeconds, bool logFailure) override {
        m_pSocket = SocketClass::Create();
        m_pSocket->Connect(address.GetIP().c_str(), address.GetPort(), timeoutSeconds, wait, logFailure);
    }
    Ptr AcceptSocket() override {
        GNwHandle<SocketClass> accepted = m_pSocket->Accept();
        return accepted ? std::make_unique<GDsTransportLayerLinkImplT>(std::move(accepted)) : nullptr;
    }

    GNwHandle<SocketClass> m_pSocket;
};

using GDsTransportLayerLinkTCPImpl = GDsTransportLayerLinkImplT<GNwTCPSocket>;
using GDsTransportLayerLinkTwinImpl = GDsTransportLayerLinkImplT<GNwTwinSocket>;
