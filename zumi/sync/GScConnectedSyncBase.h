// The base of the views. A view remembers how much of one object's or map's history one peer has seen.
#pragma once

#include <cstdint>

#include "zumi/Utility/GUtWeak.h"
#include "zumi/sync/GScBase.h"

class GScSyncBase;
class GUtMemoryStream;

class GScConnectedSyncBase : public GUtWeakTarget {
public:
    static constexpr int kSyncTypeIDBits = 32;

    GScConnectedSyncBase(const GScConnectedSyncBase&) = delete;
    GScConnectedSyncBase& operator=(const GScConnectedSyncBase&) = delete;

    // Back to a peer that has seen nothing. Without `reinitialise` the identity and the version stay.
    virtual void Reset(GScSyncBase& base, bool reinitialise);

    int32_t SyncTypeID() const { return m_iSyncTypeID; }
    // Null once it is gone.
    GScSyncBase* GetSyncBase() const { return m_pSyncBase; }
    // The version that was sent last, or that the peer announced when it connected.
    void SetVersion(uint16_t version) { m_uVersion = version; }
    uint16_t GetVersion() const { return m_uVersion; }
    // Makes the next send look at the content again.
    void StepVersionBack() { --m_uVersion; }

    bool WriteSyncTypeID(GUtMemoryStream& stream) const;
    // 0, which names nothing, when the read fails.
    static int32_t ReadSyncTypeID(GUtMemoryStream& stream);
    void Print() const;

protected:
    GScConnectedSyncBase() = default;

private:
    GUtWeak<GScSyncBase> m_pSyncBase;
    int32_t m_iSyncTypeID = 0;
    uint16_t m_uVersion = GScBase::NEVER_CHANGED;
};
