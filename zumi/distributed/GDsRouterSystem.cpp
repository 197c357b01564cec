#include "zumi/distributed/GDsRouterSystem.h"

#include <algorithm>

#include "zumi/Utility/GUtLog.h"
#include "zumi/distributed/GDsApp.h"
#include "zumi/distributed/GDsStdStub.h"
#include "zumi/distributed/GDsStubManager.h"

namespace {

// What a stub still delivers after its disconnect must not put it back into the tables that it was purged from.
bool IsLive(const GDsStub* stub) {
    return stub && stub->IsHandShaken();
}

}  // namespace

bool GDsRouterSystem::RegisterMsgFactories() {
    InsertMsgFactoryEntry<GDsMsgRouteQuestEntity, GDsMsgRouteQuery, GDsMsgRouteResponse, GDsMsgRouteQuest,
                          GDsMsgRouteLink>();
    return true;
}

void GDsRouterSystem::RegisterMsgFunctions() {
    GDS_MSG_FUN(GDsMsgRouteQuery, OnMsgRouteQuery);
    GDS_MSG_FUN(GDsMsgRouteResponse, OnMsgRouteResponse);
    GDS_MSG_FUN(GDsMsgRouteQuest, OnMsgRouteQuest);
    GDS_MSG_FUN(GDsMsgRouteQuestEntity, OnMsgRouteQuestEntity);
    GDS_MSG_FUN(GDsMsgRouteLink, OnMsgRouteLink);
}

void GDsRouterSystem::OnStubConnected(GDsMsg&, GDsStub* stub) {
    if (IsLive(GDsStdStub::From(stub))) m_innerRouter.OnStubConnected(*stub);
}

void GDsRouterSystem::OnStubIdAssigned(GDsStub& stub) {
    if (!IsLive(GDsStdStub::From(&stub))) return;
    m_idRouter.OnStubConnected(stub);
    if (m_bRouting) stub.Send(GDsMsgRouteQuery());
}

void GDsRouterSystem::OnStubDisconnected(GDsMsgStubDisconnected&, GDsStub* stub) {
    if (!stub) return;
    const bool wasPeer = std::erase(m_peers, stub) != 0;
    m_idRouter.OnStubDisconnected(*stub, wasPeer);
    m_innerRouter.OnStubDisconnected(*stub, wasPeer);
}

void GDsRouterSystem::OnMsgRouteQuery(const GDsMsgRouteQuery&, GDsStub* stub) {
    if (!m_bRouting || !IsLive(stub)) return;
    stub->Send(GDsMsgRouteResponse());
    m_idRouter.SendAllLinks(*stub);
    m_innerRouter.SendAllLinks(*stub);
}

void GDsRouterSystem::OnMsgRouteResponse(const GDsMsgRouteResponse&, GDsStub* stub) {
    if (IsLive(stub) && std::count(m_peers.begin(), m_peers.end(), stub) == 0) m_peers.emplace_back(stub);
}

void GDsRouterSystem::OnMsgRouteQuest(const GDsMsgRouteQuest& msg, GDsStub* stub) {
    if (m_bRouting && IsLive(stub)) GetRouter(msg.m_identity.UseInner()).OnQuest(msg.m_identity, *stub);
}

void GDsRouterSystem::OnMsgRouteQuestEntity(const GDsMsgRouteQuestEntity& msg, GDsStub* stub) {
    GDsMsgRouteLink link;
    link.m_first = msg.m_identity;
    link.m_eOperation = msg.m_eOperation;
    link.m_bUseInner = msg.m_bUseInner;
    OnMsgRouteLink(link, stub);
}

void GDsRouterSystem::OnMsgRouteLink(const GDsMsgRouteLink& msg, GDsStub* stub) {
    if (IsLive(stub)) GetRouter(msg.m_bUseInner).OnLink(msg, *stub);
}

GDsRouteNode* GDsRouterSystem::FindRoutedNode(const Identity& identity) {
    GDsRouteNode* node = GetRouter(identity.UseInner()).FindNode(identity);
    return node && node->m_pNextHop ? node : nullptr;
}

GDsStdStub* GDsRouterSystem::FindNextHop(const GDsVirAddress& address) {
    GDsRouteNode* node = FindRoutedNode(Identity(address));
    if (!node) return nullptr;
    ++node->m_iSent;
    return node->m_pNextHop;
}

GDsStdStub* GDsRouterSystem::GetNextHopStub(const Identity& identity) {
    const GDsRouteNode* node = FindRoutedNode(identity);
    return node ? node->m_pNextHop.Get() : nullptr;
}

bool GDsRouterSystem::RouteMsg(GDsMsg& msg) {
    const Identity target(msg.GetAddress());
    GDsStdStub* nextHop = m_bRouting ? GetNextHopStub(target) : nullptr;
    if (!nextHop || !nextHop->Send(msg)) return false;
    if (GDsRouteNode* node = FindRoutedNode(target)) ++node->m_iSent;
    return true;
}

void GDsRouterSystem::RequestRoute(const Identity& identity, GDsStubManager* manager, GDsStub* stub) {
    GetRouter(identity.UseInner()).FindOrQuestRoute(identity, manager, stub);
}

std::unique_ptr<GDsMsg> GDsRouterSystem::UnPackMsg(std::unique_ptr<GDsMsg> msg, GDsSerializableFactory& factory) {
    if (!msg || msg->GetID() != ID_OF_GDsMsgRouteMsg) return msg;
    return UnPackMsg(*msg, factory);
}

std::unique_ptr<GDsMsg> GDsRouterSystem::UnPackMsg(GDsMsg& wrapper, GDsSerializableFactory& factory) {
    GUtMemoryStream* content = wrapper.GetReadStream();
    if (!content) return nullptr;
    content->SetWritePos(0);
    bool error = false;
    std::unique_ptr<GDsMsg> inner = GDsMsg::UnSerialize(*content, factory, error);
    if (!inner) return nullptr;
    inner->SetReceived();
    if (inner->GetID() == ID_OF_GDsMsgRouteMsg) debug_out.Warning("UnPackMsg", "Double Route Msg");
    return inner;
}

std::vector<GUtWeak<GDsStub>> GDsRouterSystem::GetRoutableStubs() const {
    std::vector<GUtWeak<GDsStub>> routable;
    const GDsApp* app = GetParentApp();
    if (!app) return routable;
    for (const GUtWeak<GDsStubManager>& manager : app->GetStubManagers()) {
        if (!manager) continue;
        for (const GUtWeak<GDsStub>& stub : manager->GetStubs()) {
            if (stub->IsRoutable()) routable.push_back(stub);
        }
    }
    return routable;
}

void GDsRouterSystem::NotifyRouteChanged(const Identity& identity, GDsRouteEvent event) {
    if (GDsApp* app = GetParentApp()) app->VisitVirStubManagers(identity, event);
}

bool GDsRouterSystem::IsNextHopOfAnyNode(const GDsStub* stub) const {
    return m_idRouter.IsNextHopOfAnyNode(stub) || m_innerRouter.IsNextHopOfAnyNode(stub);
}
