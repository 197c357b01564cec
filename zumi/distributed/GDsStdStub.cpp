#include "zumi/distributed/GDsStdStub.h"

#include <utility>

#include "zumi/Utility/GUtLog.h"
#include "zumi/Utility/GUtSystem.h"
#include "zumi/distributed/GDsRouterSystem.h"
#include "zumi/distributed/GDsStdStubManager.h"
#include "zumi/distributed/GDsSystemMsgs.h"
#include "zumi/distributed/GDsTransportLayerLink.h"
#include "zumi/network/GNwNetwork.h"

using namespace GDsBase;

namespace {

constexpr int kPortBits = 16;
constexpr const char* kFilterWarning = "GDsStdStub::_RecvMsgFilter() warning !!";

bool IsForChannel(const GDsVirAddress& address) {
    return address.GetStubType() == 0 && address.GetChannelType() != 0;
}

}  // namespace

GDsStdStub::~GDsStdStub() {
    for (GDsVirStub* carried : m_virStubs) RemoveVirStub(carried);
}

bool GDsStdStub::IsLinkConnected() const {
    return m_pLink && m_pLink->IsConnected();
}

const GDsAddress& GDsStdStub::GetPeerAddress() const {
    return m_pLink ? m_pLink->GetPeerAddress() : GDsAddress::EmptyAddress();
}

const GDsAddress& GDsStdStub::GetLocalAddress() const {
    return m_pLink ? m_pLink->GetOwnAddress() : GDsAddress::EmptyAddress();
}

bool GDsStdStub::IsSendBufferFull() const {
    return !m_pLink || m_pLink->IsSendBufferFull();
}

int GDsStdStub::GetPendingPackets() const {
    return m_pLink ? m_pLink->GetPendingSendCount() : 0;
}

void GDsStdStub::AssignLink(GDsLinkHandle link) {
    m_pLink = std::move(link);
    if (m_pLink) {
        RefreshAddresses();
    } else {
        debug_out.Error("GDsStdStub::AssignLink() error !", "m_pLink should not be NULL");
    }
}

void GDsStdStub::RefreshAddresses() {
    // The socket does not know the second port, without which a twin link could never connect again.
    const GDsAddress peer = m_pLink->GetSocketPeerAddress();
    m_pLink->SetPeerAddress({peer.GetHost(), peer.GetPort(), m_pLink->GetPeerAddress().GetSecondPort()});
    m_pLink->SetOwnAddress(m_pLink->GetSocketLocalAddress());
}

void GDsStdStub::SetMsgFactory(GDsSerializableFactory* factory) {
    if (m_pLink) {
        m_pLink->SetMsgFactory(factory);
    } else {
        debug_out << "GDsStdStub::SetMsgFactory(), link is null, abort\n";
    }
}

void GDsStdStub::SetConnectInfo(const GDsAddress& target, const GDsConnectOptions& options, float timeoutSeconds,
                                bool timeoutOn) {
    GUtCheck(GetStubManager(), "GetStubManager()");
    if (GetPeerAddress() != target) Disconnect();
    if (m_pLink) m_pLink->SetPeerAddress(target);
    SetConnectOptions(options, timeoutSeconds, timeoutOn);
}

void GDsStdStub::SetLinkOption(bool on) {
    if (m_pLink) m_pLink->SetSocketFlag(on);
}

void GDsStdStub::SetRecvLatency(float highSeconds, float lowSeconds) {
    m_fLatencyHigh = highSeconds;
    m_fLatencyLow = lowSeconds;
}

bool GDsStdStub::InsertVirStub(GDsVirStub* stub) {
    if (!GUtCheck(stub, "pVirStub")) return false;
    const int channelID = m_channelIDs.Allocate();
    if (channelID == GDS_NULL) {
        debug_out.Warning("GDsStdStub::InsertVirStub()", "No free channel on %s#%d, %s refused", StubName(), StubID(),
                          stub->StubName());
        return false;
    }
    if (stub->m_pCarrier) stub->m_pCarrier->RemoveVirStub(stub);
    stub->m_pCarrier = this;
    stub->m_iChannelID = channelID;
    return m_virStubs.Insert(channelID, stub);
}

