// The messages through which routers learn which end points exist, and how they are linked.
#pragma once

#include "zumi/distributed/GDsMsg.h"
#include "zumi/distributed/GDsRouteIdentifyInfo.h"

inline constexpr int GDS_ROUTER_SYSTEM_ID = 119;

enum class GDsLinkOperation : int32_t { Add, Remove };

// "Do you route?"
struct GDsMsgRouteQuery : GDsMsgT<GDsMsgRouteQuery, GDS_ROUTER_SYSTEM_ID, 1> {};

// "I do."
struct GDsMsgRouteResponse : GDsMsgT<GDsMsgRouteResponse, GDS_ROUTER_SYSTEM_ID, 2> {};

struct GDsMsgRouteLink : GDsMsgT<GDsMsgRouteLink, GDS_ROUTER_SYSTEM_ID, 3> {
    GDsRouteIdentifyInfo m_first;
    // Empty stands for the sender.
    GDsRouteIdentifyInfo m_second;
    GDsLinkOperation m_eOperation = GDsLinkOperation::Add;
    bool m_bUseInner = true;

    bool Fields(GDsArchive& a) {
        return a.Record(m_first) && a.Record(m_second) && a.Int(m_eOperation, 32) && a.Flag(m_bUseInner);
    }
};

// Asks for an end point, and for news of it from then on.
struct GDsMsgRouteQuest : GDsMsgT<GDsMsgRouteQuest, GDS_ROUTER_SYSTEM_ID, 4> {
    GDsRouteIdentifyInfo m_identity;

    bool Fields(GDsArchive& a) { return a.Record(m_identity); }
};

// The answer: the end point lies behind the sender.
struct GDsMsgRouteQuestEntity : GDsMsgT<GDsMsgRouteQuestEntity, GDS_ROUTER_SYSTEM_ID, 5> {
    bool m_bUseInner = true;
    GDsLinkOperation m_eOperation = GDsLinkOperation::Add;
    GDsRouteIdentifyInfo m_identity;

    bool Fields(GDsArchive& a) { return a.Flag(m_bUseInner) && a.Int(m_eOperation, 32) && a.Record(m_identity); }
};
