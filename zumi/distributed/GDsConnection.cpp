#include "zumi/distributed/GDsConnection.h"

#include "zumi/Utility/GUtLog.h"
#include "zumi/distributed/GDsApp.h"

namespace {

constexpr const char* kNoConnector = "m_pConnector && \"Insert connect info. but m_pConnector=NULL\"";

template <class Address>
constexpr const char* kNoAcceptAddress = "GetAcceptInfo()->GetAddr() != GDsAddress()";
template <>
constexpr const char* kNoAcceptAddress<GDsVirAddress> = "GetAcceptInfo()->GetAddr() != GDsVirAddress()";

bool RetrieveError(const char* text) {
    debug_out.DisplayMsg(kShowBox, GUtLogType::Error, "GDsConnectionT::RetrieveConnecionInfo() Error !", "%s", text);
    return false;
}

}  // namespace

template <class A, class C, class Address>
bool GDsConnectionT<A, C, Address>::Initialize(GDsConnectionMode mode, GDsApp* app) {
    GUtCheck(app, "pApp");
    GUtCheck(mode != GDS_CON_UNDEFINED, "eConnectionMode != GDS_CON_UNDEFINED");
    m_pApp = app;
    m_eMode = mode;
    if (_CheckInit(false)) return true;

    if (mode == GDS_CON_ACCEPT) {
        _CreateAcceptor();
    } else {
        _CreateConnector();
    }
    return true;
}

template <class A, class C, class Address>
void GDsConnectionT<A, C, Address>::_CreateAcceptor() {
    _DestroyManagers();
    m_pAcceptor = _CreateAcceptorManager();
    SetUpManager(*m_pAcceptor);
}

template <class A, class C, class Address>
void GDsConnectionT<A, C, Address>::_CreateConnector() {
    _DestroyManagers();
    m_pConnector = _CreateConnectorManager();
    SetUpManager(*m_pConnector);
}

template <class A, class C, class Address>
void GDsConnectionT<A, C, Address>::_DestroyManagers() {
    m_pAcceptor.reset();
    m_pConnector.reset();
}

template <class A, class C, class Address>
void GDsConnectionT<A, C, Address>::SetUpManager(GDsStubManager& manager) {
    manager.SetActive(false);
    manager.SetConnectionType(GetConnectionType());
    if (m_pApp) RegisterManager(manager);
}

template <class A, class C, class Address>
void GDsConnectionT<A, C, Address>::RegisterManager(GDsStubManager& manager) {
    manager.SetMsgFactory(m_pApp->GetMsgFactory());
    manager.SetMsgHandler(m_pApp.Get());
    m_pApp->RegisterStubManager(&manager);
}

template <class A, class C, class Address>
void GDsConnectionT<A, C, Address>::MoveTo(GDsApp& app) {
    m_pApp = &app;
    GDsStubManager* manager = GetStubManager();
    if (!manager) return;
    if (GDsApp* previous = manager->GetParentApp()) previous->UnregisterStubManager(manager);
    RegisterManager(*manager);
}

template <class A, class C, class Address>
bool GDsConnectionT<A, C, Address>::_CheckInit(bool log) const {
    const bool noAcceptor = m_eMode == GDS_CON_ACCEPT && !m_pAcceptor;
    if (!noAcceptor && (m_eMode != GDS_CON_CONNECT || m_pConnector)) return true;
    if (log) {
        debug_out.DisplayMsg(kShowBox, GUtLogType::Error, "GDsConnectionT::_CheckInit() Error !", "%s",
                             noAcceptor ? "Acceptor not initialized" : "Connector not initialized");
    }
    return false;
}

template <class A, class C, class Address>
GDsStubManager* GDsConnectionT<A, C, Address>::GetStubManager() const {
    if (m_pConnector) return m_pConnector.get();
    return m_pAcceptor.get();
}

template <class A, class C, class Address>
GDsStub* GDsConnectionT<A, C, Address>::GetStub(int stubID) const {
    if (!m_pConnector) return nullptr;
    return stubID == GDsBase::GDS_NULL ? m_pConnector->GetFirstStub() : m_pConnector->FindStub(stubID);
}

