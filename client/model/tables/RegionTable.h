// The table "world": the regions that a player can enter, each with its match list and its script.
#pragma once

#include "client/model/tables/Table.h"
#include "serverframework/ESvWrWorld.h"

namespace X7 {

class RegionEntry : public ESvWrDiscreteRegion {
public:
    static constexpr int kColumnCount = 6;

    void ReadRow(std::span<const GUtString> cells, int firstColumn) override {
        ESvWrDiscreteRegion::ReadRow(cells, firstColumn);
        ColumnReader(cells, firstColumn + ESvWrDiscreteRegion::kColumnCount).Read(m_strMatchFile, m_strAIFile);
    }

    int32_t RegionID() const { return GetRegionID(); }
    int32_t MaxVisitor() const { return GetMaxVisitors(); }
    const GUtString& MatchFile() const { return m_strMatchFile; }
    const GUtString& AIFile() const { return m_strAIFile; }
    // No column fills these two: the region server names itself and its scene.
    GUtString Name() const { return GetName(); }
    GUtString SceneFile() const { return GetSceneFile(); }

private:
    GUtString m_strMatchFile;
    GUtString m_strAIFile;
};

class RegionTable : public Table<RegionEntry> {
public:
    GUtString GetSceneFile(int32_t regionID) const { return Require(regionID).SceneFile(); }
};

}  // namespace X7
