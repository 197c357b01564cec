// The process's one transport layer. It owns every link and polls the sockets.
#pragma once

#include <memory>
#include <vector>

#include "zumi/Utility/GUtSingleton.h"
#include "zumi/distributed/GDsLinkProtocol.h"

class GDsTransportLayerLink;

class GDsTransportLayer {
public:
    static GDsTransportLayer& Instance() { return GUtSingleton<GDsTransportLayer>::Instance(); }

    GDsTransportLayer();
    ~GDsTransportLayer();

    // A link lives until it is recycled.
    GDsTransportLayerLink* CreateLink(int protocol);
    GDsTransportLayerLink* AddLink(std::unique_ptr<GDsTransportLayerLink> link);
    void RecycleLink(GDsTransportLayerLink* link);

    // Polls once the earlier passes have added up to the poll interval.
    void Update(int dueCount, float elapsedSeconds);
    // Lets every socket connect, send and receive now.
    void Poll();

    float GetPollInterval() const { return m_fPollInterval; }
    void SetPollInterval(float seconds) { m_fPollInterval = seconds; }

private:
    std::vector<std::unique_ptr<GDsTransportLayerLink>> m_links;
    float m_fSincePoll = 0;
    float m_fPollInterval = 1;
};

// Initialised ahead of any static object that includes this header, so the layer outlives them all.
inline const GUtSingleton<GDsTransportLayer> gTransportLayerUse;

// Recycles a link with its user: `GDsLinkHandle link(layer.CreateLink(protocol));`
struct GDsLinkRecycler {
    void operator()(GDsTransportLayerLink* link) const;
};
using GDsLinkHandle = std::unique_ptr<GDsTransportLayerLink, GDsLinkRecycler>;
