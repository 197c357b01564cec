// One replicated field of a sync object: a value with a compact encoding, a sync level that says where it may flow and
// a counter that tells the update writers whether it moved.
#pragma once

#include <cstdint>

#include "zumi/Utility/GUtWeak.h"
#include "zumi/sync/GScBase.h"

class GScSyncObj;
class GUtMemoryStream;

enum class GScElementType { Integer = 1, Float = 2, String = 3, LongLong = 4 };

class GScElement {
public:
    static constexpr uint16_t kNoGroup = 0xFFFF;
    static constexpr int kDefaultSyncLevel = 99;

    virtual ~GScElement() = default;
    GScElement(const GScElement&) = delete;
    GScElement& operator=(const GScElement&) = delete;

    virtual GScElementType GetElementType() const = 0;
    virtual bool SerializeTo(GUtMemoryStream& stream) const = 0;
    // Applies the value without the local-change check, or with `skip` only passes over it.
    virtual bool SerializeFrom(GUtMemoryStream& stream, bool skip = false) = 0;
    // Takes the value of an element of the same kind, as a local change. False only for null.
    virtual bool CopyValue(const GScElement* other) = 0;
    virtual bool IsChanged() const = 0;
    virtual void CommitChange() = 0;

    // The description holds the settings, from which a peer can build the same element.
    bool SerializeDescTo(GUtMemoryStream& stream) const;
    bool SerializeDescFrom(GUtMemoryStream& stream);
    bool _WriteListEntry(GUtMemoryStream& stream, bool withDescription, bool withValue) const;
    bool _ReadListEntry(GUtMemoryStream& stream);

    // Whether a local change is allowed now. A proxy may change only what it can upload.
    bool CanModify() const;

    // A positive level flows from the owner to its proxies only; a negative one may also flow back.
    void SetSyncLevel(int level);
    int GetSyncLevel() const { return m_iSyncLevel; }
    bool Downloads(int downloadLevel) const { return m_iSyncLevel <= downloadLevel && m_iSyncLevel >= -downloadLevel; }
    bool Uploads(int uploadLevel) const { return m_iSyncLevel < 0 && m_iSyncLevel >= -uploadLevel; }

    void SetElementID(int32_t id) { m_iElementID = id; }
    int32_t GetElementID() const { return m_iElementID; }
    // The elements of a group share one change hook per received update.
    void SetGroup(uint16_t group) { m_uGroup = group; }
    uint16_t GetGroup() const { return m_uGroup; }
    // Only carried in the description.
    void SetPeriod(uint8_t period) { m_uPeriod = period; }
    uint8_t GetPeriod() const { return m_uPeriod; }
    void SetBitLen(int bitLen);
    int GetBitLen() const { return m_uBitLen; }
    void SetAutoClamp(bool on) { m_bAutoClamp = on; }
    bool IsAutoClamp() const { return m_bAutoClamp; }
    void SetLock(bool on) { m_bLocked = on; }
    bool IsLocked() const { return m_bLocked; }
    uint16_t GetChangeCounter() const { return m_uChangeCounter; }
    void SetSyncObj(GScSyncObj* owner);
    GScSyncObj* GetSyncObj() const { return m_pSyncObj; }

protected:
    // `fullBitLen` is the width of the kind's raw value.
    explicit GScElement(uint8_t fullBitLen) : m_uBitLen(fullBitLen), m_uFullBitLen(fullBitLen) {}

    // The kind's part of the description.
    virtual bool _WriteKindDesc(GUtMemoryStream& stream) const = 0;
    virtual bool _ReadKindDesc(GUtMemoryStream& stream) = 0;

    bool _IsFullWidth() const { return m_uBitLen >= m_uFullBitLen; }
    void _OnValueChanged();

private:
    GUtWeak<GScSyncObj> m_pSyncObj;
    int32_t m_iElementID = 0;
    int m_iSyncLevel = kDefaultSyncLevel;
    uint16_t m_uGroup = kNoGroup;
    uint16_t m_uChangeCounter = GScBase::NEVER_CHANGED;
    uint8_t m_uPeriod = 1;
    uint8_t m_uBitLen;
    const uint8_t m_uFullBitLen;
    bool m_bLocked = false;
    bool m_bAutoClamp = false;
};
