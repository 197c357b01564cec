#include "serverframework/ESvEsEntitySystem.h"

#include "serverframework/ESvEnEntity.h"
#include "zumi/distributed/GDsApp.h"
#include "zumi/distributed/GDsStub.h"

namespace {

template <class Msg>
bool SendAbout(const ESvEnObjEntity& entity, GDsStub& stub) {
    Msg msg;
    msg.m_iEntityType = entity.GetEntityType();
    msg.m_iEntityID = entity.GetEntityID();
    return stub.Send(msg);
}

}  // namespace

bool ESvEsEntitySystem::RegisterMsgFactories() {
    InsertMsgFactoryEntry<ESvScMsgCreateMap, ESvScMsgCreateObject, ESvScMsgCreateResult, ESvScMsgTranslateEntity,
                          ESvScMsgConnectObjEntity, ESvScMsgRemoveObject, ESvScMsgRemoveObjectResult,
                          ESvScMsgTranslateFail, ESvScMsgTranslateEntityByRegion, ESvScMsgSwitchGhost,
                          ESvScMsgQueryAuthor, ESvScMsgAuthor, ESvScMsgLostConnection>();
    return true;
}

bool ESvEsEntitySystem::SendAuthor(const ESvEnObjEntity& entity, GDsStub& stub) {
    return SendAbout<ESvScMsgAuthor>(entity, stub);
}

bool ESvEsEntitySystem::SendQueryAuthor(const ESvEnObjEntity& entity, GDsStub& stub) {
    return SendAbout<ESvScMsgQueryAuthor>(entity, stub);
}

ESvBufferedMessage::ESvBufferedMessage(const GDsMsg& msg, GUtIntTypeIntID stubKey, GDsApp* app)
    : m_stubKey(stubKey), m_pMsg(app ? app->GetMsgFactory()->CloneMsg(msg) : nullptr) {}
