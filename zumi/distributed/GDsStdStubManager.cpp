#include "zumi/distributed/GDsStdStubManager.h"

#include <utility>

#include "zumi/Utility/GUtLog.h"
#include "zumi/distributed/GDsTransportLayerLink.h"
#include "zumi/network/GNwNetwork.h"

using namespace GDsBase;

namespace {

GUtString IPOf(const GUtString& host) {
    return GDsAddress(host, 0).GetIP();
}

auto HasPeerIP(GUtString ip) {
    return [ip](GDsStub& stub) { return stub.GetPeerAddress().GetIP() == ip; };
}

}  // namespace

GDsStdStubManager::GDsStdStubManager(GDsSerializableFactory* factory, GDsMsgHandler* handler, int protocol,
                                     ManagerType managerType)
    : GDsStubManager(factory, handler, managerType, GDS_SM_CLS_TYPE_STD), m_iLinkProtocol(protocol) {}

GDsStdStubManager::~GDsStdStubManager() {
    for (GDsVirStubManager* carried : m_virManagers) UnregisterVirStubManager(carried);
}

void GDsStdStubManager::SetFlushInterval(float seconds, bool applyToExisting) {
    m_fFlushInterval = seconds;
    if (!applyToExisting) return;
    for (GDsStub* stub : GetLiveStubs()) GDsStdStub::From(stub)->SetFlushInterval(seconds);
}

void GDsStdStubManager::SetLinkOption(bool on, bool applyToExisting) {
    m_bLinkOption = on;
    if (!applyToExisting) return;
    for (GDsStub* stub : GetLiveStubs()) {
        if (stub->IsHandShaken()) GDsStdStub::From(stub)->SetLinkOption(on);
    }
}

GDsLinkHandle GDsStdStubManager::NewLink() const {
    return GDsLinkHandle(GDsTransportLayer::Instance().CreateLink(m_iLinkProtocol));
}

GDsStdStub* GDsStdStubManager::CreateStdStub(GDsLinkHandle link) {
    GDsStdStub* stub = GDsStdStub::From(CreateStub());
    if (!stub) return nullptr;
    stub->AssignLink(std::move(link));
    stub->SetMsgFactory(GetMsgFactory());
    if (GetLinkOption()) stub->SetLinkOption(true);
    stub->SetFlushInterval(m_fFlushInterval);
    return stub;
}

bool GDsStdStubManager::RegisterVirStubManager(int id, GDsVirStubManager* manager) {
    if (!GUtCheck(manager, "pVirStubManager")) return false;
    if (manager->m_pStdManager == this && (id == GDS_NULL || id == manager->m_iChannelType)) return true;
    if (id == GDS_NULL) id = m_virManagerIDs.Allocate();
    if (!GUtCheck(id != GDS_NULL, "iRegID")) return false;

    if (manager->m_pStdManager) manager->m_pStdManager->UnregisterVirStubManager(manager);
    if (GDsVirStubManager* replaced = FindVirStubManager(id)) {
        GUtWarnOfDuplicateKey();
        UnregisterVirStubManager(replaced);
    }
    manager->m_pStdManager = this;
    manager->m_iChannelType = id;
    return m_virManagers.Insert(id, manager);
}

void GDsStdStubManager::UnregisterVirStubManager(GDsVirStubManager* manager) {
    if (!GUtCheck(manager, "pVirStubManager") || manager->m_pStdManager != this) return;
    m_virManagers.Remove(std::exchange(manager->m_iChannelType, GDS_NULL));
    manager->m_pStdManager = nullptr;
}

GDsStdStub* GDsConnectorStdStubManager::ConnectTo(const GDsAddress& address, const GDsConnectOptions& options) {
    GDsStdStub* const existing = options.forceNew ? nullptr : FindStubByAddress(address);
    GDsStdStub* const stub = existing ? existing : CreateStdStub(NewLink());
    if (!stub) return nullptr;
    stub->SetConnectInfo(address, options, m_fConnectingTimeout, m_bConnectingTimeoutOn);
    stub->Connect(existing && options.disconnectFirst);
    return stub;
}

GDsStdStub* GDsConnectorStdStubManager::FindStubByAddress(const GDsAddress& address) const {
    return GDsStdStub::From(FindLiveStub([&address](GDsStub& stub) { return stub.GetPeerAddress() == address; }));
}

bool GDsAcceptorStdStubManager::Listen(const GDsAddress& address, bool force) {
    if (!force && m_pListenerLink && address == m_listenAddress) return true;
    DisconnectAll();
    m_pListenerLink = NewLink();
    m_listenAddress = address;
    if (!m_pListenerLink->BindAndListen(address)) m_pListenerLink.reset();
    return m_pListenerLink != nullptr;
}

GDsAddress GDsAcceptorStdStubManager::GetListenAddress() const {
    if (!m_pListenerLink) {
        debug_out << "Warning, GDsAcceptorStdStubManager::GetListenAddress(), getting address when link not "
                     "initialized, address might be incorrect\n";
        return m_listenAddress;
    }
    const GDsAddress bound = m_pListenerLink->GetSocketLocalAddress();
    return {bound.GetHost(), bound.GetPort(), m_listenAddress.GetSecondPort()};
}

void GDsAcceptorStdStubManager::_UpdateConnecting(int dueCount, float dt) {
    _AcceptStubs();
    GDsStdStubManager::_UpdateConnecting(dueCount, dt);
}

void GDsAcceptorStdStubManager::_AcceptStubs() {
    if (!m_pListenerLink) {
        debug_out << "GDsAcceptorStdStubManager::_AcceptStubs, m_pListenerLink is NULL ..\n"
                  << "Please restart your program, or check your config \n";
        return;
    }
    for (int accepted = 0; accepted < kAcceptsPerPass; ++accepted) {
        GDsLinkHandle link(m_pListenerLink->Accept());
        if (!link) return;
        if (GDsStdStub* stub = CreateStdStub(std::move(link))) stub->Connect();
    }
    debug_out.Warning("GDsAcceptorStdStubManager::_AcceptStubs",
                      "Accept more than listen queue size, skip until next frame");
}

GDsStdStub* GDsAcceptorStdStubManager::FindStubByHost(const GUtString& host) const {
    return GDsStdStub::From(FindLiveStub(HasPeerIP(IPOf(host))));
}

int GDsAcceptorStdStubManager::CountStubsByHost(const GUtString& host) const {
    const auto fromHost = HasPeerIP(IPOf(host));
    // A running peer on this machine may have come in through its outward address.
    const auto fromSameHost = HasPeerIP(IPOf(host == "127.0.0.1" ? GNwNetwork::GetLocalHostName() : host));
    int count = 0;
    for (GDsStub* stub : GetLiveStubs()) {
        if (fromHost(*stub) || (stub->StubState() == GDS_SERVICE_RUNNING && fromSameHost(*stub))) ++count;
    }
    return count;
}

bool GDsAcceptorStdStubManager::IsHostInSeveralTables(const GUtString& host) const {
    return CountTablesHolding(HasPeerIP(IPOf(host))) > 1;
}
