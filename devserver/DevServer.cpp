#include "devserver/DevServer.h"

#include <algorithm>
#include <stdexcept>

#include "zumi/Utility/GUtSystem.h"
#include "zumi/network/GNwNetwork.h"

namespace devserver {
namespace {

constexpr Role kAllRoles = Role::Gamebase | Role::Community | Role::Region;
constexpr float kStartTimeout = 30;

}  // namespace

DevServer::DevServer() {
    GNwNetwork::Initialize();
    SetStatisticsLog(false);
    SetLoopRate(Server::kLoopRate);
    for (int id = 1; id <= kRegionCount; ++id) m_regions.push_back(std::make_unique<Region>(*this, id));
    AddServices(*this);
}

// The sessions end while every server is still whole.
DevServer::~DevServer() {
    for (Backend* backend : GetBackends(kAllRoles)) backend->DropClients();
}

bool DevServer::Start(int port) {
    for (GDsApp* server : GetChildren()) {
        if (!server->Initialize()) return false;
    }
    if (!Initialize() || !m_masterLogin.Listen(port) || !m_serverManager.Listen()) return false;

    const std::vector<Backend*> backends = GetBackends(kAllRoles);
    for (Backend* backend : backends) backend->Connect();
    for (const GUtTimer timeout(kStartTimeout); !timeout.IsTimeUp(); GUtSleep(2)) {
        Process(false);
        if (std::all_of(backends.begin(), backends.end(), std::mem_fn(&Backend::IsReady))) return true;
    }
    return false;
}

Region* DevServer::FindRegion(int regionID) const {
    return regionID >= 1 && regionID <= kRegionCount ? m_regions[regionID - 1].get() : nullptr;
}

std::vector<Backend*> DevServer::GetBackends(Role roles) {
    std::vector<Backend*> backends;
    for (const auto& region : m_regions) backends.push_back(region.get());
    backends.insert(backends.end(), {&m_community, &m_gamebase});
    std::erase_if(backends, [roles](const Backend* backend) { return !backend->HasRole(roles); });
    return backends;
}

void DevServer::OnEnter(Role roles, const Backend::SessionHook& hook) {
    for (Backend* backend : GetBackends(roles)) backend->OnEnter(hook);
}

void DevServer::OnLeave(Role roles, const Backend::SessionHook& hook) {
    for (Backend* backend : GetBackends(roles)) backend->OnLeave(hook);
}

std::vector<Session*> DevServer::GetSessions(Role roles) {
    std::vector<Session*> sessions;
    for (const Backend* backend : GetBackends(roles)) {
        for (Session* session : backend->GetSessions()) sessions.push_back(session);
    }
    return sessions;
}

Session* DevServer::FindSession(Role roles, int32_t playerID) {
    for (const Backend* backend : GetBackends(roles)) {
        if (Session* session = backend->FindSession(playerID)) return session;
    }
    return nullptr;
}

Service& DevServer::FindService(const std::type_info& type) const {
    for (const auto& entry : m_services) {
        if (Service& service = *entry; typeid(service) == type) return service;
    }
    throw std::logic_error(std::string("no such service: ") + type.name());
}

}  // namespace devserver
