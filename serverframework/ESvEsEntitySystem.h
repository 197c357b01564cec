// The system that owns the entity messages, on a client and on a server alike.
#pragma once

#include <memory>

#include "serverframework/ESvEntityMsgs.h"
#include "serverframework/ESvSystem.h"

class ESvEsEntitySystem : public ESvSystem {
public:
    GUtString GetName() const override { return "EntitySystem"; }
    int GetID() const override { return ESV_ENTITY_SYSTEM_ID; }
    bool RegisterMsgFactories() override;

    bool SendAuthor(const ESvEnObjEntity& entity, GDsStub& stub);
    bool SendQueryAuthor(const ESvEnObjEntity& entity, GDsStub& stub);
};

// A received message, kept for later.
struct ESvBufferedMessage {
    // The copy comes from the application's factory; without either it is null.
    ESvBufferedMessage(const GDsMsg& msg, GUtIntTypeIntID stubKey, GDsApp* app);

    GUtIntTypeIntID m_stubKey;
    std::unique_ptr<GDsMsg> m_pMsg;
};
