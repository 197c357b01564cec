#include "serverframework/ESvWrWorld.h"

void ESvWrDiscreteRegion::ReadRow(std::span<const GUtString> cells, int firstColumn) {
    if (!GUtCheck(cells.size() >= 5 && firstColumn + kColumnCount <= std::ssize(cells), "iCol >= 5")) return;
    m_fFactor = cells[firstColumn].ToFloat();
    m_iFlag = cells[firstColumn + 1].ToInt();
    m_iMaxVisitors = cells[firstColumn + 2].ToInt();
}

ESvWrDiscreteWorld::ESvWrDiscreteWorld(const GUtTableLoader* regionMap) : m_pRegionMap(regionMap) {
    GUtCheck(regionMap, "m_pRegionMap");
}

ESvWrRegion* ESvWrDiscreteWorld::GetRegion(int id) const {
    return m_pRegionMap ? dynamic_cast<ESvWrRegion*>(m_pRegionMap->GetEntry(id)) : nullptr;
}

ESvWrRegion* ESvWrDiscreteWorld::GetFirstRegion(int& cursor) const {
    cursor = kNoCursor;
    return m_pRegionMap ? dynamic_cast<ESvWrRegion*>(m_pRegionMap->BeginIterate(cursor)) : nullptr;
}

ESvWrRegion* ESvWrDiscreteWorld::GetNextRegion(int cursor) const {
    return m_pRegionMap ? dynamic_cast<ESvWrRegion*>(m_pRegionMap->GetNext(cursor)) : nullptr;
}
