// One peer's view of a sync object: the levels agreed with it, and what it has been sent of each element.
#pragma once

#include <array>
#include <vector>

#include "zumi/sync/GScConnectedSyncBase.h"
#include "zumi/sync/GScSyncObj.h"

// The change counter that an element had when its value last went to the peer or came from it.
class _GScConnectedSyncElement {
public:
    void SetSent(uint16_t counter) { m_uSentCounter = counter; }
    void MarkUnsent() { m_uSentCounter = m_uSentCounter == 0 ? GScBase::MAX_COUNTER - 1 : m_uSentCounter - 1; }
    uint16_t GetSentCounter() const { return m_uSentCounter; }

private:
    uint16_t m_uSentCounter = GScBase::NEVER_CHANGED;
};

class GScConnectedSyncObj final : public GScConnectedSyncBase {
public:
    // For each message, how many views of one registry are pending for it.
    using PendingCounts = std::array<int, GScBase::TOTAL_STREAMING_MESSAGE>;

    explicit GScConnectedSyncObj(GScSyncObj& object, PendingCounts* counts = nullptr) : m_pPendingCounts(counts) {
        Reset(object, true);
    }
    ~GScConnectedSyncObj() override;

    void Reset(GScSyncBase& object, bool reinitialise) override;
    GScSyncObj* GetSyncObj() const { return static_cast<GScSyncObj*>(GetSyncBase()); }

    void SetSyncLevels(int downloadLevel, int uploadLevel);
    int GetDownloadLevel() const { return m_iDownloadLevel; }
    int GetUploadLevel() const { return m_iUploadLevel; }
    bool Carries(const GScElement& element, GScDirection direction) const {
        return direction == GScDirection::Download ? element.Downloads(m_iDownloadLevel)
                                                   : element.Uploads(m_iUploadLevel);
    }

    // The present flag becomes the one last sent, so setting the same value again records that it went out.
    void SetActive(bool active);
    bool IsActive() const { return m_bActive; }
    bool IsSentActive() const { return m_bSentActive; }

    // Changed updates are built only after the first update has passed.
    void SetUpdateChanged(bool on) { m_bUpdateChanged = on; }
    bool IsUpdateChanged() const { return m_bUpdateChanged; }

    // Pending asks that message to carry the object; undo says that the present send loop has carried it.
    bool IsPending(GScBase::StreamingMsg message) const { return m_marks[message].pending; }
    bool IsUndo(GScBase::StreamingMsg message) const { return m_marks[message].undo; }
    void SetPending(GScBase::StreamingMsg message) { SetMarks(message, {.pending = true}); }
    void SetSent(GScBase::StreamingMsg message, bool undo) { SetMarks(message, {.undo = undo}); }
    void ClearUndo(GScBase::StreamingMsg message) { m_marks[message].undo = false; }

    // After a failed send: every element and the active flag will be sent again.
    void UndoElements();
    // By element index. An element that was inserted after the view was made has none.
    std::vector<_GScConnectedSyncElement>& GetConnectedElementList() { return m_elements; }
    const std::vector<_GScConnectedSyncElement>& GetConnectedElementList() const { return m_elements; }

private:
    struct Marks {
        bool pending = false;
        bool undo = false;
    };

    // Through these alone, so that the registry's pending counts stay right.
    void ClearMarks();
    void SetMarks(GScBase::StreamingMsg message, Marks marks) {
        if (m_pPendingCounts) (*m_pPendingCounts)[message] += int{marks.pending} - int{m_marks[message].pending};
        m_marks[message] = marks;
    }

    PendingCounts* m_pPendingCounts;
    std::array<Marks, GScBase::TOTAL_STREAMING_MESSAGE> m_marks;
    bool m_bUpdateChanged = false;
    bool m_bActive = true;
    bool m_bSentActive = true;
    int m_iDownloadLevel = GScSyncObj::kDefaultDownloadLevel;
    int m_iUploadLevel = GScSyncObj::kDefaultUploadLevel;
    std::vector<_GScConnectedSyncElement> m_elements;
};