void GDsStdStub::RemoveVirStub(GDsVirStub* stub) {
    if (!GUtCheck(stub, "pVirStub") || stub->m_pCarrier != this) return;
    m_virStubs.Remove(std::exchange(stub->m_iChannelID, GDS_NULL));
    stub->m_pCarrier = nullptr;
}

bool GDsStdStub::_Send(GDsMsg& msg, bool guaranteed) {
    if (StubState() == GDS_SERVICE_DISCONNECTED) return false;
    if (!IsLinkConnected()) {
        if (StubState() != GDS_SERVICE_CONNECTING) Disconnect();
        return false;
    }
    // This is the last hop, so the peer must take the message as its own.
    if (msg.GetAddress().GetStubType() == StubType()) msg.GetAddress().ClearStub();
    return m_pLink->SendMsg(msg, guaranteed);
}

void GDsStdStub::Flush() {
    if (m_pLink && m_pLink->IsConnected() && !m_pLink->FlushAll()) debug_out.Warning("", "Sending message fail !");
}

void GDsStdStub::Run(int dueCount, float dt) {
    GDsStub::Run(dueCount, dt);
    if (StubState() == GDS_SERVICE_DISCONNECTED) return;
    m_fFlushTimer += dt;
    if (m_fFlushInterval <= m_fFlushTimer) {
        Flush();
        m_fFlushTimer = 0;
    }
}

void GDsStdStub::_RunAccepting(int dueCount, float dt) {
    GDsStub::_RunAccepting(dueCount, dt);
    if (StubState() == GDS_SERVICE_CONNECTING) Flush();
}

void GDsStdStub::_TryToConnect(int dueCount, float dt) {
    if (!GUtCheck(m_pLink, "m_pLink") || !m_pLink->IsPeerAddressUsable()) return;
    GDsStub::_TryToConnect(dueCount, dt);
    if (StubState() == GDS_SERVICE_CONNECTING_WAIT) Flush();
}

GUtIntTypeIntID GDsStdStub::MakeInnerID(int) const {
    const GDsAddress& peer = GetPeerAddress();
    const uint32_t ports = (static_cast<uint32_t>(peer.GetPort()) << kPortBits) + peer.GetSecondPort();
    return {static_cast<int32_t>(GDsAddress::ParseDottedQuad(peer.GetIP())), static_cast<int32_t>(ports)};
}

bool GDsStdStub::_OpenLink(bool linkOption, float seconds) {
    return m_pLink->Connect(/*noWait=*/true, seconds, linkOption, /*checkAddress=*/true);
}

void GDsStdStub::_OnLinkOpened() {
    RefreshAddresses();
}

void GDsStdStub::_CloseLink(bool notifyPeer) {
    if (!notifyPeer || !m_pLink) return;
    // The last messages are often the ones that say why.
    Flush();
    m_pLink->Disconnect();
}

void GDsStdStub::_RecvMsg() {
    if (!IsLinkConnected()) {
        DeliverAndDisconnect(GDsDisconnectReason::Unknown, true);
        return;
    }
    if (IsInLatencyPause()) return;
    while (_RecvOneMsg() && !ReportNetworkError()) continue;
    if (HasRecvMsgs()) ResetRecvTimers(false);
}

bool GDsStdStub::IsInLatencyPause() {
    if (m_fLatencyLow == 0) return false;
    if (m_bLatencyWaiting) {
        m_bLatencyWaiting = !m_latencyTimer.IsTimeUp();
        return m_bLatencyWaiting;
    }
    const float pause = GUtRandFloat(m_fLatencyLow, m_fLatencyHigh);
    m_latencyTimer = GUtTimer(pause);
    m_bLatencyWaiting = true;
    debug_out << "GDsStdStub::_RecvMsg(), simulate receive latency " << pause << "\n";
    return false;
}

// Answers whether there was a new error to report.
bool GDsStdStub::ReportNetworkError() {
    const int error = GNwNetwork::TakeLastError();
    const int before = std::exchange(m_iLastNetworkError, error);
    if (error == GNW_OK || error == before) return false;
    GDsMsgNetErrorMsg notice;
    notice.m_iErrorCode = error;
    Notify(notice);
    return true;
}

