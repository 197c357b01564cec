#include "client/app/sql/SqlStatement.h"

#include <sqlite3.h>

namespace {

sqlite3_stmt* Checked(const SqlStatementHandle& statement) {
    if (!statement) throw SqlException("Null Virtual Machine pointer");
    return statement.get();
}

[[noreturn]] void ResetAndThrow(sqlite3_stmt* statement) {
    const int code = sqlite3_reset(statement);
    throw SqlException(code, sqlite3_db_handle(statement));
}

void CheckBind(int code, const char* detail) {
    if (code != SQLITE_OK) throw SqlException(code, detail);
}

}  // namespace

SqlQuery::SqlQuery(SqlStatementHandle statement) : m_pStatement(std::move(statement)) {
    Advance();
}

bool SqlQuery::AtEnd() const {
    Checked(m_pStatement);
    return m_bAtEnd;
}

void SqlQuery::Advance() {
    const int code = sqlite3_step(Checked(m_pStatement));
    m_bAtEnd = code != SQLITE_ROW;
    if (code != SQLITE_ROW && code != SQLITE_DONE) ResetAndThrow(m_pStatement.get());
}

int SqlQuery::ColumnCount() const {
    return sqlite3_column_count(Checked(m_pStatement));
}

const char* SqlQuery::ColumnName(int index) const {
    return sqlite3_column_name(m_pStatement.get(), SqlColumn(index).In(*this));
}

const char* SqlQuery::ColumnDeclaredType(int index) const {
    return sqlite3_column_decltype(m_pStatement.get(), SqlColumn(index).In(*this));
}

int SqlQuery::ColumnType(SqlColumn column) const {
    return sqlite3_column_type(m_pStatement.get(), column.In(*this));
}

bool SqlQuery::ColumnIsNull(SqlColumn column) const {
    return ColumnType(column) == SQLITE_NULL;
}

const char* SqlQuery::ColumnText(SqlColumn column) const {
    return reinterpret_cast<const char*>(sqlite3_column_text(m_pStatement.get(), column.In(*this)));
}

const char* SqlQuery::ColumnString(SqlColumn column, const char* ifNull) const {
    const char* text = ColumnText(column);
    return text ? text : ifNull;
}

std::span<const uint8_t> SqlQuery::ColumnBlob(SqlColumn column) const {
    const int index = column.In(*this);
    const auto* bytes = static_cast<const uint8_t*>(sqlite3_column_blob(m_pStatement.get(), index));
    return {bytes, static_cast<size_t>(sqlite3_column_bytes(m_pStatement.get(), index))};
}

int SqlQuery::ColumnInt(SqlColumn column, int ifNull) const {
    return ColumnIsNull(column) ? ifNull : sqlite3_column_int(m_pStatement.get(), column.In(*this));
}

double SqlQuery::ColumnDouble(SqlColumn column, double ifNull) const {
    return ColumnIsNull(column) ? ifNull : sqlite3_column_double(m_pStatement.get(), column.In(*this));
}

void SqlStatement::Bind(int index, std::string_view text) {
    // A null pointer would bind NULL.
    const char* bytes = text.empty() ? "" : text.data();
    CheckBind(sqlite3_bind_text64(Checked(m_pStatement), index, bytes, text.size(), SQLITE_TRANSIENT, SQLITE_UTF8),
              "Error binding string param");
}

void SqlStatement::Bind(int index, int32_t value) {
    CheckBind(sqlite3_bind_int(Checked(m_pStatement), index, value), "Error binding int param");
}

void SqlStatement::Bind(int index, double value) {
    CheckBind(sqlite3_bind_double(Checked(m_pStatement), index, value), "Error binding double param");
}

void SqlStatement::Bind(int index, std::span<const uint8_t> bytes) {
    CheckBind(sqlite3_bind_blob64(Checked(m_pStatement), index, bytes.data(), bytes.size(), SQLITE_TRANSIENT),
              "Error binding blob param");
}

void SqlStatement::BindNull(int index) {
    CheckBind(sqlite3_bind_null(Checked(m_pStatement), index), "Error binding NULL param");
}

int SqlStatement::Execute() {
    sqlite3_stmt* statement = Checked(m_pStatement);
    if (sqlite3_step(statement) != SQLITE_DONE) ResetAndThrow(statement);
    const int changes = sqlite3_changes(sqlite3_db_handle(statement));
    Reset();
    return changes;
}

void SqlStatement::Reset() {
    const int code = sqlite3_reset(m_pStatement.get());
    if (code != SQLITE_OK) throw SqlException(code, sqlite3_db_handle(m_pStatement.get()));
}
