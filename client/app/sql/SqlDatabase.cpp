#include "client/app/sql/SqlDatabase.h"

#include <utility>

#include <sqlite3.h>

#include "platform/FileSystem.h"
#include "zumi/Utility/GUtLog.h"

SqlDatabase::~SqlDatabase() {
    if (m_bOwnsHandle) Close();
}

sqlite3* SqlDatabase::Handle() const {
    if (!m_pHandle) throw SqlException("Database not open");
    return m_pHandle;
}

void SqlDatabase::Open(std::string_view path) {
    Attach(nullptr);
    m_bOwnsHandle = true;
    if (const int code = sqlite3_open(platform::NativePath(path).c_str(), &m_pHandle); code != SQLITE_OK) {
        const SqlException failure(code, m_pHandle);
        Close();
        throw failure;
    }
    SetBusyTimeout(m_iBusyTimeout);
}

int SqlDatabase::Close() {
    // This form waits for statements that are still held, where the plain one would refuse and leak.
    return sqlite3_close_v2(std::exchange(m_pHandle, nullptr));
}

void SqlDatabase::SetBusyTimeout(int milliseconds) {
    m_iBusyTimeout = milliseconds;
    if (m_pHandle) sqlite3_busy_timeout(m_pHandle, milliseconds);
}

void SqlDatabase::Attach(sqlite3* handle) {
    if (m_bOwnsHandle) Close();
    m_pHandle = handle;
    m_bOwnsHandle = false;
}

void SqlDatabase::Detach() {
    m_pHandle = nullptr;
    m_bOwnsHandle = true;
}

int SqlDatabase::Execute(const char* sql) {
    m_iLastExecuteCode = sqlite3_exec(Handle(), sql, nullptr, nullptr, nullptr);
    if (!LastExecuteFailed()) return sqlite3_changes(m_pHandle);
    debug_out.Error("SqlDatabase::Execute() Error!", "%s", SqlException(m_iLastExecuteCode, m_pHandle).what());
    return 0;
}

int SqlDatabase::ExecuteOrThrow(const char* sql) {
    const int changes = Execute(sql);
    if (LastExecuteFailed()) throw SqlException(m_iLastExecuteCode, m_pHandle);
    return changes;
}

SqlStatement SqlDatabase::Prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    if (const int code = sqlite3_prepare_v2(Handle(), sql, -1, &statement, nullptr)) throw SqlException(code, "");
    return SqlStatement(SqlStatementHandle(statement, sqlite3_finalize));
}

int SqlDatabase::Scalar(const SqlQuery& query) {
    if (query.AtEnd() || query.ColumnCount() < 1) throw SqlException("Invalid scalar query");
    return query.ColumnInt(0);
}

SqlTable SqlDatabase::QueryTable(const char* sql) {
    char** results = nullptr;
    int rows = 0, columns = 0;
    const int code = sqlite3_get_table(Handle(), sql, &results, &rows, &columns, nullptr);
    if (code != SQLITE_OK) throw SqlException(code, m_pHandle);
    return {results, rows, columns};
}

bool SqlDatabase::HasTable(std::string_view name) {
    return Scalar(Prepare("select count(*) from sqlite_master where type='table' and name=?").With(name).Query()) > 0;
}

int64_t SqlDatabase::LastInsertRowId() const {
    return sqlite3_last_insert_rowid(Handle());
}

bool SqlDatabase::IsInTransaction() const {
    return m_pHandle && !sqlite3_get_autocommit(m_pHandle);
}

SqlTransaction::SqlTransaction(SqlDatabase& database) : m_database(database) {
    m_database.ExecuteOrThrow("begin transaction;");
}

SqlTransaction::~SqlTransaction() {
    if (m_database.IsInTransaction()) m_database.Execute("rollback transaction;");
}

void SqlTransaction::Commit() {
    m_database.ExecuteOrThrow("commit transaction;");
}