bool GDsStdStub::_RecvOneMsg() {
    if (!m_pLink->PrepareNextMsg()) return false;
    const GDsVirAddress& address = m_pLink->GetCurrentAddress();
    if (IsForChannel(address)) {
        RecvForChannel(address);
    } else if (address.GetStubType() != 0) {
        Forward(address);
    } else {
        RecvFor(*this);
    }
    return true;
}

GDsVirStubManager* GDsStdStub::FindChannelManager(const GDsVirAddress& address) const {
    const auto* manager = static_cast<GDsStdStubManager*>(GetStubManager());
    return manager->FindVirStubManager(address.GetChannelType());
}

void GDsStdStub::RecvForChannel(const GDsVirAddress& address) {
    const GDsVirStubManager* manager = FindChannelManager(address);
    if (GDsStub* receiver = manager ? manager->FindStubByRegID(address.GetChannelID()) : nullptr) {
        RecvFor(*receiver);
        return;
    }
    if (manager) {
        debug_out.Warning("GDsStdStub::_RecvMsg() warning !!", "Can't find the VirStub RegID(%d)",
                          address.GetChannelID());
    } else {
        debug_out.Warning(kFilterWarning, "Can't find the VirChannel connection type(%d), so filter this msg",
                          address.GetChannelType());
    }
    m_pLink->FinishMsg();
}

void GDsStdStub::Forward(const GDsVirAddress& address) {
    GDsRouterSystem* router = GetStubManager()->GetRouter();
    if (!router) {
        debug_out.Warning("", "stub - %s#%d receive a route message but there's no router system to route !",
                          StubName(), StubID());
    } else if (GDsStdStub* nextHop = router->FindNextHop(address); nextHop && nextHop->m_pLink) {
        m_pLink->ForwardCurrentMsg(*nextHop->m_pLink, nextHop->StubType());
    } else {
        debug_out << "Route message fail\n";
    }
    m_pLink->FinishMsg();
}

void GDsStdStub::RecvFor(GDsStub& receiver) {
    std::unique_ptr<GDsMsg> msg;
    if (GDsSerializableFactory* factory = receiver.GetStubManager()->GetMsgFactory(); GUtCheck(factory, "pFactory")) {
        bool error = false;
        msg = m_pLink->RecvMsgWithFactory(*factory, error);
    } else {
        m_pLink->FinishMsg();
    }
    if (!msg) {
        debug_out.Warning("GDsStdStub::_RecvMsg", "stub - %s#%d ConstructMsg fail!", receiver.StubName(),
                          receiver.StubID());
        return;
    }
    msg->SetAddress({});
    receiver.PushRecvMsg(std::move(msg));
}

GDsStdStub::Placement GDsStdStub::_RecvMsgFilter(std::unique_ptr<GDsMsg>& msg) {
    if (IsForChannel(msg->GetAddress())) {
        return PlaceOnChannel(std::move(msg)) ? Placement::VirtualStub : Placement::Gone;
    }
    if (msg->GetID() != ID_OF_GDsMsgRouteMsg) return Placement::Local;

    if (GDsRouterSystem* router = GetStubManager()->GetRouter()) {
        router->RouteMsg(*msg);
    } else {
        debug_out.Warning(kFilterWarning,
                          "stub - %s#%d receive a route message(VirAddr:%s) but there's no router system to route !",
                          StubName(), StubID(), msg->GetAddress().ToString().c_str());
    }
    msg.reset();
    return Placement::Gone;
}

bool GDsStdStub::PlaceOnChannel(std::unique_ptr<GDsMsg> msg) {
    const GDsVirAddress& address = msg->GetAddress();
    const GDsVirStubManager* manager = FindChannelManager(address);
    if (!manager) {
        debug_out.Warning(kFilterWarning, "Can't find the VirChannel connection type(%d), so filter this msg: %s",
                          address.GetChannelType(), msg->GetName());
        return false;
    }
    GDsVirStub* receiver = GDsVirStub::From(manager->FindStubByRegID(address.GetChannelID()));
    if (!receiver) {
        debug_out.Warning(kFilterWarning,
                          "Can't find the virtual channel ConID(StubRegID):%d in ConType:%d, so filter this msg: %s",
                          address.GetChannelID(), address.GetChannelType(), msg->GetName());
        return false;
    }
    receiver->PushRoutedMsg(std::move(msg));
    return true;
}
