// One connection as the messaging side sees it: messages are packed many to a packet on the way out and cut apart
// again on the way in. Links come from GDsTransportLayer::CreateLink() or Accept(), and go back through RecycleLink().
#pragma once

#include <memory>

#include "zumi/distributed/GDsAddress.h"
#include "zumi/distributed/GDsLinkProtocol.h"

class GDsMsg;
class GDsPacketReader;
class GDsPacketWriter;
class GDsSerializableFactory;
class GDsTransportLayer;
class GDsTransportLayerLinkImpl;
class GDsVirAddress;

class GDsTransportLayerLink {
public:
    GDsTransportLayerLink(GDsTransportLayer& layer, int protocol);
    // Over a connection that exists already.
    GDsTransportLayerLink(GDsTransportLayer& layer, int protocol, std::unique_ptr<GDsTransportLayerLinkImpl> impl);
    ~GDsTransportLayerLink();

    GDsTransportLayer& GetLayer() const { return m_layer; }
    int GetProtocol() const { return m_iProtocol; }

    // Packs the message and records its size on it. It leaves at the next flush, or when its packet is full.
    bool SendMsg(GDsMsg& msg, bool guaranteed);
    bool FlushAll();
    bool _SendingGuaranteedMsg();
    bool _SendingNonGuaranteedMsg();

    // Makes the next message current. Follow it with RecvMsgWithFactory(), RecvMsg() or FinishMsg().
    bool PrepareNextMsg();
    const GDsVirAddress& GetCurrentAddress() const;
    // Both build the current message and finish it. They give null, and set `error`, when it cannot be built.
    std::unique_ptr<GDsMsg> RecvMsgWithFactory(GDsSerializableFactory& factory, bool& error);
    // Uses the default factory, and wraps a message for another stub or a channel in a route message.
    std::unique_ptr<GDsMsg> RecvMsg(bool& error);
    void SetMsgFactory(GDsSerializableFactory* factory) { m_pFactory = factory; }
    // Copies the current message, undecoded, to another link. It stays current.
    bool ForwardCurrentMsg(GDsTransportLayerLink& destination, int destinationStubType);
    void FinishMsg();

    // Port 0 takes a free port, which GetSocketLocalAddress() then tells.
    bool BindAndListen(const GDsAddress& address);
    GDsTransportLayerLink* Accept();
    // To the peer address. Call it again until it answers true.
    bool Connect(bool noWait, float timeoutSeconds, bool logFailure, bool checkAddress);
    // When the peer closes, this stays true until its last message has been finished and a poll has followed.
    bool IsConnected() const;
    // Neither flushes, and both discard what was packed or is still unread.
    void Disconnect();
    void Reset();

    const GDsAddress& GetPeerAddress() const { return m_peerAddress; }
    const GDsAddress& GetOwnAddress() const { return m_ownAddress; }
    void SetPeerAddress(const GDsAddress& address) { m_peerAddress = address; }
    void SetOwnAddress(const GDsAddress& address) { m_ownAddress = address; }
    bool IsPeerAddressUsable() const { return IsUsable(m_peerAddress); }
    bool IsOwnAddressUsable() const { return IsUsable(m_ownAddress); }
    // The socket's two ends, without a second port; empty without a socket.
    GDsAddress GetSocketPeerAddress() const;
    GDsAddress GetSocketLocalAddress() const;

    void SetSocketFlag(bool on);
    bool GetSocketFlag() const;
    int GetSentCount() const;
    int GetFullCount() const;
    void ResetCounters();
    bool IsSendBufferFull() const;
    int GetPendingSendCount() const;
    int GetPendingRecvCount() const;

private:
    enum LinkType { GDS_TRANSPORT_LINKTYPE_NONE, GDS_TRANSPORT_LINKTYPE_ACCEPTOR, GDS_TRANSPORT_LINKTYPE_CONNECTOR };

    // Made on first use; null for a protocol that has none.
    GDsTransportLayerLinkImpl* Impl();
    bool IsUsable(const GDsAddress& address) const;
    template <class Write>
    bool _SendMsg(bool guaranteed, GDsMsg* msg, const Write& write, bool mayRepack = true);
    bool Flush(bool guaranteed);
    GDsPacketWriter& Writer(bool guaranteed) { return guaranteed ? *m_pGuaranteed : *m_pNonGuaranteed; }
    std::unique_ptr<GDsMsg> FinishBuiltMsg(std::unique_ptr<GDsMsg> msg, bool& error);
    void DiscardMessages();

    GDsTransportLayer& m_layer;
    int m_iProtocol;
    LinkType m_iLinkType = GDS_TRANSPORT_LINKTYPE_NONE;
    std::unique_ptr<GDsTransportLayerLinkImpl> m_pImpl;
    GDsAddress m_ownAddress;
    GDsAddress m_peerAddress;
    GDsSerializableFactory* m_pFactory = nullptr;
    std::unique_ptr<GDsPacketWriter> m_pGuaranteed;
    std::unique_ptr<GDsPacketWriter> m_pNonGuaranteed;
    std::unique_ptr<GDsPacketReader> m_pReader;
};
