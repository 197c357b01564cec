// The whole platform in one process. The servers are separate applications, as their stub types repeat; this one is
// their parent, and it alone polls the network.
#pragma once

#include <memory>
#include <vector>

#include "devserver/Gamebase.h"
#include "devserver/MasterLogin.h"
#include "devserver/Region.h"
#include "devserver/ServerManager.h"

namespace devserver {

// The server side of one game system. Its constructor takes the DevServer and registers its handlers.
class Service {
public:
    virtual ~Service() = default;
};

class DevServer : public GDsApp {
public:
    // The regions have the IDs 1 to kRegionCount.
    static constexpr int kRegionCount = 3;

    DevServer();
    ~DevServer() override;

    GUtString GetName() const override { return "DevServer"; }
    // Returns once a client can log in. Port 0 takes a free one.
    bool Start(int port = 0);
    int GetPort() const { return m_masterLogin.GetPort(); }

    Accounts& GetAccounts() { return m_accounts; }
    MasterLogin& GetMasterLogin() { return m_masterLogin; }
    ServerManager& GetServerManager() { return m_serverManager; }
    Gamebase& GetGamebase() { return m_gamebase; }
    Community& GetCommunity() { return m_community; }
    Region* FindRegion(int regionID) const;
    std::vector<Backend*> GetBackends(Role roles);

    // These do what the Backend's do, on every server that has one of the roles.
    template <class Msg, class Handler>
    void On(Role roles, const Handler& handler) {
        for (Backend* backend : GetBackends(roles)) backend->On<Msg>(handler);
    }
    void OnEnter(Role roles, const Backend::SessionHook& hook);
    void OnLeave(Role roles, const Backend::SessionHook& hook);
    std::vector<Session*> GetSessions(Role roles);
    // With several roles, a region comes before the community, and that before the gamebase.
    Session* FindSession(Role roles, int32_t playerID);

    template <class T>
    void AddService() {
        m_services.push_back(std::make_unique<T>(*this));
    }
    // The service must have been added.
    template <class T>
    T& Get() {
        return dynamic_cast<T&>(FindService(typeid(T)));
    }

private:
    Service& FindService(const std::type_info& type) const;

    Accounts m_accounts;
    // Declared ahead of the servers, whose hooks use them to the end.
    std::vector<std::unique_ptr<Service>> m_services;
    MasterLogin m_masterLogin{*this};
    ServerManager m_serverManager{*this};
    Gamebase m_gamebase{*this};
    Community m_community{*this};
    std::vector<std::unique_ptr<Region>> m_regions;
};

// Adds every service.
void AddServices(DevServer& server);

}  // namespace devserver
