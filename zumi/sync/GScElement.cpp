#include "zumi/sync/GScElement.h"

#include "zumi/Utility/GUtLog.h"
#include "zumi/Utility/GUtMemoryStream.h"
#include "zumi/sync/GScSyncObj.h"

namespace {

constexpr int kElementIDBits = 32;
constexpr int kLevelBits = 7;
constexpr int kGroupBits = 16;
constexpr int kPeriodBits = 8;
constexpr int kBitLenBits = 7;

}  // namespace

bool GScElement::CanModify() const {
    if (m_bLocked) return false;
    const GScSyncObj* owner = m_pSyncObj;
    if (!owner || owner->IsOwner()) return true;
    return m_iSyncLevel <= 0 && m_iSyncLevel >= -owner->GetUploadLevel() &&
           owner->IsConnected(owner->ConnectSyncStubID());
}

void GScElement::SetSyncLevel(int level) {
    GUtCheck(level > -GScBase::SYNC_ELEMENT_LEVEL_MAX && level < GScBase::SYNC_ELEMENT_LEVEL_MAX,
             "iSyncLevel > -GScBase::SYNC_ELEMENT_LEVEL_MAX && iSyncLevel < GScBase::SYNC_ELEMENT_LEVEL_MAX");
    if (level == 0) {
        debug_out.DisplayMsg(kShowBox, "Assertion Info.", "\"Can't set SyncLevel to 0\"");
        GUtAssert("iSyncLevel != 0");
    }
    m_iSyncLevel = level;
}

void GScElement::SetBitLen(int bitLen) {
    if (GUtCheck(bitLen >= 0 && bitLen <= UINT8_MAX, "iLen <= 255")) m_uBitLen = static_cast<uint8_t>(bitLen);
}

void GScElement::SetSyncObj(GScSyncObj* owner) {
    m_pSyncObj = owner;
}

void GScElement::_OnValueChanged() {
    m_uChangeCounter = GScBase::NextCounter(m_uChangeCounter);
    if (GScSyncObj* owner = m_pSyncObj) {
        owner->IncVersion();
        owner->OnElementModified(*this);
    }
}

bool GScElement::SerializeDescTo(GUtMemoryStream& stream) const {
    if (stream.TakeError() != GUtStream::ERROR_NONE) return false;
    const int start = stream.GetPos();
    const bool written = stream.WriteInt(m_iElementID, kElementIDBits) && stream.WriteBool(m_iSyncLevel > 0) &&
                         stream.WriteInt(std::abs(int64_t{m_iSyncLevel}), kLevelBits) &&
                         stream.WriteInt(m_uGroup, kGroupBits) && stream.WriteInt(m_uPeriod, kPeriodBits) &&
                         stream.WriteInt(m_uBitLen, kBitLenBits) && stream.WriteBool(m_bLocked) &&
                         stream.WriteBool(m_bAutoClamp) && _WriteKindDesc(stream);
    if (!written) stream.SetWritePos(start, true);
    return written;
}

bool GScElement::SerializeDescFrom(GUtMemoryStream& stream) {
    if (stream.TakeError() != GUtStream::ERROR_NONE) return false;
    int32_t id = 0, level = 0, group = 0, period = 0, bitLen = 0;
    bool positive = false, locked = false, autoClamp = false;
    const bool read = stream.ReadInt(id, kElementIDBits) && stream.ReadBool(positive) &&
                      stream.ReadInt(level, kLevelBits) && stream.ReadInt(group, kGroupBits) &&
                      stream.ReadInt(period, kPeriodBits) && stream.ReadInt(bitLen, kBitLenBits) &&
                      stream.ReadBool(locked) && stream.ReadBool(autoClamp);
    if (!read || bitLen > m_uFullBitLen || !_ReadKindDesc(stream)) return false;

    m_iElementID = id;
    m_iSyncLevel = positive ? level : -level;
    m_uGroup = static_cast<uint16_t>(group);
    m_uPeriod = static_cast<uint8_t>(period);
    m_uBitLen = static_cast<uint8_t>(bitLen);
    m_bLocked = locked;
    m_bAutoClamp = autoClamp;
    return true;
}

bool GScElement::_WriteListEntry(GUtMemoryStream& stream, bool withDescription, bool withValue) const {
    const int start = stream.GetPos();
    const bool written = stream.WriteBool(withDescription) && stream.WriteBool(withValue) &&
                         (!withDescription || SerializeDescTo(stream)) && (!withValue || SerializeTo(stream));
    if (!written) stream.SetWritePos(start, true);
    return written;
}

bool GScElement::_ReadListEntry(GUtMemoryStream& stream) {
    bool withDescription = false, withValue = false;
    return stream.ReadBool(withDescription) && stream.ReadBool(withValue) &&
           (!withDescription || SerializeDescFrom(stream)) && (!withValue || SerializeFrom(stream));
}
