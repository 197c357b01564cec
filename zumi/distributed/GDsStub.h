// This process's end of one logical connection: its identity, hand-shake, keep-alive and time-outs. A stub manager
// makes it, drives it and deletes it at the end of the pass in which it disconnects, so hold it in a GUtWeak.
#pragma once

#include <deque>
#include <memory>

#include "zumi/Utility/GUtWeak.h"
#include "zumi/distributed/GDsAddress.h"
#include "zumi/distributed/GDsMsg.h"

class GDsStubManager;
struct GDsMsgStubConnectChecking;
struct GDsMsgStubConnectSetting;

class GDsStub : public GUtWeakTarget {
public:
    enum ClassType { GDS_STUB_CLS_TYPE_NONE, GDS_STUB_CLS_TYPE_STD, GDS_STUB_CLS_TYPE_VIR };

    // In seconds.
    static constexpr float kPingInterval = 201;
    static constexpr float kReconnectInterval = 3;
    static constexpr float kDefaultConnectingTimeout = 1200;
    // Every new stub copies it.
    static inline float s_fRecvTimeout = 21600;

    GDsStub() = default;
    GDsStub(const GDsStub&) = delete;
    GDsStub& operator=(const GDsStub&) = delete;
    ~GDsStub() override;

    virtual ClassType ClsType() const { return GDS_STUB_CLS_TYPE_NONE; }
    // GDsStubT supplies these two.
    virtual const char* StubName() const = 0;
    virtual int StubType() const = 0;

    // The message is written at once and stays the caller's. It works from the hand-shake on, without a stub ID.
    bool Send(GDsMsg& msg, bool guaranteed = true) { return _Send(msg, guaranteed); }
    bool Send(GDsMsg&& msg, bool guaranteed = true) { return _Send(msg, guaranteed); }
    virtual bool IsLinkConnected() const = 0;
    // Of the transport link; for a virtual stub, of its carrier's. Without one: empty, empty, true and 0.
    virtual const GDsAddress& GetPeerAddress() const { return GDsAddress::EmptyAddress(); }
    virtual const GDsAddress& GetLocalAddress() const { return GDsAddress::EmptyAddress(); }
    virtual bool IsSendBufferFull() const { return true; }
    virtual int GetPendingPackets() const { return 0; }

    // The layer above names the peer with SetStubID(), and then sets GDS_SERVICE_RUNNING.
    int StubID() const { return m_iStubID; }
    void SetStubID(int id);
    GDsBase::ServiceState StubState() const { return m_eState; }
    void SetStubState(GDsBase::ServiceState state);
    // Its number within its manager.
    int StubRegID() const { return m_iStubRegID; }
    // Agreed in the hand-shake, and the same at both ends.
    GUtIntTypeIntID StubInnerID() const { return m_innerID; }
    int PeerStubType() const { return m_iPeerStubType; }
    GDsStubManager* GetStubManager() const { return m_pManager; }
    bool IsHandShaken() const { return m_eState >= GDsBase::GDS_SERVICE_CONNECTED; }
    bool IsRoutable() const { return IsHandShaken() && IsLinkConnected(); }

    void Connect(bool disconnectFirst = false);
    // After a delay the reason is always CountDown.
    void Disconnect(GDsDisconnectReason reason = GDsDisconnectReason::Unknown, float delaySeconds = 0,
                    bool notifyPeer = true);

    // The connecting time-out.
    void SetTimeLimit(float seconds) { m_fConnectingTimeout = seconds; }
    void EnableConnectingTimeout(bool on);
    void ClearConnectingTimer() { m_fConnectingTimer = 0; }
    void ResetRecvTimers(bool alsoPing);
    void ResetDelayedDisconnect();

    void PushRecvMsg(std::unique_ptr<GDsMsg> msg);
    // The oldest, or null.
    std::unique_ptr<GDsMsg> PopRecvMsg();

    // One pass: of a hand-shaken stub, of an accepted one before that, and of a connecting one before that.
    virtual void Run(int dueCount, float dt);
    virtual void _RunAccepting(int dueCount, float dt);
    virtual void _TryToConnect(int dueCount, float dt);

protected:
    virtual bool _Send(GDsMsg& msg, bool guaranteed) = 0;
    virtual GUtIntTypeIntID MakeInnerID(int peerRegID) const = 0;
    // Moves what has arrived into the queue.
    virtual void _RecvMsg() = 0;
    // True once the link is open.
    virtual bool _OpenLink(bool linkOption, float seconds) = 0;
    virtual void _OnLinkOpened() {}
    virtual void _CloseLink(bool notifyPeer) = 0;

    void SetConnectOptions(const GDsConnectOptions& options, float timeoutSeconds, bool timeoutOn);
    // Hands the queue to the manager.
    void DeliverRecvMsgs();
    // The peer's last words come before the news that it is gone.
    void DeliverAndDisconnect(GDsDisconnectReason reason, bool notifyPeer);
    bool HasRecvMsgs() const { return !m_recvMsgs.empty(); }
    void Notify(GDsMsg& msg);

private:
    friend class GDsStubManager;

    static constexpr float kTimerOff = -1;

    bool AdvanceConnectingTimer(float dt);
    void TryToOpenLink(float dt);
    void SendChecking();
    void RunHandShake();
    void OnChecking(const GDsMsgStubConnectChecking& checking);
    void OnSetting(const GDsMsgStubConnectSetting& setting);
    void FinishHandShake();
    void RunTimers(float dt);

    std::deque<std::unique_ptr<GDsMsg>> m_recvMsgs;
    GDsStubManager* m_pManager = nullptr;
    GUtIntTypeIntID m_innerID;
    int m_iStubID = GDsBase::GDS_NULL;
    int m_iStubRegID = GDsBase::GDS_NULL;
    GDsBase::ServiceState m_eState = GDsBase::GDS_SERVICE_DISCONNECTED;
    int m_iPeerStubType = 0;
    float m_fRecvTimeout = s_fRecvTimeout;
    float m_fRecvTimer = 0;
    float m_fPingTimer = 0;
    float m_fDisconnectDelay = kTimerOff;
    float m_fDisconnectCountdown = 0;
    float m_fReconnectTimer = 0;
    float m_fConnectingTimer = 0;
    float m_fConnectingTimeout = kDefaultConnectingTimeout;
    GDsConnectOptions m_options{.reconnectAfterLoss = true, .retry = true};
    bool m_bClosingLink = false;
    bool m_bDelivering = false;
};

// Gives a stub class its type and name: `class ClientStub : public GDsStubT<ClientStub, 237, GDsStdStub> {};`
template <class Derived, int Type, class Base>
class GDsStubT : public Base {
public:
    static constexpr int kStubType = Type;

    const char* StubName() const override { return GDsClassName<Derived>(); }
    int StubType() const override { return Type; }
};
