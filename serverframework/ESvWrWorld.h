// The world as a set of regions, and the form of both that a table provides.
#pragma once

#include "zumi/Utility/GUtTableLoader.h"

class ESvWrRegion {
public:
    enum class Kind { Plain, Discrete };

    virtual ~ESvWrRegion() = default;

    virtual Kind GetRegionKind() const { return Kind::Plain; }
    virtual int GetRegionID() const = 0;
    virtual GUtString GetName() const = 0;
    virtual GUtString GetSceneFile() const = 0;
    // The framework only stores these two for the servers.
    virtual float GetFactor() const = 0;
    virtual bool IsFlagged() const = 0;
    virtual int GetMaxVisitors() const = 0;
};

class ESvWrWorld {
public:
    virtual ~ESvWrWorld() = default;

    virtual int GetRegionCount() const = 0;
    virtual ESvWrRegion* GetRegion(int id) const = 0;
    // A walk holds its cursor until EndIterate().
    virtual ESvWrRegion* GetFirstRegion(int& cursor) const = 0;
    virtual ESvWrRegion* GetNextRegion(int cursor) const = 0;
    virtual bool EndIterate(int cursor) const = 0;
};

class ESvWrDiscreteRegion : public GUtTableEntry, public ESvWrRegion {
public:
    // ReadRow() takes this many columns. The name and the scene file are for a derived row to read.
    static constexpr int kColumnCount = 3;

    void ReadRow(std::span<const GUtString> cells, int firstColumn) override;

    Kind GetRegionKind() const override { return Kind::Discrete; }
    int GetRegionID() const override { return EntryID(); }
    GUtString GetName() const override { return m_strName; }
    GUtString GetSceneFile() const override { return m_strSceneFile; }
    float GetFactor() const override { return m_fFactor; }
    bool IsFlagged() const override { return m_iFlag == 1; }
    int GetMaxVisitors() const override { return m_iMaxVisitors; }

protected:
    float m_fFactor = 1;
    GUtString m_strName;
    GUtString m_strSceneFile;
    int m_iFlag = 1;
    int m_iMaxVisitors = 0;
};

class ESvWrDiscreteWorld : public ESvWrWorld {
public:
    // The table's rows are ESvWrDiscreteRegions. It must outlive the world; without one the world is empty.
    explicit ESvWrDiscreteWorld(const GUtTableLoader* regionMap);

    int GetRegionCount() const override { return m_pRegionMap ? m_pRegionMap->GetCount() : 0; }
    ESvWrRegion* GetRegion(int id) const override;
    ESvWrRegion* GetFirstRegion(int& cursor) const override;
    ESvWrRegion* GetNextRegion(int cursor) const override;
    bool EndIterate(int cursor) const override { return m_pRegionMap && m_pRegionMap->EndIterate(cursor); }

private:
    const GUtTableLoader* m_pRegionMap;
};
