// How an application asks for stubs of one kind. A connection owns one stub manager, a connector or an acceptor, and
// its addresses. Initialize() it, give it the addresses, and start it with Go().
#pragma once

#include <memory>
#include <vector>

#include "zumi/distributed/GDsStdStubManager.h"
#include "zumi/distributed/GDsVirStubManager.h"

class GUtConfiguration;

enum GDsConnectionMode { GDS_CON_UNDEFINED, GDS_CON_ACCEPT, GDS_CON_CONNECT };

template <class Address>
class GDsConAcceptInfo {
public:
    Address GetAddr() const { return m_address; }
    void SetAddr(const Address& address) { m_address = address; }

private:
    Address m_address;
};

// Connected in this order.
template <class Address>
using GDsConConnectInfo = std::vector<Address>;

template <class AcceptorT, class ConnectorT, class Address>
class GDsConnectionT {
public:
    using Acceptor = AcceptorT;
    using Connector = ConnectorT;
    using AcceptInfo = GDsConAcceptInfo<Address>;
    using ConnectInfo = GDsConConnectInfo<Address>;

    virtual ~GDsConnectionT() { _DestroyManagers(); }

    // Registers the mode's manager, inactive, in the application.
    virtual bool Initialize(GDsConnectionMode mode, GDsApp* app);
    // 0 for a standard connection, 1 for a virtual one.
    virtual int ConClsType() const = 0;
    // Reads the mode's addresses.
    virtual bool RetrieveConnecionInfo(GUtConfiguration* config);
    // The two sides of a hand-shake must agree on it.
    virtual int GetConnectionType() const = 0;
    virtual const char* GetConnectionName() const = 0;

    // Hands the manager and its live stubs to another application. Virtual stubs then need RequestRoute().
    void MoveTo(GDsApp& app);
    GDsApp* GetApp() const { return m_pApp; }
    GDsConnectionMode GetConnectionMode() const { return m_eMode; }
    bool _CheckInit(bool log) const;
    Connector* GetConnector(bool check = false) const {
        return !check || _CheckInit(true) ? m_pConnector.get() : nullptr;
    }
    Acceptor* GetAcceptor(bool check = false) const { return !check || _CheckInit(true) ? m_pAcceptor.get() : nullptr; }
    // Whichever of the two it has.
    GDsStubManager* GetStubManager() const;

    // The connector's stub with this stub ID; for GDS_NULL its first stub, whatever its state.
    GDsStub* GetStub(int stubID = GDsBase::GDS_NULL) const;
    // The acceptor's stub.
    GDsStub* FindStub(int stubID) const { return m_pAcceptor ? m_pAcceptor->FindStub(stubID) : nullptr; }

    AcceptInfo* GetAcceptInfo() { return &m_acceptInfo; }
    ConnectInfo* GetConnectInfo() { return &m_connectInfo; }
    void InsertConnectInfo(const Address& address);
    void ClearConnectInfo();
    // Whether Go() restarts a stub that exists for an address.
    void SetReuseDisconnect(bool on) { m_bReuseDisconnect = on; }

protected:
    // GDsConnectionOf supplies the first two.
    virtual std::unique_ptr<Acceptor> _CreateAcceptorManager() = 0;
    virtual std::unique_ptr<Connector> _CreateConnectorManager() = 0;
    virtual bool _InsertAcceptInfo(AcceptInfo& info, GUtConfiguration* config) = 0;
    virtual bool _InsertConnectInfo(ConnectInfo& info, GUtConfiguration* config) = 0;

    // The body of both Go()s, which differ in what they call on the manager.
    bool Start(GDsConnectOptions options, bool log,
               const std::function<void(const Address&, const GDsConnectOptions&)>& connect,
               const std::function<bool(const Address&)>& listen);

private:
    void _CreateAcceptor();
    void _CreateConnector();
    void _DestroyManagers();
    void SetUpManager(GDsStubManager& manager);
    void RegisterManager(GDsStubManager& manager);

    GUtWeak<GDsApp> m_pApp;
    std::unique_ptr<Acceptor> m_pAcceptor;
    std::unique_ptr<Connector> m_pConnector;
    GDsConnectionMode m_eMode = GDS_CON_UNDEFINED;
    bool m_bReuseDisconnect = false;
    AcceptInfo m_acceptInfo;
    ConnectInfo m_connectInfo;
};

extern template class GDsConnectionT<GDsAcceptorStdStubManager, GDsConnectorStdStubManager, GDsAddress>;
extern template class GDsConnectionT<GDsAcceptorVirStubManager, GDsConnectorVirStubManager, GDsVirAddress>;

class GDsStdConnection : public GDsConnectionT<GDsAcceptorStdStubManager, GDsConnectorStdStubManager, GDsAddress> {
public:
    int ConClsType() const override { return 0; }
    // Connects to every address, or listens. False when listening fails.
    bool Go(const GDsConnectOptions& options = {}, bool log = true);
    GDsStub* FindStubByHost(const GUtString& host) const;
};

class GDsVirConnection : public GDsConnectionT<GDsAcceptorVirStubManager, GDsConnectorVirStubManager, GDsVirAddress> {
public:
    int ConClsType() const override { return 1; }
    // The same, over the stubs of `carrier`.
    bool Go(GDsStdConnection& carrier, const GDsConnectOptions& options = {.retry = true}, bool log = true);
};

// A standard or virtual connection with the stub classes of its two sides.
template <class Base, class AcceptedStub, class ConnectingStub>
class GDsConnectionOf : public Base {
protected:
    std::unique_ptr<typename Base::Acceptor> _CreateAcceptorManager() override {
        return std::make_unique<GDsStubManagerT<typename Base::Acceptor, AcceptedStub>>();
    }
    std::unique_ptr<typename Base::Connector> _CreateConnectorManager() override {
        return std::make_unique<GDsStubManagerT<typename Base::Connector, ConnectingStub>>();
    }
};
