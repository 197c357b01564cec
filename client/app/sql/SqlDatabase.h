// One connection to an SQLite file. Every failure throws a SqlException, except in Execute(). Main thread only.
#pragma once

#include <cstdint>
#include <string_view>

#include "client/app/sql/SqlStatement.h"
#include "client/app/sql/SqlTable.h"

class SqlDatabase {
public:
    SqlDatabase() = default;
    ~SqlDatabase();
    SqlDatabase(const SqlDatabase&) = delete;
    SqlDatabase& operator=(const SqlDatabase&) = delete;

    // It closes an open connection first, and is closed after a failure.
    void Open(std::string_view path);
    // Returns SQLite's result code.
    int Close();
    bool IsOpen() const { return m_pHandle != nullptr; }
    // How long an operation waits for another connection's lock.
    void SetBusyTimeout(int milliseconds);

    // A handle that was opened elsewhere, and that the destructor leaves open.
    void Attach(sqlite3* handle);
    void Detach();

    // Runs any number of statements and returns the rows changed. A failure is logged and gives 0, and
    // LastExecuteFailed() tells it from "no rows". It throws only without a connection.
    int Execute(const char* sql);
    bool LastExecuteFailed() const { return m_iLastExecuteCode != 0; }
    // Execute(), but a failure throws.
    int ExecuteOrThrow(const char* sql);

    SqlStatement Prepare(const char* sql);
    SqlQuery Query(const char* sql) { return Prepare(sql).Query(); }
    // The first column of the first row.
    int QueryScalar(const char* sql) { return Scalar(Query(sql)); }
    static int Scalar(const SqlQuery& query);
    SqlTable QueryTable(const char* sql);
    bool HasTable(std::string_view name);
    int64_t LastInsertRowId() const;
    bool IsInTransaction() const;

private:
    sqlite3* Handle() const;

    sqlite3* m_pHandle = nullptr;
    int m_iBusyTimeout = 60000;
    int m_iLastExecuteCode = 0;
    bool m_bOwnsHandle = true;
};

// Whatever happens between its construction and Commit() is undone when it ends without one.
class SqlTransaction {
public:
    explicit SqlTransaction(SqlDatabase& database);
    ~SqlTransaction();
    SqlTransaction(const SqlTransaction&) = delete;
    SqlTransaction& operator=(const SqlTransaction&) = delete;

    void Commit();

private:
    SqlDatabase& m_database;
};
