#include "zumi/sync/GScConnectedSyncObj.h"

#include "zumi/Utility/GUtAssert.h"

GScConnectedSyncObj::~GScConnectedSyncObj() {
    ClearMarks();
}

void GScConnectedSyncObj::ClearMarks() {
    for (int message = 0; message < GScBase::TOTAL_STREAMING_MESSAGE; ++message)
        SetMarks(static_cast<GScBase::StreamingMsg>(message), {});
}

void GScConnectedSyncObj::Reset(GScSyncBase& object, bool reinitialise) {
    GScConnectedSyncBase::Reset(object, reinitialise);
    ClearMarks();
    m_bUpdateChanged = false;
    m_bActive = m_bSentActive = true;
    m_iDownloadLevel = GScSyncObj::kDefaultDownloadLevel;
    m_iUploadLevel = GScSyncObj::kDefaultUploadLevel;
    m_elements.assign(static_cast<GScSyncObj&>(object).GetElementCount(), {});
}

void GScConnectedSyncObj::SetSyncLevels(int downloadLevel, int uploadLevel) {
    GUtCheck(downloadLevel >= 0 && downloadLevel <= GScBase::SYNC_ELEMENT_LEVEL_MAX,
             "iSyncLevelDL >= 0 && iSyncLevelDL <= GScBase::SYNC_ELEMENT_LEVEL_MAX");
    GUtCheck(uploadLevel >= 0 && uploadLevel <= GScBase::SYNC_ELEMENT_LEVEL_MAX,
             "iSyncLevelUL >= 0 && iSyncLevelUL <= GScBase::SYNC_ELEMENT_LEVEL_MAX");
    m_iDownloadLevel = downloadLevel;
    m_iUploadLevel = uploadLevel;
}

void GScConnectedSyncObj::SetActive(bool active) {
    m_bSentActive = m_bActive;
    m_bActive = active;
}

void GScConnectedSyncObj::UndoElements() {
    for (_GScConnectedSyncElement& element : m_elements) element.MarkUnsent();
    m_bSentActive = !m_bActive;
}
