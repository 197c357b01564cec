// How the SQLite wrapper reports a failure. Its callers catch it; it never crosses the client's own interfaces.
#pragma once

#include <stdexcept>
#include <string_view>

struct sqlite3;

class SqlException : public std::runtime_error {
public:
    // For the wrapper's own errors; any other code is SQLite's.
    static constexpr int kWrapperError = 1000;

    // what() is "NAME[code]: detail".
    SqlException(int code, std::string_view detail);
    explicit SqlException(std::string_view detail) : SqlException(kWrapperError, detail) {}
    // With the connection's last message as the detail.
    SqlException(int code, sqlite3* connection);

    int GetCode() const { return m_iCode; }
    static const char* ErrorCodeName(int code);

private:
    int m_iCode;
};
