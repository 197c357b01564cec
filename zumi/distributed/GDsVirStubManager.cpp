#include "zumi/distributed/GDsVirStubManager.h"

#include "zumi/Utility/GUtLog.h"
#include "zumi/distributed/GDsStdStubManager.h"
#include "zumi/distributed/GDsSystemMsgs.h"

namespace {

auto HasPeerAddress(const GDsVirAddress& address) {
    return
        [&address](GDsStub& stub) { return GDsVirStub::From(&stub)->GetPeerVirAddress().EqualsByChannelType(address); };
}

// A connected stub knows its peer in both forms: the one that it dialled, and the inner ID from the reply.
bool HasPeer(const GDsVirStub& stub, const GDsRouteIdentifyInfo& identity) {
    const GDsVirAddress& peer = stub.GetPeerVirAddress();
    if (peer.IsUseStubInnerID() == identity.UseInner()) return GDsRouteIdentifyInfo(peer) == identity;

    const GDsVirAddress& previous = stub.GetPreviousPeerVirAddress();
    if (!previous.IsAssigned(false)) {
        debug_out.Error("GDsVirStubManager::_OnRoutableStubChanged() error !",
                        "VirStub's peer addr: %s, peer addr2: %s, route identity info: %s", peer.ToString().c_str(),
                        previous.ToString().c_str(), identity.ToString().c_str());
        GUtAssert("pVirAddr->IsAssigned( false )");
        GUtCheck(previous.IsUseStubInnerID() == identity.UseInner(), "pVirAddr->IsUseStubInnerID() == id.UseInner()");
        return false;
    }
    return GDsRouteIdentifyInfo(previous) == identity;
}

}  // namespace

GDsVirStubManager::~GDsVirStubManager() {
    if (m_pStdManager) m_pStdManager->UnregisterVirStubManager(this);
}

void GDsVirStubManager::_OnRoutableStubChanged(const GDsRouteIdentifyInfo& identity, GDsRouteEvent event) {
    if (event != GDsRouteEvent::LinkRemoved) return;
    if (GetManagerType() == GDS_SM_TYPE_ACCEPTOR && !identity.UseInner()) return;

    for (const GUtWeak<GDsStub>& candidate : GetStubs()) {
        GDsVirStub* stub = GDsVirStub::From(candidate);
        if (!stub || !stub->GetPeerVirAddress().IsAssigned(false)) continue;
        // The peers of one manager are all of one type.
        if (stub->GetPeerVirAddress().GetStubType() != identity.GetStubType()) return;
        if (HasPeer(*stub, identity)) stub->DeliverAndDisconnect(GDsDisconnectReason::CannotRoute, false);
    }
}

GDsVirStub* GDsConnectorVirStubManager::ConnectTo(const GDsVirAddress& address, GDsStdStubManager* carriers,
                                                  const GDsConnectOptions& options) {
    if (!GUtCheck(carriers, "pStdStubManager") || !carriers->RegisterVirStubManager(GDsBase::GDS_NULL, this)) {
        return nullptr;
    }
    GDsVirStub* const existing = options.forceNew ? nullptr : FindStubByAddress(address);
    GDsVirStub* const stub = existing ? existing : CreateVirStub();
    if (!stub) return nullptr;
    stub->SetConnectInfo(address, options, m_fConnectingTimeout, m_bConnectingTimeoutOn);
    stub->Connect(existing && options.disconnectFirst);
    return stub;
}

GDsVirStub* GDsConnectorVirStubManager::FindStubByAddress(const GDsVirAddress& address) const {
    return GDsVirStub::From(FindLiveStub(HasPeerAddress(address)));
}

int GDsConnectorVirStubManager::CountTablesWithAddress(const GDsVirAddress& address) const {
    return CountTablesHolding(HasPeerAddress(address));
}

bool GDsAcceptorVirStubManager::Listen(const GDsVirAddress& address, GDsStdStubManager* carriers, bool force) {
    if (!GUtCheck(carriers, "pStdStubManager") || !carriers->RegisterVirStubManager(address.GetChannelType(), this)) {
        return false;
    }
    if (!force && m_pAcceptListener && m_listenAddress.EqualsByChannelType(address)) return true;

    // Requests go to the first registration ID, so nobody else may hold on to one.
    for (const GUtWeak<GDsStub>& stub : GetStubs()) RemoveStub(stub);
    m_pAcceptListener = CreateVirStub();
    GUtCheck(m_pAcceptListener->StubRegID() == GDS_MIN_STUB_REG_ID,
             "m_pAcceptListener->StubRegID() == GDS_MIN_STUB_REG_ID");
    m_listenAddress = address;
    m_listenAddress.SetChannel(address.GetChannelType(), m_pAcceptListener->StubRegID());
    m_pAcceptListener->m_replyAddress = m_listenAddress;
    return true;
}

void GDsAcceptorVirStubManager::InsertAccepted(const GDsVirAddress& address, GDsVirStub* stub) {
    if (!GUtCheck(stub, "pVirStub")) return;
    m_accepted[address] = stub;
    stub->m_pAcceptor = this;
    stub->m_acceptedFrom = address;
}

void GDsAcceptorVirStubManager::RemoveAccepted(const GDsVirAddress& address, GDsVirStub* stub) {
    if (!GUtCheck(stub, "pVirStub")) return;
    if (FindAccepted(address) == stub) m_accepted.erase(address);
    stub->m_pAcceptor = nullptr;
    stub->m_acceptedFrom = {};
}

GDsVirStub* GDsAcceptorVirStubManager::FindAccepted(const GDsVirAddress& address) const {
    const auto found = m_accepted.find(address);
    return found == m_accepted.end() ? nullptr : found->second.Get();
}

void GDsAcceptorVirStubManager::_UpdateConnecting(int dueCount, float dt) {
    _AcceptStubs();
    GDsVirStubManager::_UpdateConnecting(dueCount, dt);
}

void GDsAcceptorVirStubManager::_AcceptStubs() {
    if (!m_pAcceptListener) {
        debug_out << "GDsAcceptorVirStubManager::_AcceptStubs, m_pAcceptListener is NULL ..\n"
                  << "Please restart your program, or check your config \n";
        return;
    }
    while (const std::unique_ptr<GDsMsg> msg = m_pAcceptListener->PopRecvMsg()) {
        const auto* request = dynamic_cast<GDsMsgVirStubConnect*>(msg.get());
        if (!request || msg->GetID() != ID_OF_GDsMsgVirStubConnect) {
            debug_out.DisplayMsg(kNoBox, "Unhandle Message", "%s", msg->GetName());
            continue;
        }
        const GDsVirAddress& requester = request->m_replyAddress;
        if (FindAccepted(requester)) continue;

        if (GDsVirStub* stub = CreateVirStub()) {
            debug_out.DisplayMsg(kNoBox, "", "A virtual stub has being connected...Type:%d, ID:%d",
                                 requester.GetStubType(), requester.GetStubRegID());
            stub->AcceptFrom(requester, m_pAcceptListener);
            stub->Connect();
        }
        return;
    }
}
