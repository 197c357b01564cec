// The graph of the end points of one kind of identity, and for each the directly connected stub that leads to it.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <vector>

#include "zumi/Utility/GUtWeak.h"
#include "zumi/distributed/GDsRouteMsgs.h"

class GDsRouterSystem;
class GDsStdStub;
class GDsStubManager;

struct GDsRouteNode {
    static constexpr int kUnreachable = 512;

    std::set<GDsRouteIdentifyInfo> m_links;
    // Messages routed to it; the count wraps.
    uint16_t m_iSent = 0;
    // Hops from the next hop's own node.
    int m_iStep = 1;
    // Only a standard stub has a link to forward to.
    GUtWeak<GDsStdStub> m_pNextHop;
};

class GDsRouter {
public:
    using Identity = GDsRouteIdentifyInfo;

    GDsRouter(GDsRouterSystem& system, bool useInner) : m_system(system), m_bUseInner(useInner) {}

    // With `create`, a missing node is made with `stub` as its next hop.
    GDsRouteNode* FindNode(const Identity& identity, GDsStub* stub = nullptr, bool create = false);
    void RemoveNode(Identity identity);
    bool IsNextHopOfAnyNode(const GDsStub* stub) const;
    // Every node without a next hop gets this one.
    void SetDefaultNextHop(GDsStub* stub);
    // Shortest paths; between equals, the earlier routable stub wins. `prune` removes what cannot be reached.
    void RouterCalcPath(bool prune);
    // Asks the routable stubs of `manager`, or else of the application, unless the end point is known or local.
    void FindOrQuestRoute(const Identity& identity, GDsStubManager* manager, GDsStub* stub);

    void OnStubConnected(GDsStub& stub);
    void OnStubDisconnected(GDsStub& stub, bool wasPeer);
    void OnQuest(const Identity& identity, GDsStub& asker);
    void OnLink(GDsMsgRouteLink link, GDsStub& sender);

    // To the peers, and to whoever has asked for one of its ends.
    void BroadcastLink(GDsMsgRouteLink link);
    // Returns how many messages it sent.
    int SendAllLinks(GDsStub& stub);
    GUtString Dump(bool withHeader) const;

private:
    struct QuestEntity {
        GUtWeak<GDsStub> stub;
        Identity identity;
    };

    Identity IdentityOf(const GDsStub& stub) const { return Identity::Of(&stub, m_bUseInner); }
    GDsMsgRouteLink MakeLink(const Identity& first, const Identity& second, GDsLinkOperation operation) const;
    GDsStubManager* FindLocalManager(const Identity& identity) const;
    GDsStub* FindLocalStub(const Identity& identity) const;
    bool Unlink(const Identity& from, const Identity& to);
    std::vector<GDsMsgRouteLink> RemoveEndPoint(const GDsStub& stub);
    void ForgetOpenQuests();
    void ReplaceNextHop(const GDsStub* from, GDsStub* to);
    void RelaxPathsFrom(GDsStdStub& stub);

    GDsRouterSystem& m_system;
    bool m_bUseInner;
    std::map<Identity, GDsRouteNode> m_nodes;
    std::vector<QuestEntity> m_questers;
};
