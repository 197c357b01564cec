#include "client/app/sql/SqlException.h"

#include <iterator>

#include <sqlite3.h>

#include "platform/Text.h"

SqlException::SqlException(int code, std::string_view detail)
    : std::runtime_error(platform::Printf("%s[%d]: ", ErrorCodeName(code), code).append(detail)), m_iCode(code) {}

SqlException::SqlException(int code, sqlite3* connection) : SqlException(code, sqlite3_errmsg(connection)) {}

const char* SqlException::ErrorCodeName(int code) {
    static constexpr const char* kNames[] = {
        "SQLITE_OK",       "SQLITE_ERROR",      "SQLITE_INTERNAL", "SQLITE_PERM",      "SQLITE_ABORT", "SQLITE_BUSY",
        "SQLITE_LOCKED",   "SQLITE_NOMEM",      "SQLITE_READONLY", "SQLITE_INTERRUPT", "SQLITE_IOERR", "SQLITE_CORRUPT",
        "SQLITE_NOTFOUND", "SQLITE_FULL",       "SQLITE_CANTOPEN", "SQLITE_PROTOCOL",  "SQLITE_EMPTY", "SQLITE_SCHEMA",
        "SQLITE_TOOBIG",   "SQLITE_CONSTRAINT", "SQLITE_MISMATCH", "SQLITE_MISUSE",    "SQLITE_NOLFS", "SQLITE_AUTH",
        "SQLITE_FORMAT",   "SQLITE_RANGE"};
    if (code >= 0 && code < std::ssize(kNames)) return kNames[code];
    if (code == SQLITE_ROW) return "SQLITE_ROW";
    if (code == SQLITE_DONE) return "SQLITE_DONE";
    return code == kWrapperError ? "SQL_WRAPPER_ERROR" : "UNKNOWN_ERROR";
}
