// The five connections between a client and the platform. Each builds the client's end in connect mode and the
// server's in accept mode. The three virtual ones run inside the server-manager link.
#pragma once

#include "serverframework/ESvStub.h"
#include "zumi/distributed/GDsConnection.h"

// One address in a configuration, and the words in which it is reported.
struct ESvAddressSetting {
    const char* errorTitle;
    const char* addressLabel;
    const char* portLabel;
    const char* flagName;
    const char* logName;
};

// A standard connection, whose addresses come from a configuration.
class ESvConfiguredConnection : public GDsStdConnection {
protected:
    virtual ESvAddressSetting ConnectSetting() const = 0;
    virtual const char* AcceptErrorTitle() const = 0;

    bool _InsertAcceptInfo(AcceptInfo& info, GUtConfiguration* config) override;
    // Each call appends an address.
    bool _InsertConnectInfo(ConnectInfo& info, GUtConfiguration* config) override;
};

// A virtual connection, whose owner inserts the addresses.
class ESvVirConnection : public GDsVirConnection {
protected:
    bool _InsertAcceptInfo(AcceptInfo& info, GUtConfiguration* config) override;
    bool _InsertConnectInfo(ConnectInfo& info, GUtConfiguration* config) override;
};

template <class Derived, ESvConnectionType Type, class Base, class AcceptedStub, class ConnectingStub>
class ESvConnectionT : public GDsConnectionOf<Base, AcceptedStub, ConnectingStub> {
public:
    int GetConnectionType() const override { return Type; }
    const char* GetConnectionName() const override { return GDsClassName<Derived>(); }
};

class ESvMasterLoginFromClientConnection
    : public ESvConnectionT<ESvMasterLoginFromClientConnection, ESV_CON_MASTER_LOGIN, ESvConfiguredConnection,
                            ESvClientStub, ESvMasterLoginServerStub> {
    ESvAddressSetting ConnectSetting() const override;
    const char* AcceptErrorTitle() const override;
};

class ESvServerManagerFromClientConnection
    : public ESvConnectionT<ESvServerManagerFromClientConnection, ESV_CON_SERVER_MANAGER, ESvConfiguredConnection,
                            ESvClientStub, ESvServerManagerStub> {
public:
    // Writes the address where RetrieveConnecionInfo() looks for it.
    static void StoreConnectAddress(const GDsAddress& address, GUtConfiguration& config);

private:
    ESvAddressSetting ConnectSetting() const override;
    const char* AcceptErrorTitle() const override;
};

class ESvGamebaseFromClientVirConnection
    : public ESvConnectionT<ESvGamebaseFromClientVirConnection, ESV_CON_GAMEBASE, ESvVirConnection, ESvVirClientStub,
                            ESvVirGamebaseServerStub> {};

class ESvRegionFromClientVirConnection : public ESvConnectionT<ESvRegionFromClientVirConnection, ESV_CON_REGION,
                                                               ESvVirConnection, ESvVirClientStub, ESvVirRegionStub> {};

class ESvCommunityFromClientVirConnection
    : public ESvConnectionT<ESvCommunityFromClientVirConnection, ESV_CON_COMMUNITY, ESvVirConnection, ESvVirClientStub,
                            ESvVirCommunityServerStub> {};
