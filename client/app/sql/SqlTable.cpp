#include "client/app/sql/SqlTable.h"

#include <cstdlib>

#include <sqlite3.h>

void SqlTable::Free::operator()(char** results) const {
    sqlite3_free_table(results);
}

char** SqlTable::Results() const {
    if (!m_pResults) throw SqlException("Null Results pointer");
    return m_pResults.get();
}

int SqlTable::ColumnCount() const {
    Results();
    return m_iColumns;
}

int SqlTable::RowCount() const {
    Results();
    return m_iRows;
}

void SqlTable::SelectRow(int row) {
    if (row >= RowCount() || row < 0) throw SqlException("Invalid row index requested");
    m_iCurrentRow = row;
}

const char* SqlTable::ColumnName(int index) const {
    return Results()[SqlColumn(index).In(*this)];
}

const char* SqlTable::CellText(SqlColumn column) const {
    return Results()[(m_iCurrentRow + 1) * m_iColumns + column.In(*this)];
}

const char* SqlTable::CellString(SqlColumn column, const char* ifNull) const {
    return CellIsNull(column) ? ifNull : CellText(column);
}

int SqlTable::CellInt(SqlColumn column, int ifNull) const {
    return CellIsNull(column) ? ifNull : std::atoi(CellText(column));
}

double SqlTable::CellDouble(SqlColumn column, double ifNull) const {
    return CellIsNull(column) ? ifNull : std::atof(CellText(column));
}
