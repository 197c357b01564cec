#include "zumi/distributed/GDsRouter.h"

#include <algorithm>
#include <deque>

#include "zumi/Utility/GUtStopWatch.h"
#include "zumi/distributed/GDsApp.h"
#include "zumi/distributed/GDsRouterSystem.h"
#include "zumi/distributed/GDsStdStub.h"
#include "zumi/distributed/GDsStubManager.h"

// Any send may lose its stub and so come back into the router. Hence every operation first finishes with the graph,
// and then sends from a list of its own.

GDsRouteNode* GDsRouter::FindNode(const Identity& identity, GDsStub* stub, bool create) {
    if (const auto found = m_nodes.find(identity); found != m_nodes.end()) return &found->second;
    if (!create) return nullptr;
    GDsRouteNode& node = m_nodes[identity];
    node.m_pNextHop = GDsStdStub::From(stub);
    return &node;
}

void GDsRouter::RemoveNode(Identity identity) {
    for (auto& [key, node] : m_nodes) node.m_links.erase(identity);
    m_nodes.erase(identity);
}

bool GDsRouter::IsNextHopOfAnyNode(const GDsStub* stub) const {
    return stub && std::any_of(m_nodes.begin(), m_nodes.end(),
                               [stub](const auto& entry) { return entry.second.m_pNextHop.Get() == stub; });
}

void GDsRouter::SetDefaultNextHop(GDsStub* stub) {
    ReplaceNextHop(nullptr, stub);
}

void GDsRouter::ReplaceNextHop(const GDsStub* from, GDsStub* to) {
    for (auto& [identity, node] : m_nodes) {
        if (node.m_pNextHop.Get() == from) node.m_pNextHop = GDsStdStub::From(to);
    }
}

void GDsRouter::RouterCalcPath(bool prune) {
    static GUtStopWatch total("RouterCalcPath", false);
    const GUtStopWatch watch("RouterCalcPath", &total, true);

    for (auto& [identity, node] : m_nodes) {
        node.m_pNextHop = nullptr;
        node.m_iStep = GDsRouteNode::kUnreachable;
    }
    for (GDsStub* stub : m_system.GetRoutableStubs()) {
        if (GDsStdStub* standard = GDsStdStub::From(stub)) RelaxPathsFrom(*standard);
    }
    if (!prune) return;
    // Links go both ways, so none leads from a node that stays to one that goes.
    std::erase_if(m_nodes, [](const auto& entry) { return !entry.second.m_pNextHop; });
}

// Breadth first, as far as this stub's paths are shorter than the best so far.
void GDsRouter::RelaxPathsFrom(GDsStdStub& stub) {
    std::deque<const GDsRouteNode*> queue;
    const auto reach = [&](const Identity& identity, int step) {
        GDsRouteNode* node = FindNode(identity);
        if (!node || node->m_iStep <= step) return;
        node->m_iStep = step;
        node->m_pNextHop = &stub;
        queue.push_back(node);
    };
    for (reach(IdentityOf(stub), 0); !queue.empty(); queue.pop_front()) {
        const GDsRouteNode& node = *queue.front();
        for (const Identity& neighbour : node.m_links) reach(neighbour, node.m_iStep + 1);
    }
}

GDsStubManager* GDsRouter::FindLocalManager(const Identity& identity) const {
    const GDsApp* app = m_system.GetParentApp();
    return app ? app->FindStubManager(identity.GetStubType()) : nullptr;
}

GDsStub* GDsRouter::FindLocalStub(const Identity& identity) const {
    const GDsStubManager* manager = FindLocalManager(identity);
    if (!manager) return nullptr;
    return m_bUseInner ? manager->FindStubByInnerID(identity.GetInnerID()) : manager->FindStub(identity.GetStubID());
}

void GDsRouter::FindOrQuestRoute(const Identity& identity, GDsStubManager* manager, GDsStub* stub) {
    if (FindNode(identity)) return;
    GDsRouteNode& node = *FindNode(identity, stub, true);
    if (FindLocalManager(identity)) {
        node.m_pNextHop = GDsStdStub::From(FindLocalStub(identity));
        node.m_iStep = 0;
    }
    if (node.m_pNextHop) return;

    GDsMsgRouteQuest quest;
    quest.m_identity = identity;
    if (!manager && stub) {
        stub->Send(quest);
        return;
    }
    for (const GUtWeak<GDsStub>& asked : manager ? manager->GetStubs() : m_system.GetRoutableStubs()) {
        if (asked && asked->IsRoutable()) asked->Send(quest);
    }
}

void GDsRouter::OnStubConnected(GDsStub& stub) {
    const Identity identity = IdentityOf(stub);
    if (GDsRouteNode* node = FindNode(identity)) {
        node->m_pNextHop = GDsStdStub::From(&stub);
        node->m_iStep = 0;
    }
    if (!m_system.IsRouting()) return;
    FindNode(identity, &stub, true);
    BroadcastLink(MakeLink(identity, {}, GDsLinkOperation::Add));
}

void GDsRouter::OnStubDisconnected(GDsStub& stub, bool wasPeer) {
    std::erase_if(m_questers, [&stub](const QuestEntity& quester) { return !quester.stub || quester.stub == &stub; });
    if (!GDsStdStub::From(&stub)) return;

    // A stub that was refused as a duplicate must not take the route of the one that stays.
    if (GDsStub* holder = FindLocalStub(IdentityOf(stub)); holder && holder != &stub && holder->IsRoutable()) {
        ReplaceNextHop(&stub, holder);
        return;
    }
    const Identity gone = IdentityOf(stub);
    const std::vector<GDsMsgRouteLink> removals = RemoveEndPoint(stub);
    if (m_system.IsRouting() && (wasPeer || IsNextHopOfAnyNode(&stub))) RouterCalcPath(false);
    ReplaceNextHop(&stub, nullptr);
    ForgetOpenQuests();

    for (const GDsMsgRouteLink& removal : removals) {
        BroadcastLink(removal);
        if (!removal.m_second.IsEmpty()) m_system.NotifyRouteChanged(gone, GDsRouteEvent::LinkRemoved);
    }
}

