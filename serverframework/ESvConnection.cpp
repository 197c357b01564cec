#include "serverframework/ESvConnection.h"

#include <optional>

#include "zumi/Utility/GUtConfiguration.h"
#include "zumi/Utility/GUtLog.h"

namespace {

constexpr ESvAddressSetting kMasterLogin{"ESvMasterLoginFromClientConnection::RetrieveConnectorInfo() error !",
                                         "MASTERLOGINSERVERCONNECTADDRESS", "MASTERLOGINSERVERCONNECTPORT",
                                         "MasterLoginServerConnect", "MasterLogin Server Connect"};
constexpr ESvAddressSetting kServerManager{"ESvServerManagerFromClientConnection::_NewConnectInfo() error !",
                                           "SERVERMANAGERCONNECTADDRESS", "SERVERMANAGERCONNECTPORT",
                                           "ServerManagerConnect", "ServerManager Connect"};

std::optional<GDsAddress> ReadAddress(const ESvAddressSetting& setting, GUtConfiguration* config) {
    if (!GUtCheck(config, "pConfig")) return std::nullopt;
    const GUtString* host = config->GetValue(setting.addressLabel);
    const GUtString* port = config->GetValue(setting.portLabel);
    if (host && port) return GDsAddress(*host, port->ToInt());
    debug_out.DisplayMsg(kShowBox, setting.errorTitle, "Can't retrieve %s%s flag !", setting.flagName,
                         host ? "Port" : "Address");
    return std::nullopt;
}

void LogAddress(const ESvAddressSetting& setting, const GDsAddress& address) {
    debug_out.DisplayMsg(kNoBox, "", "   Retrieve %s Address at %s", setting.logName, address.ToString().c_str());
}

}  // namespace

bool ESvConfiguredConnection::_InsertAcceptInfo(AcceptInfo& info, GUtConfiguration* config) {
    const ESvAddressSetting setting{AcceptErrorTitle(), "CLIENTACCEPTADDRESS", "CLIENTACCEPTPORT", "ClientAccept",
                                    "Client Accept"};
    const auto address = ReadAddress(setting, config);
    if (!address) return false;
    info.SetAddr(*address);
    LogAddress(setting, *address);
    return true;
}

bool ESvConfiguredConnection::_InsertConnectInfo(ConnectInfo& info, GUtConfiguration* config) {
    const auto address = ReadAddress(ConnectSetting(), config);
    if (!address) return false;
    info.push_back(*address);
    LogAddress(ConnectSetting(), info.front());
    return true;
}

bool ESvVirConnection::_InsertAcceptInfo(AcceptInfo&, GUtConfiguration*) {
    GUtAssert("0");
    return true;
}

bool ESvVirConnection::_InsertConnectInfo(ConnectInfo&, GUtConfiguration*) {
    GUtAssert("0");
    return true;
}

ESvAddressSetting ESvMasterLoginFromClientConnection::ConnectSetting() const {
    return kMasterLogin;
}

const char* ESvMasterLoginFromClientConnection::AcceptErrorTitle() const {
    return "ESvMasterLoginFromClientConnection::RetrieveAcceptorInfo() error !";
}

void ESvServerManagerFromClientConnection::StoreConnectAddress(const GDsAddress& address, GUtConfiguration& config) {
    config.SetValue(kServerManager.addressLabel, address.GetHost());
    config.SetValue(kServerManager.portLabel, GUtString(address.GetPort()));
}

ESvAddressSetting ESvServerManagerFromClientConnection::ConnectSetting() const {
    return kServerManager;
}

const char* ESvServerManagerFromClientConnection::AcceptErrorTitle() const {
    return "ESvServerManagerFromClientConnection::_NewAcceptInfo() error !";
}
