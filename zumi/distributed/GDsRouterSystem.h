// Finds the way to end points that are not directly connected. A leaf, such as the client, only asks its servers for
// the end points that its virtual stubs need. A routing node announces its links, answers and computes paths.
#pragma once

#include "zumi/distributed/GDsRouter.h"
#include "zumi/distributed/GDsSystem.h"

class GDsRouterSystem : public GDsSystem {
public:
    using Identity = GDsRouteIdentifyInfo;

    GUtString GetName() const override { return "RouterSystem"; }
    int GetID() const override { return GDS_ROUTER_SYSTEM_ID; }
    bool RegisterMsgFactories() override;
    void RegisterMsgFunctions() override;
    void OnStubConnected(GDsMsg& msg, GDsStub* stub) override;
    void OnStubDisconnected(GDsMsgStubDisconnected& msg, GDsStub* stub) override;
    void OnStubIdAssigned(GDsStub& stub);

    // Makes this process a routing node. Set it before any stub connects.
    void SetRouting(bool on) { m_bRouting = on; }
    bool IsRouting() const { return m_bRouting; }

    // Counts a message as routed.
    GDsStdStub* FindNextHop(const GDsVirAddress& address);
    GDsStdStub* GetNextHopStub(const Identity& identity);
    // Sends a built message on towards its address. A leaf refuses.
    bool RouteMsg(GDsMsg& msg);
    // See GDsRouter::FindOrQuestRoute(). A `stub` is taken as the next hop without asking.
    void RequestRoute(const Identity& identity, GDsStubManager* manager, GDsStub* stub = nullptr);
    // The message inside a route message, or null when it cannot be built. Any other message is returned as it is.
    static std::unique_ptr<GDsMsg> UnPackMsg(std::unique_ptr<GDsMsg> msg, GDsSerializableFactory& factory);
    // The message inside a route message that stays the caller's.
    static std::unique_ptr<GDsMsg> UnPackMsg(GDsMsg& wrapper, GDsSerializableFactory& factory);

    GDsRouter& GetRouter(bool useInner) { return useInner ? m_innerRouter : m_idRouter; }
    // By stub type, then by registration ID.
    std::vector<GUtWeak<GDsStub>> GetRoutableStubs() const;
    // The stubs that have answered a route query.
    const std::vector<GUtWeak<GDsStub>>& GetPeers() const { return m_peers; }
    void NotifyRouteChanged(const Identity& identity, GDsRouteEvent event);
    bool IsNextHopOfAnyNode(const GDsStub* stub) const;
    GUtString Dump(bool useInner, bool withHeader) { return GetRouter(useInner).Dump(withHeader); }

private:
    void OnMsgRouteQuery(const GDsMsgRouteQuery& msg, GDsStub* stub);
    void OnMsgRouteResponse(const GDsMsgRouteResponse& msg, GDsStub* stub);
    void OnMsgRouteQuest(const GDsMsgRouteQuest& msg, GDsStub* stub);
    void OnMsgRouteQuestEntity(const GDsMsgRouteQuestEntity& msg, GDsStub* stub);
    void OnMsgRouteLink(const GDsMsgRouteLink& msg, GDsStub* stub);

    GDsRouteNode* FindRoutedNode(const Identity& identity);

    bool m_bRouting = false;
    GDsRouter m_idRouter{*this, false};
    GDsRouter m_innerRouter{*this, true};
    std::vector<GUtWeak<GDsStub>> m_peers;
};
