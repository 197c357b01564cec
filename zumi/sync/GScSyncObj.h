// The replicated object: an ordered list of sync elements that one side owns and others mirror. A derived class holds
// its elements as members and inserts them once; an element's position is its index on the wire.
#pragma once

#include <memory>
#include <set>
#include <vector>

#include "zumi/sync/GScElement.h"
#include "zumi/sync/GScSyncBase.h"

class GScConnectedSyncObj;
class GScSyncStub;

// What a content block holds.
enum class GScContent {
    Full,           // every value within the download level
    Changed,        // what moved since the last send, while the object is active for the peer
    ChangedForced,  // the same, active or not
};

class GScSyncObj : public GScSyncBase {
public:
    enum class SwitchState { Idle = 0, ToSend = 3, Waiting = 4 };

    static constexpr int kDefaultDownloadLevel = GScBase::SYNC_ELEMENT_LEVEL_MAX;
    static constexpr int kDefaultUploadLevel = 0;
    // What one object may take of an update message.
    static constexpr int kMaxContentBytes = 14335;

    explicit GScSyncObj(GScSyncSystem* system = nullptr) : GScSyncBase(system) {}
    ~GScSyncObj() override;

    GScSyncKind GetSyncKind() const final { return GScSyncKind::Object; }
    void OnConnected() override {}
    void OnDisconnected(int /*reason*/) override {}
    bool SendConnectMsg(GDsStub& stub) override;
    bool SendDisconnectMsg(GDsStub& stub) override;

    // After a received update: once per element without a group, then once per group. The elements still hold their
    // previous values.
    virtual void OnElementChanged(int /*index*/, GScElement& /*element*/) {}
    virtual void OnGroupChanged(uint16_t /*group*/) {}
    virtual void OnActiveChanged(bool /*active*/) {}
    // At once after each change of a value, local or received.
    virtual void OnElementModified(GScElement& /*element*/) {}
    // `failure` is a GScBase::SwitchFailure.
    virtual void OnSwitchSyncRoleFail(int /*failure*/) {}
    virtual void OnSyncRoleSwitched() {}
    virtual bool AcceptSyncLevel(GDsStub& /*stub*/, int /*downloadLevel*/, int /*uploadLevel*/) { return true; }
    // No changes go to a peer for which the object is not active. This must not disconnect or delete anything, and
    // within one send loop it must keep its answer: the loop's later messages do not ask again for views already seen.
    virtual bool IsActiveFor(const GScSyncStub& /*stub*/) const { return true; }
    // Null for an unknown type code.
    virtual std::unique_ptr<GScElement> CreateElement(GScElementType type) const;

    // The element must live as long as the object is used.
    void InsertSyncElement(GScElement& element);
    int GetElementCount() const { return static_cast<int>(m_elements.size()); }
    // Null outside the list.
    GScElement* GetElement(int index) const;
    GScElement* FindElement(int32_t elementID) const;
    GScElement* FindElement(int32_t elementID, GScElementType type) const;
    // Position by position, as local changes. False when the counts differ.
    bool CopyElementsFrom(const GScSyncObj& source);
    void LockElements(bool lock);

    // The element list describes the whole object; reading it appends new elements, which this object owns.
    bool SerializeSyncElementList(GUtMemoryStream& stream, bool withDescriptions, bool withValues) const;
    bool UnSerializeSyncElementList(GUtMemoryStream& stream);

    // The content block for one peer. A failed write leaves the view as it was.
    bool WriteContent(GUtMemoryStream& stream, GScConnectedSyncObj& view, GScContent content, GScDirection direction,
                      bool guaranteed = true) const;
    bool ReadContent(GUtMemoryStream& stream, GScConnectedSyncObj& view, GScContent content, GScDirection direction);
    // Runs the change hooks for what ReadContent applied.
    void ProcessReceivedChanges();
    bool CanSendUpdate() const { return IsOwner() || ConnectionState() == CON_STATE_CONNECTED; }

    // The levels that it asks for as a proxy, 0 to 100.
    void SetSyncLevel(int downloadLevel, int uploadLevel);
    int GetDownloadLevel() const { return m_iDownloadLevel; }
    int GetUploadLevel() const { return m_iUploadLevel; }

    // On a connected proxy: asks the owner to hand over. The levels are those that the old owner gets as a proxy.
    bool SwitchSyncRoleToOwner(const GUtIntTypeIntID& stubID = {}, int downloadLevel = kDefaultDownloadLevel,
                               int uploadLevel = kDefaultUploadLevel);
    void _SwitchSyncRoleProcess(int timerIndex, float elapsed);
    // Ends a switch on either side. The stub and the levels matter to a new proxy only.
    void ApplySyncRole(GScSyncRole role, const GUtIntTypeIntID& stubID, int downloadLevel, int uploadLevel,
                       GScConnectedSyncObj& view);
    // The sync system calls this when the object leaves its switching list.
    void _ResetSwitch();
    SwitchState GetSwitchState() const { return m_eSwitchState; }

    // As the owner last announced it.
    bool IsActive() const { return m_bActive; }
    int GetIndexBits() const { return m_iIndexBits; }
    // The bit budget: the largest content block, were each text to take 32 bits.
    int GetAllElementsMaxBits() const { return _m_iAllElementsMaxBits; }
    void Dump() const;

private:
    void AppendElement(GScElement& element);
    bool ReadListedElement(GUtMemoryStream& stream);
    void _CalculateIndexBits();
    void _CalculateAllElementsMaxBits();

    bool _WriteAllContentToStream(GUtMemoryStream& stream, const GScConnectedSyncObj& view, int& count) const;
    bool _WriteChangedContentToStream(GUtMemoryStream& stream, const GScConnectedSyncObj& view, GScDirection direction,
                                      int& count) const;
    void RecordSentElements(GScConnectedSyncObj& view, GScDirection direction) const;
    bool _ReadAllContentToStream(GUtMemoryStream& stream, GScConnectedSyncObj& view, int count);
    bool ReadContentFromStream(GUtMemoryStream& stream, GScConnectedSyncObj& view, GScDirection direction);
    bool ReadActiveEntry(GUtMemoryStream& stream, GScDirection direction);
    bool ReadElement(GUtMemoryStream& stream, GScConnectedSyncObj& view, int index);
    void _CommitElements();

    int _m_iAllElementsMaxBits = 0;
    int m_iIndexBits = 0;
    std::vector<GScElement*> m_elements;
    std::vector<std::unique_ptr<GScElement>> m_receivedElements;
    int m_iDownloadLevel = kDefaultDownloadLevel;
    int m_iUploadLevel = kDefaultUploadLevel;

    GUtIntTypeIntID m_switchStubID;
    SwitchState m_eSwitchState = SwitchState::Idle;
    int m_iSwitchDownloadLevel = kDefaultDownloadLevel;
    int m_iSwitchUploadLevel = kDefaultUploadLevel;

    std::set<int> m_changedIndexes;
    std::set<uint16_t> m_changedGroups;
    bool m_bActiveChanged = false;
    bool m_bActive = true;
};