template <class A, class C, class Address>
void GDsConnectionT<A, C, Address>::InsertConnectInfo(const Address& address) {
    GUtCheck(m_pConnector, kNoConnector);
    m_connectInfo.push_back(address);
}

template <class A, class C, class Address>
void GDsConnectionT<A, C, Address>::ClearConnectInfo() {
    GUtCheck(m_pConnector, kNoConnector);
    m_connectInfo.clear();
}

template <class A, class C, class Address>
bool GDsConnectionT<A, C, Address>::RetrieveConnecionInfo(GUtConfiguration* config) {
    GUtCheck(_CheckInit(false), "_CheckInit( false )");
    if (m_eMode == GDS_CON_CONNECT) {
        if (!_InsertConnectInfo(m_connectInfo, config)) return RetrieveError("_InsertConnectInfo() fail !");
        if (m_connectInfo.empty()) return RetrieveError("No connect addr inserted !");
    } else if (GUtCheck(m_eMode == GDS_CON_ACCEPT, "0")) {
        if (!_InsertAcceptInfo(m_acceptInfo, config)) return RetrieveError("_InsertAcceptInfo() fail !");
        if (m_acceptInfo.GetAddr() == Address()) return RetrieveError("No accept addr inserted !");
    }
    return true;
}

template <class A, class C, class Address>
bool GDsConnectionT<A, C, Address>::Start(GDsConnectOptions options, bool log,
                                          const std::function<void(const Address&, const GDsConnectOptions&)>& connect,
                                          const std::function<bool(const Address&)>& listen) {
    GUtCheck(_CheckInit(false), "_CheckInit( false )");
    const char* const name = GetConnectionName();
    if (m_pConnector) {
        options.disconnectFirst |= m_bReuseDisconnect;
        // A copy: restarting a stub calls handlers, which may change the list.
        for (const Address& address : ConnectInfo(m_connectInfo)) {
            connect(address, options);
            if (!log) continue;
            debug_out.DisplayMsg(kNoBox, "", "Connection:'%s'...go! (connect to %s)", name, address.ToString().c_str());
        }
        m_pConnector->SetActive(true);
        return true;
    }
    if (!m_pAcceptor) return false;

    const Address address = m_acceptInfo.GetAddr();
    GUtCheck(address != Address(), kNoAcceptAddress<Address>);
    const bool listening = listen(address);
    if (log && listening) {
        debug_out.DisplayMsg(kNoBox, "", "Connection:'%s'...go! (accept at %s)", name, address.ToString().c_str());
    } else if (log) {
        debug_out.DisplayMsg(kShowBox, GUtLogType::Error, "GDsConnectionT::Go() error !\n",
                             "Connection:'%s' has fail to accept at %s!", name, address.ToString().c_str());
    }
    m_pAcceptor->SetActive(listening);
    return listening;
}

template class GDsConnectionT<GDsAcceptorStdStubManager, GDsConnectorStdStubManager, GDsAddress>;
template class GDsConnectionT<GDsAcceptorVirStubManager, GDsConnectorVirStubManager, GDsVirAddress>;

bool GDsStdConnection::Go(const GDsConnectOptions& options, bool log) {
    return Start(
        options, log,
        [this](const GDsAddress& address, const GDsConnectOptions& how) { GetConnector()->ConnectTo(address, how); },
        [this](const GDsAddress& address) { return GetAcceptor()->Listen(address); });
}

GDsStub* GDsStdConnection::FindStubByHost(const GUtString& host) const {
    return GetAcceptor() ? GetAcceptor()->FindStubByHost(host) : nullptr;
}

bool GDsVirConnection::Go(GDsStdConnection& carrier, const GDsConnectOptions& options, bool log) {
    auto* carriers = static_cast<GDsStdStubManager*>(carrier.GetStubManager());
    if (!GUtCheck(carriers, "pStdConnection->GetAcceptor()")) return false;
    return Start(
        options, log,
        [&](const GDsVirAddress& address, const GDsConnectOptions& how) {
            GetConnector()->ConnectTo(address, carriers, how);
        },
        [&](const GDsVirAddress& address) { return GetAcceptor()->Listen(address, carriers); });
}
