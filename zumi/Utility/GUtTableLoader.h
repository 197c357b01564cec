// The base of every game table: it turns each row of one table of a file into an entry object, kept by id. A concrete
// table says which class its rows become, and that class says which columns it reads.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "zumi/Utility/GUtSafePtrMap.h"
#include "zumi/Utility/GUtString.h"
#include "zumi/Utility/GUtWeak.h"

class GUtTable;
class GUtTableListData;

class GUtTableEntry : public GUtWeakTarget {
public:
    // `cells` is the whole row, however short the file made it. The entry's own columns start at `firstColumn`: 1 after
    // an id column, 0 in a table with numbered rows.
    virtual void ReadRow(std::span<const GUtString> cells, int firstColumn) = 0;

    int EntryID() const { return m_iEntryID; }
    void SetEntryID(int id) { m_iEntryID = id; }

private:
    int m_iEntryID = 0;
};

class GUtTableLoader {
public:
    using Entries = GUtSafePtrMap<int, GUtTableEntry>;

    struct BatchItem {
        int tableID;
        GUtTableLoader* loader;
        bool loaded = false;
    };

    // With numbered rows an entry's id is its row index; otherwise it is column 0, and the first row of an id wins.
    explicit GUtTableLoader(bool numberedRows = false) : m_bNumberedRows(numberedRows) {}
    virtual ~GUtTableLoader() = default;

    // These replace all entries.
    bool LoadTable(std::string_view fileName, int tableID);
    bool LoadTable(const GUtTable& file, int tableID);
    // Hands each listed table of one file to its loader, which is not cleared first. False unless all were loaded.
    static bool BatchLoadTable(std::string_view fileName, std::span<BatchItem> items);

    virtual bool OnLoadTable(const GUtTableListData& table);
    virtual std::unique_ptr<GUtTableEntry> CreateEntry() = 0;

    GUtTableEntry* GetEntry(int id) const { return m_entries.Find(id); }
    int GetCount() const { return m_entries.GetCount(); }
    // For a range-for, in id order.
    const Entries& GetEntries() const { return m_entries; }

    // One of four cursors, held until EndIterate.
    GUtTableEntry* BeginIterate(int& cursor) const { return m_entries.BeginIterate(cursor); }
    GUtTableEntry* GetNext(int cursor) const { return m_entries.GetNext(cursor); }
    bool EndIterate(int cursor) const { return m_entries.EndIteration(cursor); }
    // Of the entry last returned; -1 for none.
    int GetCurrentId(int cursor) const;

    bool RemoveEntry(int id) { return m_entries.Remove(id); }
    void Clear() { m_entries.Clear(); }

protected:
    // Makes the row an entry under that id.
    void AddRow(int id, std::span<const GUtString> cells, int firstColumn);

private:
    Entries m_entries{kOwnsElements};
    bool m_bNumberedRows;
};
