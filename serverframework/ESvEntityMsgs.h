// The messages that create, move, hand over and remove entities. The client handles the map announcement and the
// creation result; the others pass between servers, and their unnamed values are theirs.
#pragma once

#include <array>
#include <memory>

#include "zumi/distributed/GDsMsg.h"
#include "zumi/sync/GScSyncObj.h"

class ESvEnObjEntity;

inline constexpr int ESV_ENTITY_SYSTEM_ID = 104;

template <class Derived, int ID, class Base = GDsMsg>
using ESvEntityMsgT = GDsMsgT<Derived, ESV_ENTITY_SYSTEM_ID, ID, GDsEncoding::Raw, Base>;

// The two parts of an entity's sync identity.
struct ESvEntityKey {
    int32_t m_iType = 0;
    int32_t m_iID = 0;

    bool Fields(GDsArchive& a) { return a.Int(m_iType, 8) && a.Int(m_iID, 24); }
};

class ESvScMsgCreateObject : public ESvEntityMsgT<ESvScMsgCreateObject, 1> {
public:
    // A sender must call it. The object must live until the message is sent.
    void Package(ESvEnObjEntity& object);
    // Copies the carried values into an object with the same elements.
    bool UnPackage(GScSyncObj& target) const;
    const GScSyncObj* GetObject() const { return m_pObject; }

    bool Fields(GDsArchive& a);

    ESvEntityKey m_entity;

private:
    GUtWeak<GScSyncObj> m_pObject;
    // Copies of the message share it.
    std::shared_ptr<GScSyncObj> m_pReceived;
};

struct ESvScMsgCreateMap : ESvEntityMsgT<ESvScMsgCreateMap, 2> {
    ESvEntityKey m_entity;

    bool Fields(GDsArchive& a) { return a.Record(m_entity); }
};

struct ESvScMsgCreateResult : ESvEntityMsgT<ESvScMsgCreateResult, 3> {
    ESvEntityKey m_entity;
    int32_t m_iValue = 0;
    // 0 is a success.
    int32_t m_iFailure = 0;

    bool Fields(GDsArchive& a) { return a.Record(m_entity) && a.Int(m_iValue, 32) && a.Int(m_iFailure, 32); }
};

struct ESvScMsgTranslateEntity : ESvEntityMsgT<ESvScMsgTranslateEntity, 4> {
    int32_t m_iValue = 0;
    ESvEntityKey m_entity;
    int32_t m_iOption = 0;

    bool Fields(GDsArchive& a) { return a.Int(m_iValue, 32) && a.Record(m_entity) && a.Int(m_iOption, 4); }
};

struct ESvScMsgTranslateEntityByRegion : ESvEntityMsgT<ESvScMsgTranslateEntityByRegion, 5, ESvScMsgTranslateEntity> {};

template <size_t Count>
struct ESvValuesMsg : GDsMsg {
    std::array<int32_t, Count> m_values{};

    bool Fields(GDsArchive& a) {
        return a.Each(m_values, [&a](int32_t& value) { return a.Int(value, 32); });
    }
};

struct ESvScMsgTranslateFail : ESvEntityMsgT<ESvScMsgTranslateFail, 6, ESvValuesMsg<6>> {};

struct ESvScMsgConnectObjEntity : ESvEntityMsgT<ESvScMsgConnectObjEntity, 7> {
    ESvEntityKey m_entity;
    int32_t m_iOption = 0;

    bool Fields(GDsArchive& a) { return a.Record(m_entity) && a.Int(m_iOption, 4); }
};

struct ESvScMsgRemoveObject : ESvEntityMsgT<ESvScMsgRemoveObject, 8, ESvScMsgCreateMap> {};

class ESvScMsgRemoveObjectResult : public ESvEntityMsgT<ESvScMsgRemoveObjectResult, 9> {
public:
    // After any other result the removed object's elements follow.
    static constexpr int32_t kNoObject = 1;
    static constexpr int32_t kFailed = 2;

    ESvScMsgRemoveObjectResult() = default;
    // It is not copied: this asserts.
    ESvScMsgRemoveObjectResult& operator=(const ESvScMsgRemoveObjectResult&);

    // The object must live until the message is sent.
    void Attach(GScSyncObj& removed) { m_pRemoved = &removed; }
    // Copies the received values into `target`, or sets the result to kFailed.
    void Apply(GScSyncObj* target);
    // The received integer with element ID 1, or 0.
    int32_t GetRemovedValue() const;

    bool Fields(GDsArchive& a);

    int32_t m_iResult = 0;

private:
    GUtWeak<GScSyncObj> m_pRemoved;
    // Made on receipt: the factory's idle message must not count as a live sync object.
    std::unique_ptr<GScSyncObj> m_pReceived;
};

struct ESvScMsgSwitchGhost : ESvEntityMsgT<ESvScMsgSwitchGhost, 10, ESvValuesMsg<3>> {
    int32_t m_iOption = 0;

    bool Fields(GDsArchive& a) { return ESvValuesMsg::Fields(a) && a.Int(m_iOption, 16); }
};

struct ESvScMsgQueryAuthor : ESvEntityMsgT<ESvScMsgQueryAuthor, 11> {
    int32_t m_iEntityType = 0;
    int32_t m_iEntityID = 0;

    bool Fields(GDsArchive& a) { return a.Int(m_iEntityType, 32) && a.Int(m_iEntityID, 32); }
};

struct ESvScMsgAuthor : ESvEntityMsgT<ESvScMsgAuthor, 12, ESvScMsgQueryAuthor> {};

struct ESvScMsgLostConnection : ESvEntityMsgT<ESvScMsgLostConnection, 13, ESvValuesMsg<2>> {};
