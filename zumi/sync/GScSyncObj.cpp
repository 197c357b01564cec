#include "zumi/sync/GScSyncObj.h"

#include "zumi/Utility/GUtLog.h"
#include "zumi/Utility/GUtMemoryStream.h"
#include "zumi/distributed/GDsStub.h"
#include "zumi/sync/GScConnectedSyncObj.h"
#include "zumi/sync/GScMessages.h"
#include "zumi/sync/GScNumber.h"
#include "zumi/sync/GScString.h"
#include "zumi/sync/GScSyncSystem.h"

namespace {

constexpr int kElementCountBits = 32;
constexpr int kTypeCodeBits = 3;

}  // namespace

GScSyncObj::~GScSyncObj() {
    ClearSyncTypeID();
}

bool GScSyncObj::SendConnectMsg(GDsStub& stub) {
    return GetSyncSystem() &&
           GScSend(stub, GScMsgConnect(SyncTypeID(), m_iDownloadLevel, m_iUploadLevel, GetVersion()));
}

bool GScSyncObj::SendDisconnectMsg(GDsStub& stub) {
    return GetSyncSystem() && GScSend(stub, GScMsgDisconnect(SyncTypeID(), GScBase::DISCONNECT_BY_PEER, GetVersion()));
}

std::unique_ptr<GScElement> GScSyncObj::CreateElement(GScElementType type) const {
    switch (type) {
        case GScElementType::Integer: return std::make_unique<GScInteger>();
        case GScElementType::Float: return std::make_unique<GScFloat>();
        case GScElementType::String: return std::make_unique<GScString>();
        case GScElementType::LongLong: return std::make_unique<GScLongLong>();
    }
    return nullptr;
}

void GScSyncObj::InsertSyncElement(GScElement& element) {
    AppendElement(element);
    _CalculateAllElementsMaxBits();
}

void GScSyncObj::AppendElement(GScElement& element) {
    element.SetSyncObj(this);
    m_elements.push_back(&element);
    _CalculateIndexBits();
}

void GScSyncObj::_CalculateIndexBits() {
    m_iIndexBits = BitsNeeded(GetElementCount() + 1);
}

void GScSyncObj::_CalculateAllElementsMaxBits() {
    // Besides the elements' indexes there are the entry count, and the active flag with its index.
    _m_iAllElementsMaxBits = (GetElementCount() + 2) * m_iIndexBits + 1;
    for (const GScElement* element : m_elements) _m_iAllElementsMaxBits += element->GetBitLen();
    if (_m_iAllElementsMaxBits / 8 <= kMaxContentBytes) return;

    for (const char* text : {"_m_iAllElementsMaxBits is greater than UpdateChanged's safety buffer size !",
                             "_m_iAllElementsMaxBits is greater than FirstUpdateAllMessage's safety buffer size !"}) {
        debug_out.DisplayMsg(kShowBox, GUtLogType::Error, "GScSyncObj::_CalculateAllElementsMaxBits() error !", "%s",
                             text);
        GUtAssert("0");
    }
}

GScElement* GScSyncObj::GetElement(int index) const {
    return index >= 0 && index < GetElementCount() ? m_elements[index] : nullptr;
}

GScElement* GScSyncObj::FindElement(int32_t elementID) const {
    for (GScElement* element : m_elements) {
        if (element->GetElementID() == elementID) return element;
    }
    return nullptr;
}

GScElement* GScSyncObj::FindElement(int32_t elementID, GScElementType type) const {
    for (GScElement* element : m_elements) {
        if (element->GetElementID() == elementID && element->GetElementType() == type) return element;
    }
    return nullptr;
}

bool GScSyncObj::CopyElementsFrom(const GScSyncObj& source) {
    if (source.GetElementCount() != GetElementCount()) return false;
    for (int index = 0; index < GetElementCount(); ++index) m_elements[index]->CopyValue(source.GetElement(index));
    return true;
}

void GScSyncObj::LockElements(bool lock) {
    for (GScElement* element : m_elements) element->SetLock(lock);
}

bool GScSyncObj::SerializeSyncElementList(GUtMemoryStream& stream, bool withDescriptions, bool withValues) const {
    const int start = stream.GetPos();
    bool written = stream.WriteInt(GetElementCount(), kElementCountBits);
    for (const GScElement* element : m_elements) {
        written = written && stream.WriteInt(static_cast<uint32_t>(element->GetElementType()), kTypeCodeBits) &&
                  element->_WriteListEntry(stream, withDescriptions, withValues);
    }
    if (!written) stream.SetWritePos(start, true);
    return written;
}

bool GScSyncObj::UnSerializeSyncElementList(GUtMemoryStream& stream) {
    uint32_t count = 0;
    bool read = stream.ReadInt(count, kElementCountBits);
    for (; read && count > 0; --count) read = ReadListedElement(stream);
    // Once for all: the sender decides how long the list is.
    _CalculateAllElementsMaxBits();
    return read;
}