// The answer may have been lost with the stub, and no route is asked for again while its node is there.
void GDsRouter::ForgetOpenQuests() {
    if (m_system.IsRouting()) return;
    std::erase_if(m_nodes, [](const auto& entry) { return !entry.second.m_pNextHop && entry.second.m_links.empty(); });
}

// Returns what is to be announced.
std::vector<GDsMsgRouteLink> GDsRouter::RemoveEndPoint(const GDsStub& stub) {
    const Identity gone = IdentityOf(stub);
    std::vector<GDsMsgRouteLink> removals;
    for (auto next = m_nodes.begin(); next != m_nodes.end();) {
        auto& [identity, node] = *next++;
        bool remove = !m_system.IsRouting() && node.m_pNextHop.Get() == &stub;
        if (node.m_links.erase(gone) != 0) {
            removals.push_back(MakeLink(identity, gone, GDsLinkOperation::Remove));
            remove = remove || node.m_links.empty();
        } else if (identity == gone) {
            removals.push_back(MakeLink(gone, {}, GDsLinkOperation::Remove));
            remove = true;
        }
        if (remove) RemoveNode(identity);
    }
    return removals;
}

void GDsRouter::OnQuest(const Identity& identity, GDsStub& asker) {
    const auto isSame = [&](const QuestEntity& quester) {
        return quester.stub == &asker && quester.identity == identity;
    };
    if (std::none_of(m_questers.begin(), m_questers.end(), isSame)) m_questers.push_back({&asker, identity});
    if (!FindNode(identity)) return;

    GDsMsgRouteQuestEntity answer;
    answer.m_bUseInner = m_bUseInner;
    answer.m_identity = identity;
    asker.Send(answer);
}

void GDsRouter::OnLink(GDsMsgRouteLink link, GDsStub& sender) {
    if (link.m_second.IsEmpty()) link.m_second = IdentityOf(sender);
    bool changed = false;
    for (const auto& [from, to] : {std::pair(link.m_first, link.m_second), std::pair(link.m_second, link.m_first)}) {
        if (link.m_eOperation == GDsLinkOperation::Add) {
            changed |= FindNode(from, &sender, true)->m_links.insert(to).second;
        } else if (link.m_eOperation == GDsLinkOperation::Remove) {
            changed |= Unlink(from, to);
        }
    }
    if (!changed) return;

    if (m_system.IsRouting()) {
        RouterCalcPath(false);
    } else {
        SetDefaultNextHop(&sender);
    }
    BroadcastLink(link);
    const bool removed = link.m_eOperation == GDsLinkOperation::Remove;
    const GDsRouteEvent event = removed ? GDsRouteEvent::LinkRemoved : GDsRouteEvent::LinkAdded;
    m_system.NotifyRouteChanged(link.m_first, event);
    m_system.NotifyRouteChanged(link.m_second, event);
}

bool GDsRouter::Unlink(const Identity& from, const Identity& to) {
    GDsRouteNode* node = FindNode(from);
    if (!node) return false;
    const bool unlinked = node->m_links.erase(to) != 0;
    if (node->m_links.empty()) RemoveNode(from);
    return unlinked;
}

GDsMsgRouteLink GDsRouter::MakeLink(const Identity& first, const Identity& second, GDsLinkOperation operation) const {
    GDsMsgRouteLink link;
    link.m_first = first;
    link.m_second = second;
    link.m_eOperation = operation;
    link.m_bUseInner = m_bUseInner;
    return link;
}

void GDsRouter::BroadcastLink(GDsMsgRouteLink link) {
    std::vector<GUtWeak<GDsStub>> receivers = m_system.GetPeers();
    for (const QuestEntity& quester : m_questers) {
        if (quester.identity == link.m_first || quester.identity == link.m_second) receivers.push_back(quester.stub);
    }
    for (const GUtWeak<GDsStub>& receiver : receivers) {
        if (receiver) receiver->Send(link);
    }
}

int GDsRouter::SendAllLinks(GDsStub& stub) {
    std::vector<GDsMsgRouteLink> links;
    for (const auto& [identity, node] : m_nodes) {
        if (node.m_links.empty()) links.push_back(MakeLink(identity, {}, GDsLinkOperation::Add));
        for (const Identity& other : node.m_links) links.push_back(MakeLink(identity, other, GDsLinkOperation::Add));
    }
    for (GDsMsgRouteLink& link : links) stub.Send(link);
    return static_cast<int>(links.size());
}

GUtString GDsRouter::Dump(bool withHeader) const {
    GUtString text = withHeader ? "StubType:StubID \t (Interface:Step) \t Nodes\t Sent \r\n" : "";
    for (const auto& [identity, node] : m_nodes) {
        text += identity.ToString() + "\t(";
        if (const GDsStub* hop = node.m_pNextHop.Get(); !hop) {
            text += "null";
        } else if (const GUtIntTypeIntID inner = hop->StubInnerID(); m_bUseInner) {
            text.AppendFormat("%d;(%d:%d):%d", hop->StubType(), inner.m_iType, inner.m_iID, node.m_iStep);
        } else {
            text.AppendFormat("%d;%d):%d", hop->StubType(), hop->StubID(), node.m_iStep);
        }
        text += ")\t";
        for (const Identity& other : node.m_links) text += other.ToString() + "\t";
        text.AppendFormat("%d\t\r\n", node.m_iSent);
    }
    return text;
}
