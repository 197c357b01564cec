// The tables that turn an ID into a text or a file name: "text", "url_<n>", "model", "show", "keyword", "icon" and
// "flag". A missing row is reported and gives an empty text.
#pragma once

#include "client/model/tables/Table.h"

namespace X7 {

struct OneTextEntry : TableRow {
    static constexpr int kColumnCount = 2;

    void ReadColumns(ColumnReader& row) override { row.Read(m_strText); }

    GUtString m_strText;
};

using CtTextTableEntry = OneTextEntry;
using CtUrlTableEntry = OneTextEntry;
using CtModelTableEntry = OneTextEntry;
using CtShowTableEntry = OneTextEntry;
using CtKeywordTableEntry = OneTextEntry;

class CtTextTable : public Table<CtTextTableEntry> {
public:
    GUtString GetText(int32_t id) const { return Require(id).m_strText; }
};

class CtUrlTable : public Table<CtUrlTableEntry> {
public:
    GUtString GetUrl(int32_t id) const { return Require(id).m_strText; }
};

class CtModelTable : public Table<CtModelTableEntry> {
public:
    GUtString GetModel(int32_t id) const { return Require(id).m_strText; }
};

class CtShowTable : public Table<CtShowTableEntry> {
public:
    GUtString GetFile(int32_t id) const { return Require(id).m_strText; }
};

// The words that chat does not pass on. Their IDs run from 1 without gaps.
class CtKeywordTable : public Table<CtKeywordTableEntry> {
public:
    GUtString GetKeyword(int32_t id) const { return Require(id).m_strText; }
    // The message with a '*' for each byte of every keyword in it.
    GUtString Filter(const GUtString& message) const;
};

// A row found by its ID holds the icon alone; one of the lobby's list holds the other three.
class CtIconTableEntry : public GUtTableEntry {
public:
    static constexpr int kColumnCount = 3;

    void ReadRow(std::span<const GUtString> cells, int firstColumn) override;

    const GUtString& GetIcon() const { return m_strIcon; }
    int32_t GetIconFileID() const { return m_iFileID; }
    const GUtString& GetIconFile() const { return m_strFile; }
    int32_t GetIconFileIsFree() const { return m_iIsFree; }

private:
    GUtString m_strIcon;
    int32_t m_iFileID = 0;
    GUtString m_strFile;
    int32_t m_iIsFree = 0;
};

class CtIconTable : public Table<CtIconTableEntry> {
public:
    GUtString GetIcon(int32_t id) const { return Require(id).GetIcon(); }

    // Reads the file again as the list that the player chooses from. The rows of an earlier list are deleted.
    bool LoadIconFile();
    int32_t GetIconNumber() const { return m_lobbyIcons.GetCount(); }
    // Positions count from 0. Null outside the list.
    CtIconTableEntry* GetIcon_Lobby(int32_t position) const { return m_lobbyIcons.GetEntry(position); }

private:
    Table<CtIconTableEntry> m_lobbyIcons{/*numberedRows=*/true};
};

struct CtFlagTableEntry : TableRow {
    static constexpr int kColumnCount = 4;

    void ReadColumns(ColumnReader& row) override { row.Read(m_keys.first, m_keys.second, m_strFile); }

    IntPair m_keys;
    GUtString m_strFile;
};

class CtFlagTable : public Table<CtFlagTableEntry> {
public:
    // Of the first row with both keys.
    GUtString GetFile(int32_t firstKey, int32_t secondKey) const;
};

}  // namespace X7
