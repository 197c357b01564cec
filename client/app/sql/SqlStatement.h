// A prepared statement, and the forward-only cursor over its rows. Texts go in and out as the bytes they are.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "client/app/sql/SqlColumn.h"

struct sqlite3_stmt;

// A statement lives for as long as the SqlStatement or any of its queries does.
using SqlStatementHandle = std::shared_ptr<sqlite3_stmt>;

class SqlQuery {
public:
    SqlQuery() = default;
    // Steps to the first row.
    explicit SqlQuery(SqlStatementHandle statement);
    SqlQuery(SqlQuery&&) = default;
    SqlQuery& operator=(SqlQuery&&) = default;

    bool AtEnd() const;
    void Advance();
    void Release() { m_pStatement.reset(); }

    int ColumnCount() const;
    int ColumnIndex(const char* name) const { return SqlColumn(name).In(*this); }
    const char* ColumnName(int index) const;
    const char* ColumnDeclaredType(int index) const;
    // One of SQLite's storage classes.
    int ColumnType(SqlColumn column) const;
    bool ColumnIsNull(SqlColumn column) const;

    // These stay valid until the next step. The text of NULL is null.
    const char* ColumnText(SqlColumn column) const;
    const char* ColumnString(SqlColumn column, const char* ifNull = "") const;
    std::span<const uint8_t> ColumnBlob(SqlColumn column) const;
    int ColumnInt(SqlColumn column, int ifNull = 0) const;
    double ColumnDouble(SqlColumn column, double ifNull = 0) const;

private:
    SqlStatementHandle m_pStatement;
    bool m_bAtEnd = true;
};

class SqlStatement {
public:
    SqlStatement() = default;
    explicit SqlStatement(SqlStatementHandle statement) : m_pStatement(std::move(statement)) {}
    SqlStatement(SqlStatement&&) = default;
    SqlStatement& operator=(SqlStatement&&) = default;

    // Parameters count from 1.
    void Bind(int index, std::string_view text);
    void Bind(int index, int32_t value);
    void Bind(int index, double value);
    void Bind(int index, std::span<const uint8_t> bytes);
    void BindNull(int index);
    // Binds the values to the parameters in order.
    template <class... Values>
    SqlStatement& With(const Values&... values) {
        int index = 0;
        (Bind(++index, values), ...);
        return *this;
    }

    // Returns the number of rows changed, and is ready for new values. A statement that yields a row fails.
    int Execute();
    SqlQuery Query() { return SqlQuery(m_pStatement); }
    void Reset();
    void Release() { m_pStatement.reset(); }

private:
    SqlStatementHandle m_pStatement;
};
