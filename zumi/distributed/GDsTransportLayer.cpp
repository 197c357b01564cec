#include "zumi/distributed/GDsTransportLayer.h"

#include "zumi/Utility/GUtLog.h"
#include "zumi/distributed/GDsTransportLayerLink.h"
#include "zumi/network/GNwTCPSocket.h"
#include "zumi/network/GNwTwinSocket.h"

GDsTransportLayer::GDsTransportLayer() = default;
GDsTransportLayer::~GDsTransportLayer() = default;

GDsTransportLayerLink* GDsTransportLayer::CreateLink(int protocol) {
    return AddLink(std::make_unique<GDsTransportLayerLink>(*this, protocol));
}

GDsTransportLayerLink* GDsTransportLayer::AddLink(std::unique_ptr<GDsTransportLayerLink> link) {
    return m_links.emplace_back(std::move(link)).get();
}

void GDsTransportLayer::RecycleLink(GDsTransportLayerLink* link) {
    if (link && std::erase_if(m_links, [link](const auto& owned) { return owned.get() == link; }) == 0) {
        debug_out << "Warning, GDsTransportLayer::RecycleLink(), cannot find link in list\n";
    }
}

void GDsTransportLayer::Update(int /*dueCount*/, float elapsedSeconds) {
    if (m_fSincePoll < m_fPollInterval) {
        m_fSincePoll += elapsedSeconds;
        return;
    }
    m_fSincePoll = 0;
    Poll();
}

void GDsTransportLayer::Poll() {
    GNwTCPSocket::UpdateAll(true, true);
    GNwTwinSocket::UpdateAll();
}

void GDsLinkRecycler::operator()(GDsTransportLayerLink* link) const {
    link->GetLayer().RecycleLink(link);
}
