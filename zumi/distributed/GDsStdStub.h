// A stub over one transport link. What the link receives goes to this stub, to a virtual stub that it carries, or
// through the router to another stub's link.
#pragma once

#include "zumi/Utility/GUtSafeMapIDAllocator.h"
#include "zumi/Utility/GUtTimer.h"
#include "zumi/distributed/GDsStub.h"
#include "zumi/distributed/GDsTransportLayer.h"
#include "zumi/distributed/GDsVirStub.h"

class GDsSerializableFactory;

class GDsStdStub : public GDsStub {
public:
    static constexpr int kMaxVirStubs = 1000;

    ~GDsStdStub() override;

    // Null for a null or virtual stub.
    static GDsStdStub* From(GDsStub* stub) { return dynamic_cast<GDsStdStub*>(stub); }

    ClassType ClsType() const override { return GDS_STUB_CLS_TYPE_STD; }
    bool IsLinkConnected() const override;
    const GDsAddress& GetPeerAddress() const override;
    const GDsAddress& GetLocalAddress() const override;
    bool IsSendBufferFull() const override;
    int GetPendingPackets() const override;

    void Run(int dueCount, float dt) override;
    void _RunAccepting(int dueCount, float dt) override;
    void _TryToConnect(int dueCount, float dt) override;

    void AssignLink(GDsLinkHandle link);
    // The link has the counters and controls.
    GDsTransportLayerLink* GetLink() const { return m_pLink.get(); }
    GDsLinkHandle TakeLink() { return std::move(m_pLink); }
    void SetMsgFactory(GDsSerializableFactory* factory);
    void SetConnectInfo(const GDsAddress& target, const GDsConnectOptions& options, float timeoutSeconds,
                        bool timeoutOn);
    // With 0 the link is flushed on every pass.
    void SetFlushInterval(float seconds) { m_fFlushInterval = seconds; }
    void SetLinkOption(bool on);
    // Simulates a slow line by pausing between receives. A low of 0 switches it off.
    void SetRecvLatency(float highSeconds, float lowSeconds);

    // False when every channel ID is taken.
    bool InsertVirStub(GDsVirStub* stub);
    void RemoveVirStub(GDsVirStub* stub);

    enum class Placement { Gone, VirtualStub, Local };
    // Places a message that is already built. Only a Local one is left with the caller.
    Placement _RecvMsgFilter(std::unique_ptr<GDsMsg>& msg);

protected:
    bool _Send(GDsMsg& msg, bool guaranteed) override;
    GUtIntTypeIntID MakeInnerID(int peerRegID) const override;
    void _RecvMsg() override;
    bool _OpenLink(bool linkOption, float seconds) override;
    void _OnLinkOpened() override;
    void _CloseLink(bool notifyPeer) override;

private:
    void RefreshAddresses();
    void Flush();
    bool IsInLatencyPause();
    bool _RecvOneMsg();
    void RecvForChannel(const GDsVirAddress& address);
    void Forward(const GDsVirAddress& address);
    void RecvFor(GDsStub& receiver);
    bool ReportNetworkError();
    GDsVirStubManager* FindChannelManager(const GDsVirAddress& address) const;
    bool PlaceOnChannel(std::unique_ptr<GDsMsg> msg);

    GUtSafePtrMap<int, GDsVirStub> m_virStubs{kBorrowsElements};
    GUtSafeMapIDAllocator<GDsVirStub> m_channelIDs{&m_virStubs, 1, kMaxVirStubs, GDsBase::GDS_NULL};
    GDsLinkHandle m_pLink;
    float m_fFlushInterval = 0;
    float m_fFlushTimer = 0;
    GUtTimer m_latencyTimer;
    float m_fLatencyLow = 0;
    float m_fLatencyHigh = 0;
    bool m_bLatencyWaiting = false;
    int m_iLastNetworkError = 0;
};