bool GScSyncObj::ReadListedElement(GUtMemoryStream& stream) {
    GScElementType type{};
    if (!stream.ReadInt(type, kTypeCodeBits)) return false;
    std::unique_ptr<GScElement> element = CreateElement(type);
    if (!GUtCheck(element, "pTheElement") || !element->_ReadListEntry(stream)) {
        debug_out.Warning("GScSyncObj::UnSerializeSyncElementList", ":");
        return false;
    }
    AppendElement(*m_receivedElements.emplace_back(std::move(element)));
    return true;
}

void GScSyncObj::SetSyncLevel(int downloadLevel, int uploadLevel) {
    m_iDownloadLevel = downloadLevel;
    m_iUploadLevel = uploadLevel;
    if (GScSyncSystem* system = GetSyncSystem()) system->SyncLevelChanged(*this);
}

bool GScSyncObj::SwitchSyncRoleToOwner(const GUtIntTypeIntID& stubID, int downloadLevel, int uploadLevel) {
    GUtCheck(GetSyncSystem(), "GetSyncSystem()");
    if (m_eSwitchState != SwitchState::Idle) return false;
    const GUtIntTypeIntID ownerID = stubID.IsValid() ? stubID : ConnectSyncStubID();
    if (IsOwner() || !IsConnected(ownerID)) {
        debug_out.DisplayMsg(kShowBox, GUtLogType::Warning, "GScSyncObj::SwitchSyncRoleToOwner() warning!",
                             "You must switch SyncRole in connected state !");
        return false;
    }
    GUtCheck(ownerID == ConnectSyncStubID(), "SwtichSyncStubID == ConnectSyncStubID()");

    m_switchStubID = ConnectSyncStubID();
    m_iSwitchDownloadLevel = downloadLevel;
    m_iSwitchUploadLevel = uploadLevel;
    m_eSwitchState = SwitchState::ToSend;
    GetSyncSystem()->AddSwitching(*this);
    return true;
}

void GScSyncObj::_SwitchSyncRoleProcess(int /*timerIndex*/, float /*elapsed*/) {
    if (!GUtCheck(GetSyncSystem(), "GetSyncSystem()") || m_eSwitchState != SwitchState::ToSend) return;
    if (GDsStub* stub = FindStub(m_switchStubID)) {
        // There is no time-out, so a request that could not be sent is tried again at the next pass.
        if (GScSend(*stub, GScMsgSwitchSyncRoleFromProxy(SyncTypeID(), m_iSwitchDownloadLevel, m_iSwitchUploadLevel))) {
            m_eSwitchState = SwitchState::Waiting;
        }
        return;
    }
    GetSyncSystem()->RemoveSwitching(*this);
    OnSwitchSyncRoleFail(GScBase::SW_SR_CONNECT_STUB_NOT_FOUND);
}

void GScSyncObj::ApplySyncRole(GScSyncRole role, const GUtIntTypeIntID& stubID, int downloadLevel, int uploadLevel,
                               GScConnectedSyncObj& view) {
    const bool owner = role == GScSyncRole::Owner;
    SetSyncRole(role);
    SetConnectionState(owner ? CON_STATE_DISCONNECTED : CON_STATE_CONNECTED);
    _SetConnectSyncStubID(owner ? GUtIntTypeIntID() : stubID);
    m_iDownloadLevel = owner ? kDefaultDownloadLevel : downloadLevel;
    m_iUploadLevel = owner ? kDefaultUploadLevel : uploadLevel;
    view.SetSyncLevels(m_iDownloadLevel, m_iUploadLevel);
    // The handed-over state stands in for a first update that was still due.
    view.SetSent(GScBase::STREAMING_FIRST_TIME, /*undo=*/false);
    view.SetUpdateChanged(true);

    if (GUtCheck(GetSyncSystem(), "GetSyncSystem()")) {
        GetSyncSystem()->RemoveConnecting(*this);
        GetSyncSystem()->RemoveSwitching(*this);
    }
    OnSyncRoleSwitched();
}

void GScSyncObj::_ResetSwitch() {
    m_eSwitchState = SwitchState::Idle;
    m_switchStubID = {};
}

void GScSyncObj::Dump() const {
    const int connected = GetSyncSystem() ? GetSyncSystem()->CountConnectedStubs(*this) : 0;
    debug_out.DisplayMsg(kNoBox, "SyncObject\n", "Type:ID %d:%d, DLv %d, ULv %d, Connected %d, IsOwner %s",
                         GetSyncType(), GetSyncID(), m_iDownloadLevel, m_iUploadLevel, connected,
                         IsOwner() ? "true" : "false");
}
