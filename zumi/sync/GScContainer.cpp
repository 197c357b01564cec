#include "zumi/sync/GScContainer.h"

#include "zumi/sync/GScSyncMap.h"

GScContainer::~GScContainer() {
    if (m_pMap) m_pMap->_Release(*this);
}

void GScContainer::NotifyChanged() {
    if (m_pMap) m_pMap->NotifyChanged(*this);
}

void GScContainer::SetMap(GScSyncMap* map) {
    m_pMap = map;
}
