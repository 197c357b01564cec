// A stub whose link is a channel through a standard stub, its carrier, to a peer behind a routing process. The router
// chooses the carrier.
#pragma once

#include "zumi/distributed/GDsRouteIdentifyInfo.h"
#include "zumi/distributed/GDsStub.h"

class GDsAcceptorVirStubManager;
class GDsSerializableFactory;
class GDsStdStub;
class GDsStdStubManager;
class GDsVirStubManager;

class GDsVirStub : public GDsStub {
public:
    ~GDsVirStub() override;

    // Null for a null or standard stub.
    static GDsVirStub* From(GDsStub* stub) { return dynamic_cast<GDsVirStub*>(stub); }

    ClassType ClsType() const override { return GDS_STUB_CLS_TYPE_VIR; }
    bool IsLinkConnected() const override { return m_bChannelOpen; }
    const GDsAddress& GetPeerAddress() const override;
    const GDsAddress& GetLocalAddress() const override;
    bool IsSendBufferFull() const override;
    int GetPendingPackets() const override;

    void Run(int dueCount, float dt) override;
    void _RunAccepting(int dueCount, float dt) override;
    void _TryToConnect(int dueCount, float dt) override;

    GDsStdStub* GetCarrier() const { return m_pCarrier; }
    // Where its messages go. The acceptor's reply replaces the address that was dialled, which becomes the previous.
    const GDsVirAddress& GetPeerVirAddress() const { return m_peerAddress; }
    const GDsVirAddress& GetPreviousPeerVirAddress() const { return m_previousPeerAddress; }
    // How the peer reaches this stub.
    const GDsVirAddress& GetReplyAddress() const { return m_replyAddress; }
    GDsRouteIdentifyInfo GetRouteIdentity() const { return GDsRouteIdentifyInfo(m_peerAddress); }
    GDsSerializableFactory* GetMsgFactory() const;

    void SetConnectInfo(const GDsVirAddress& target, const GDsConnectOptions& options, float timeoutSeconds,
                        bool timeoutOn);
    void AcceptFrom(const GDsVirAddress& requester, GDsVirStub* listener);
    // Has the application's router find the peer. Call it again after moving to an application with another router.
    void RequestRoute();
    // False when the router knows no way. After true it still lacks a carrier when that one has no channel free.
    bool FindCarrier();
    // Unwraps a route message, and queues the result.
    void PushRoutedMsg(std::unique_ptr<GDsMsg> msg);
    // Works while the channel is closed, too.
    bool _SendRaw(GDsMsg& msg, bool guaranteed);

protected:
    bool _Send(GDsMsg& msg, bool guaranteed) override { return m_bChannelOpen && _SendRaw(msg, guaranteed); }
    GUtIntTypeIntID MakeInnerID(int peerRegID) const override;
    void _RecvMsg() override;
    bool _OpenLink(bool linkOption, float seconds) override;
    void _CloseLink(bool notifyPeer) override;

private:
    friend class GDsStdStub;
    friend class GDsVirStubManager;
    friend class GDsAcceptorVirStubManager;

    enum class Attachment { Unchanged, Attached, Failed };

    GDsVirStubManager* VirManager() const;
    GDsStdStubManager* Carriers() const;
    void AimAtListener();
    Attachment AttachToCarrier();
    void TakeAcceptReply();

    GUtWeak<GDsStdStub> m_pCarrier;
    int m_iChannelID = GDsBase::GDS_NULL;
    GDsVirAddress m_peerAddress;
    GDsVirAddress m_previousPeerAddress;
    GDsVirAddress m_replyAddress;
    GUtWeak<GDsAcceptorVirStubManager> m_pAcceptor;
    GDsVirAddress m_acceptedFrom;
    bool m_bChannelOpen = false;
};
