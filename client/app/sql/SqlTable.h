// A whole query result in memory, read one selected row at a time.
#pragma once

#include <memory>

#include "client/app/sql/SqlColumn.h"

class SqlTable {
public:
    SqlTable() = default;
    // Takes over an array of sqlite3_get_table().
    SqlTable(char** results, int rows, int columns) : m_pResults(results), m_iRows(rows), m_iColumns(columns) {}

    int ColumnCount() const;
    int RowCount() const;
    void SelectRow(int row);
    const char* ColumnName(int index) const;

    // The text of NULL is null.
    const char* CellText(SqlColumn column) const;
    bool CellIsNull(SqlColumn column) const { return !CellText(column); }
    const char* CellString(SqlColumn column, const char* ifNull = "") const;
    int CellInt(SqlColumn column, int ifNull = 0) const;
    double CellDouble(SqlColumn column, double ifNull = 0) const;

    void Release() { m_pResults.reset(); }

private:
    struct Free {
        void operator()(char** results) const;
    };

    char** Results() const;

    // The column names, then the cells row by row.
    std::unique_ptr<char*, Free> m_pResults;
    int m_iRows = 0;
    int m_iColumns = 0;
    int m_iCurrentRow = 0;
};
