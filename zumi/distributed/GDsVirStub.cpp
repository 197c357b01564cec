#include "zumi/distributed/GDsVirStub.h"

#include <utility>

#include "zumi/Utility/GUtAssert.h"
#include "zumi/distributed/GDsRouterSystem.h"
#include "zumi/distributed/GDsStdStubManager.h"
#include "zumi/distributed/GDsSystemMsgs.h"

GDsVirStub::~GDsVirStub() {
    if (m_pCarrier) m_pCarrier->RemoveVirStub(this);
    if (m_pAcceptor) m_pAcceptor->RemoveAccepted(m_acceptedFrom, this);
}

const GDsAddress& GDsVirStub::GetPeerAddress() const {
    return m_pCarrier ? m_pCarrier->GetPeerAddress() : GDsAddress::EmptyAddress();
}

const GDsAddress& GDsVirStub::GetLocalAddress() const {
    return m_pCarrier ? m_pCarrier->GetLocalAddress() : GDsAddress::EmptyAddress();
}

bool GDsVirStub::IsSendBufferFull() const {
    return !m_pCarrier || m_pCarrier->IsSendBufferFull();
}

int GDsVirStub::GetPendingPackets() const {
    return m_pCarrier ? m_pCarrier->GetPendingPackets() : 0;
}

GDsSerializableFactory* GDsVirStub::GetMsgFactory() const {
    return GetStubManager() ? GetStubManager()->GetMsgFactory() : nullptr;
}

GDsVirStubManager* GDsVirStub::VirManager() const {
    return static_cast<GDsVirStubManager*>(GetStubManager());
}

GDsStdStubManager* GDsVirStub::Carriers() const {
    return VirManager() ? VirManager()->GetStdStubManager() : nullptr;
}

void GDsVirStub::SetConnectInfo(const GDsVirAddress& target, const GDsConnectOptions& options, float timeoutSeconds,
                                bool timeoutOn) {
    m_peerAddress = target;
    AimAtListener();
    SetConnectOptions(options, timeoutSeconds, timeoutOn);
    RequestRoute();
}

void GDsVirStub::AimAtListener() {
    m_peerAddress.SetChannel(m_peerAddress.GetChannelType(), GDS_MIN_STUB_REG_ID);
}

void GDsVirStub::AcceptFrom(const GDsVirAddress& requester, GDsVirStub* listener) {
    GUtCheck(listener, "pAcceptedVirStub");
    m_peerAddress = requester;
    if (auto* acceptor = dynamic_cast<GDsAcceptorVirStubManager*>(VirManager())) {
        acceptor->InsertAccepted(requester, this);
    }
    RequestRoute();
}

void GDsVirStub::RequestRoute() {
    GDsRouterSystem* router = GetStubManager() ? GetStubManager()->GetRouter() : nullptr;
    if (router) router->RequestRoute(GetRouteIdentity(), Carriers());
}

bool GDsVirStub::FindCarrier() {
    GDsRouterSystem* router = Carriers() ? Carriers()->GetRouter() : nullptr;
    GDsStdStub* nextHop = router ? router->GetNextHopStub(GetRouteIdentity()) : nullptr;
    if (nextHop) nextHop->InsertVirStub(this);
    return nextHop != nullptr;
}

// For a stub before its hand-shake. A carrier that is found but of no use disconnects it.
GDsVirStub::Attachment GDsVirStub::AttachToCarrier() {
    if (m_pCarrier || !FindCarrier()) return Attachment::Unchanged;
    if (!m_pCarrier || !m_pCarrier->IsRoutable()) {
        _CloseLink(false);
        Disconnect();
        return Attachment::Failed;
    }
    // The routing process knows this end by the type and inner ID of its own stub.
    m_replyAddress.SetStub(m_pCarrier->PeerStubType(), m_pCarrier->StubInnerID());
    m_replyAddress.SetChannel(VirManager()->GetChannelType(), StubRegID());
    return Attachment::Attached;
}

void GDsVirStub::Run(int dueCount, float dt) {
    if (!m_pCarrier) FindCarrier();
    if (m_pCarrier && m_pCarrier->IsRoutable()) {
        GDsStub::Run(dueCount, dt);
    } else {
        DeliverAndDisconnect(GDsDisconnectReason::StubLost, false);
    }
}

void GDsVirStub::_RunAccepting(int dueCount, float dt) {
    if (AttachToCarrier() == Attachment::Attached) {
        m_bChannelOpen = true;
        GDsMsgVirStubAcceptConnect reply;
        reply.m_replyAddress = m_replyAddress;
        _SendRaw(reply, true);
    }
    if (m_bChannelOpen) GDsStub::_RunAccepting(dueCount, dt);
}

void GDsVirStub::_TryToConnect(int dueCount, float dt) {
    // The reply address dies with the carrier's connection, so what was begun over it starts again.
    if (!m_pCarrier || !m_pCarrier->IsRoutable()) _CloseLink(false);
    if (AttachToCarrier() == Attachment::Failed) return;
    if (!m_bChannelOpen) TakeAcceptReply();
    GDsStub::_TryToConnect(dueCount, dt);
}

void GDsVirStub::TakeAcceptReply() {
    while (const std::unique_ptr<GDsMsg> msg = PopRecvMsg()) {
        const auto* reply = dynamic_cast<GDsMsgVirStubAcceptConnect*>(msg.get());
        if (!reply) continue;
        m_previousPeerAddress = std::exchange(m_peerAddress, reply->m_replyAddress);
        m_bChannelOpen = true;
    }
}

void GDsVirStub::PushRoutedMsg(std::unique_ptr<GDsMsg> msg) {
    GDsSerializableFactory* factory = GetMsgFactory();
    if (!GUtCheck(factory, "pFactory")) return;
    if (auto inner = GDsRouterSystem::UnPackMsg(std::move(msg), *factory)) PushRecvMsg(std::move(inner));
}

bool GDsVirStub::_SendRaw(GDsMsg& msg, bool guaranteed) {
    if (!m_pCarrier) return false;
    // The caller may send the same message through another stub next.
    const GDsVirAddress callers = std::exchange(msg.GetAddress(), m_peerAddress);
    const bool sent = m_pCarrier->Send(msg, guaranteed);
    msg.SetAddress(callers);
    return sent;
}

GUtIntTypeIntID GDsVirStub::MakeInnerID(int peerRegID) const {
    static_assert(GDS_MAX_STUB_REG_ID_LEN * 2 <= 32);
    return {static_cast<int32_t>((static_cast<uint32_t>(peerRegID) << GDS_MAX_STUB_REG_ID_LEN) + StubRegID()), 0};
}

void GDsVirStub::_RecvMsg() {
    // The carrier has filled the queue already.
    if (HasRecvMsgs()) ResetRecvTimers(false);
}

bool GDsVirStub::_OpenLink(bool, float) {
    GDsMsgVirStubConnect request;
    request.m_replyAddress = m_replyAddress;
    return m_replyAddress.IsAssigned(true) && _SendRaw(request, true);
}

void GDsVirStub::_CloseLink(bool notifyPeer) {
    if (GDsMsgStubDisconnect request; notifyPeer) _SendRaw(request, true);
    m_bChannelOpen = false;
    AimAtListener();
    if (m_pCarrier) m_pCarrier->RemoveVirStub(this);
}
