#include "serverframework/ESvEntityMsgs.h"

#include "serverframework/ESvGameEntity.h"
#include "zumi/Utility/GUtLog.h"
#include "zumi/Utility/GUtMemoryStream.h"

namespace {

bool ElementList(GDsArchive& a, GScSyncObj& object) {
    auto* stream = dynamic_cast<GUtMemoryStream*>(&a.GetStream());
    if (!GUtCheck(stream, "pStream->StreamType() == GUtStream::STREAM_MEMORY")) return false;
    return a.IsReading() ? object.UnSerializeSyncElementList(*stream)
                         : object.SerializeSyncElementList(*stream, true, true);
}

}  // namespace

void ESvScMsgCreateObject::Package(ESvEnObjEntity& object) {
    m_pObject = &object;
    m_entity = {object.GetEntityType(), object.GetEntityID()};
}

bool ESvScMsgCreateObject::UnPackage(GScSyncObj& target) const {
    if (m_pObject && target.CopyElementsFrom(*m_pObject)) return true;
    debug_out.Error("MsgCreateObject::UnPackage", "Fail");
    return false;
}

bool ESvScMsgCreateObject::Fields(GDsArchive& a) {
    if (a.IsReading()) {
        m_pReceived = std::make_shared<GScSyncObj>();
        m_pObject = m_pReceived.get();
    }
    if (m_pObject) {
        uint16_t version = m_pObject->GetVersion();
        if (!a.Int(version, 32) || !ElementList(a, *m_pObject)) return false;
        m_pObject->SetVersion(version);
    }
    return a.Record(m_entity);
}

ESvScMsgRemoveObjectResult& ESvScMsgRemoveObjectResult::operator=(const ESvScMsgRemoveObjectResult&) {
    GUtAssert("0");
    return *this;
}

void ESvScMsgRemoveObjectResult::Apply(GScSyncObj* target) {
    if (!target || !m_pReceived || !target->CopyElementsFrom(*m_pReceived)) m_iResult = kFailed;
}

int32_t ESvScMsgRemoveObjectResult::GetRemovedValue() const {
    const auto* element = m_pReceived ? dynamic_cast<GScInteger*>(m_pReceived->FindElement(1)) : nullptr;
    return element ? element->GetValue() : 0;
}

bool ESvScMsgRemoveObjectResult::Fields(GDsArchive& a) {
    if (!a.IsReading()) {
        if (!m_pRemoved) m_iResult = kNoObject;
        return a.Int(m_iResult, 32) && (!m_pRemoved || ElementList(a, *m_pRemoved));
    }
    if (!a.Int(m_iResult, 32)) return false;
    if (m_iResult == kNoObject || m_iResult == kFailed) return true;
    m_pReceived = std::make_unique<GScSyncObj>();
    return ElementList(a, *m_pReceived);
}
